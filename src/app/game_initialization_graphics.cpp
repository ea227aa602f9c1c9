#include "app/game_initialization_graphics.h"

#include "app/game_initialization.h"

namespace vellmoor {

void GameInitializationGraphics::OnCreate() {
    started_ = InitializeGame();
}

Task<> GameInitializationGraphics::InitializeGame() {
    co_await GameInitialization::Run();
}

REGISTER_QML_TYPES(GameInitializationGraphics);

}  // namespace vellmoor
