#include "cloud/cloudsave/ui/cloud_save_ui_manager.h"

#include "cloud/cloudsave/ui/conflict_resolver_graphics.h"
#include "cloud/cloudsave/ui/popup_cloud_save_exit_game_graphics.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/popups/loading_overlay_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

// The word on a sign-in that the player did not stay to wait for comes wherever they are, perhaps in a change of
// screen, which it waits out.
Task<> AfterAnyScreenChange() {
    co_await UntilStill();
}

// The screens between runs, where the player is only looking about.
bool IsCalm() {
    const auto flow = GameServices::GetService<IScreenFlowController>();
    if (!flow || flow->IsInTransition() || flow->GetPopupCount() > 0) return false;
    const QString screen = flow->GetCurrentScreenName();
    return screen == Screens::MainMenu || screen == Screens::WorldSelector;
}

}  // namespace

// The player asked to link the account, so the word that it worked waits for them to read it.
Task<> CloudSaveUiManager::OnAuthenticationSuccess() {
    co_await AfterAnyScreenChange();
    const TaskSource<> closed;
    co_await GenericInfoPopupGraphics::Open(localization_->Get("cloudsave_success_description"),
                                            [closed] { closed.SetResult(); });
    co_await closed.AsTask();
}

Task<> CloudSaveUiManager::OnAuthenticationFailed() {
    co_await AfterAnyScreenChange();
    co_await GenericInfoPopupGraphics::Open(localization_->Get("cloudsave_link_failed_description"));
}

Task<> CloudSaveUiManager::LockInteraction() {
    return LoadingOverlayGraphics::Open("");
}

Task<> CloudSaveUiManager::UnlockInteraction() {
    return LoadingOverlayGraphics::Close();
}

Task<SaveConflict> CloudSaveUiManager::ResolveConflict(SaveConflict conflictInfo) {
    return ConflictResolverGraphics::Open(std::move(conflictInfo));
}

// Only a missing connection is something the player can do anything about.
Task<> CloudSaveUiManager::OnSyncFailed(SaveSyncResult result) {
    if (result.Error != SaveSyncResultError::NoInternet) co_return;
    co_await AfterAnyScreenChange();
    co_await GenericInfoPopupGraphics::Open(localization_->Get("disconnected_popup"));
}

// Tested once a frame: a popup asked for in a frame where the game is at rest is pushed in that frame.
Task<> CloudSaveUiManager::UntilCalm() {
    co_await Until(IsCalm);
}

Task<> CloudSaveUiManager::OnCloudSaveDamaged() {
    co_await AfterAnyScreenChange();
    co_await GenericInfoPopupGraphics::Open(localization_->Get("cloudsave_damaged_notice"));
}

// The restart screen closes every popup, so it waits for the one that is closing as the choice is carried out.
Task<> CloudSaveUiManager::OnCloudSaveTaken() {
    co_await EndOfFrame();
    co_await AfterAnyScreenChange();
    co_await PopupCloudSaveExitGameGraphics::Open();
}

}  // namespace vellmoor
