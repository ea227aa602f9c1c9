#include "app/game.h"

#include "app/game_initialization_graphics.h"
#include "platform/scene/scenes.h"

namespace vellmoor {
namespace {

Ref<GameInitializationGraphics> OpenLoadingScreen() {
    return std::static_pointer_cast<GameInitializationGraphics>(Scenes::LoadNow("LoadingScreen"));
}

}  // namespace

Task<> StartGame() {
    return OpenLoadingScreen()->InitializeGame();
}

Task<> LoadGame() {
    return OpenLoadingScreen()->LoadServices();
}

}  // namespace vellmoor
