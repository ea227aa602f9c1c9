#include "app/game.h"

#include "app/game_initialization.h"
#include "app/game_initialization_graphics.h"
#include "core/constants/game_constants.h"
#include "platform/async/frame_loop.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"
#include "storage/save_files.h"
#include "ui/popups/save_trouble_notice.h"

namespace vellmoor {
namespace {

Ref<GameInitializationGraphics> OpenLoadingScreen() {
    Engine::BuildCanvas();
    return std::static_pointer_cast<GameInitializationGraphics>(Scenes::LoadNow("LoadingScreen"));
}

// A check that cannot be made (a save locked by another program) is left to the loading screen too, which says why:
// thrown from here, it would end the game before its loop.
bool AreSavesWhole() {
    for (const QString& path : GameConstants::Persistence::SavePaths()) {
        try {
            SaveFiles::Check(path);
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

// The remote configuration's wait, from which the start is counted, begins as early as the steps before it allow: the
// window (the game makes it when first asked, and loading the graphics driver for it takes most of the time before the
// first frame), the fonts, the canvas and the loading screen are built in the same first frame once it has begun,
// before that frame is drawn, so the screen looks as it would have. A failure before then is shown on the screen as
// any other.
Task<> LoadBeforeTheLoadingScreen() {
    struct Loading {
        Task<> started;
        bool isStarted = false;
        bool isScreenWanted = false;
        std::optional<Task<>> shown;

        void OpenScreen() {
            if (!shown) shown = OpenLoadingScreen()->InitializeGame(started);
        }
    };
    const FrameLoop::Patience patience;
    SaveTroubleNotice::Watch();
    const auto loading = std::make_shared<Loading>();
    GameInitialization::WhenConfigurationStarts = [loading] {
        loading->isScreenWanted = true;
        if (loading->isStarted) loading->OpenScreen();
    };
    loading->started = GameInitialization::Run();
    loading->isStarted = true;
    if (loading->isScreenWanted) loading->OpenScreen();
    co_await Until([loading] { return loading->shown || loading->started.IsCompleted(); });
    GameInitialization::WhenConfigurationStarts = nullptr;
    loading->OpenScreen();
    co_await *loading->shown;
}

}  // namespace

Task<> StartGame() {
    // A refusal and a damaged save are shown on the loading screen before anything else runs.
    if (!Engine::HasCanvas() && !Engine::StartUpRefusal() && AreSavesWhole()) return LoadBeforeTheLoadingScreen();
    return OpenLoadingScreen()->InitializeGame();
}

Task<> LoadGame() {
    return OpenLoadingScreen()->LoadServices();
}

}  // namespace vellmoor
