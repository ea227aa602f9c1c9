#include "app/game.h"

#include "platform/scene/scenes.h"

namespace vellmoor {

void StartGame() {
    Scenes::LoadNow("TitleScene");
}

}  // namespace vellmoor
