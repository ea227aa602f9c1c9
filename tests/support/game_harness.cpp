#include "support/game_harness.h"

#include "app/game.h"

namespace vellmoor {

void GameHarness::Start() {
    StartGame();
}

void GameHarness::Boot() {
    Await(LoadGame());
}

}  // namespace vellmoor
