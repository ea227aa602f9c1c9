#include "cloud/cloudsave/ui/cloud_save_ui_manager.h"

#include "cloud/cloudsave/ui/conflict_resolver_graphics.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/popups/loading_overlay_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// The word on a sign-in that the player did not stay to wait for comes wherever they are, perhaps in a change of
// screen, which it waits out.
Task<> AfterAnyScreenChange() {
    co_await UntilStill();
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

}  // namespace vellmoor
