/*
 * Ends a session whose save was replaced: the screen comes up and its one button restarts the
 * application. The back button is locked on creation and nothing here unlocks it, so confirmButton
 * is the way on.
 */
#include "cloud/cloudsave/ui/popup_cloud_save_exit_game_graphics.h"

#include "core/logging/i_logger.h"
#include "platform/system/application.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

Task<> PopupCloudSaveExitGameGraphics::Open() {
    // Lives in the coroutine's frame, so it lasts across the await until the push has ended.
    const DefaultTouchBlockedScope blocked;
    co_await Get<IScreenFlowController>()->PushScreen(Screens::CloudSaveExitGamePopup);
}

void PopupCloudSaveExitGameGraphics::OnCreate() {
    Get<IScreenFlowController>()->LockBackButton(this);
    description->SetKey(otherDescriptionLocalizationKey);
}

void PopupCloudSaveExitGameGraphics::OnStart() {
    confirmButton->OnClick.Subscribe(this, [] {
        LogInfo("Quitting game due to cloud save sync finished...");
        ApplicationExtensions::ResetOrQuit();
    });
}

namespace ApplicationExtensions {

void ResetOrQuit() {
    Application::Restart();
}

void QuitGame() {
    Application::Quit();
}

}  // namespace ApplicationExtensions

REGISTER_QML_TYPES(PopupCloudSaveExitGameGraphics);

}  // namespace vellmoor
