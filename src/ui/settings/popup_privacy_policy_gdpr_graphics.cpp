/*
 * Asks for the player's consent, stores the answer and leaves the page. Open sets the mode, and
 * the buttons are connected in PostOpenAnimationSetup. Both answers go through Answer, which ends
 * in Leave, and Leave chooses between closing the popup and opening the main menu.
 */
#include "ui/settings/popup_privacy_policy_gdpr_graphics.h"

#include "engagement/i_privacy_policy_gdpr.h"
#include "offers/ad_networks.h"
#include "storage/i_cloud_save_service.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/settings/settings_graphics.h"

namespace vellmoor {

Task<> PopupPrivacyPolicyGDPRGraphics::Open(bool openAsPopup, bool showDeleteAccountOption) {
    return Push<PopupPrivacyPolicyGDPRGraphics>(Screens::GdprPopup, [=](auto& popup) {
        popup.isPopup_ = openAsPopup;
        popup.backgroundImage->setVisible(!openAsPopup);
        popup.unlinkAccount->setVisible(showDeleteAccountOption);
    });
}

void PopupPrivacyPolicyGDPRGraphics::PostOpenAnimationSetup() {
    Get<IPrivacyPolicyGDPR>()->OnConsentChanged.Subscribe(this, RestartAdNetworks);
    unlinkAccount->OnClick.Subscribe(this, &PopupPrivacyPolicyGDPRGraphics::DeleteAccount);
    acceptButton->OnClick.Subscribe(this, [this] { Answer(true); });
    refuseButton->OnClick.Subscribe(this, [this] { Answer(false); });
    Start(AllowDismissalOnceAnswered());
}

Routine PopupPrivacyPolicyGDPRGraphics::AllowDismissalOnceAnswered() {
    // Without an earlier answer the background button stays unconnected, so a tap beside the page
    // does not skip the question.
    if (co_await Get<IPrivacyPolicyGDPR>()->GetConsent() == ConsentStatus::NotAnswered) co_return;
    backgroundButton->OnClick.Subscribe(this, &PopupPrivacyPolicyGDPRGraphics::Leave);
}

// The page stays until the answer is stored, because it is what restarts the ad networks on a change.
Task<> PopupPrivacyPolicyGDPRGraphics::Answer(bool agree) {
    // Lives until the coroutine ends, so touches stay blocked through both the storing and the
    // leaving.
    const TouchBlockedScope blocked("storing the consent");
    co_await UntilEnded(Get<IPrivacyPolicyGDPR>()->SetConsent(agree));
    co_await Leave();
}

Task<> PopupPrivacyPolicyGDPRGraphics::Leave() {
    // Shown alone, the page has no settings beneath it to return to, so it moves on to the main
    // menu.
    if (!isPopup_) return SettingsGraphics::OpenMainMenu();
    Close();
    return {};
}

Task<> PopupPrivacyPolicyGDPRGraphics::DeleteAccount() {
    // The page is gone after this step, so the rest of the coroutine uses no member. Answering no
    // does not bring the page back.
    co_await Get<IScreenFlowController>()->PopPopup(this);
    const bool isSure = co_await GenericYesNoDialogPopupGraphics::Open(
        "cloudsave_delete_account_title", "cloudsave_delete_account_description", "cloudsave_delete_account_warning",
        "popup_button_yes", "popup_button_no");
    if (!isSure) co_return;
    co_await Get<ICloudSaveService>()->DeleteUser();
    // Comes after the deletion, so that an open settings popup reads the user as it is afterwards.
    SettingsGraphics::RequestUpdate();
}

REGISTER_QML_TYPES(PopupPrivacyPolicyGDPRGraphics);

}  // namespace vellmoor
