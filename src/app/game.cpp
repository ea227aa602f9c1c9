#include "app/game.h"

#include "app/game_initialization_graphics.h"
#include "platform/scene/scenes.h"

namespace vellmoor {

Task<> StartGame() {
    return std::static_pointer_cast<GameInitializationGraphics>(Scenes::LoadNow("LoadingScreen"))->Started();
}

}  // namespace vellmoor
