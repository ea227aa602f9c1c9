/*
 * Lets the player settle a save conflict. Open gives the conflict to the popup, each panel's
 * button leads to Choose, and a confirmed pick is stored in chosenResolution_ before Close,
 * because that member is the answer Open returns.
 */
#include "cloud/cloudsave/ui/conflict_resolver_graphics.h"

#include "cloud/cloudsave/ui/cloud_save_confirmation_popup_graphics.h"
#include "cloud/cloudsave/ui/save_data_graphics.h"
#include "core/game_services.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {

Task<SaveConflict> ConflictResolverGraphics::Open(SaveConflict conflict) {
    return Ask(Screens::CloudSaveConflictPopup, &ConflictResolverGraphics::chosenResolution_, conflict,
               [=](ConflictResolverGraphics& popup) {
                   popup.conflictInfo_ = conflict;
                   popup.chosenResolution_ = conflict;
               });
}

// The panels fill themselves in once the popup is up, each showing the side that its scene gives it; until the
// player has confirmed a choice, the popup stays.
void ConflictResolverGraphics::PostOpenAnimationSetup() {
    localSaveHolder->Setup(conflictInfo_->Local(), [this] { Choose(conflictInfo_->Local()); });
    remoteSaveHolder->Setup(conflictInfo_->Remote(), [this] { Choose(conflictInfo_->Remote()); });
    Get<IScreenFlowController>()->PushBackButtonAction(this, [] { PopupExitGameGraphics::Open(); });
}

Task<> ConflictResolverGraphics::Choose(Ref<Save> chosen) {
    // A press that comes while a confirmation is still awaited, or once the popup is closing, is
    // dropped.
    if (isChoosing_ || IsClosing()) co_return;
    isChoosing_ = true;
    // Runs on a declined confirmation too, so the panels take a new choice afterwards.
    const auto done = qScopeGuard([this] { isChoosing_ = false; });
    // Picks only the icon and warning of the confirmation; the resolve below is built from the
    // chosen save itself.
    const bool isRemote = chosen == conflictInfo_->Remote();
    if (!co_await CloudSaveConfirmationPopupGraphics::Open(chosen, isRemote)) co_return;
    chosenResolution_ = ConflictInfo<Save>::CreateResolve(conflictInfo_->Local(), conflictInfo_->Remote(), chosen);
    Close();
}

void ConflictResolverGraphics::Cleanup() {
    Get<IScreenFlowController>()->PopBackButtonAction(this);
}

REGISTER_QML_TYPES(ConflictResolverGraphics);

}  // namespace vellmoor
