#pragma once

#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "ui/kit/button.h"

namespace vellmoor {

struct UserInfo;

// The settings' account row: links the platform's games account to the player's, which may bring the cloud save's
// conflict up for the player to settle, or, once linked, logs out.
class LoginButtonGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, platformGamesLoginButton)
    VIEW_REF(Button, logoutButton)
    // Which account the player is on, beside the buttons.
    VIEW_REF(Picture, accountIcon)
    VIEW_REF(Label, accountLabel)
    // Shown while the account's cloud save cannot be read.
    VIEW_REF(Label, cloudDamagedLabel)
    VIEW_REF(Button, replaceCloudButton)

    // The link button's caption, and what it says while a sign-in is waited for.
    VIEW_VALUE(QString, signInKey, "cloudsave_sign_in")
    VIEW_VALUE(QString, signingInKey, "cloudsave_signing_in")
    VIEW_VALUE(QString, logoutFailedLocalizationkey, "cloudsave_logout_failed_title")
    VIEW_VALUE(QString, logoutAcountTitle, "cloudsave_logout_title")
    VIEW_VALUE(QString, logoutAcountDescription, "cloudsave_logout_description")
    VIEW_VALUE(QString, logoutAcountWarning, "cloudsave_logout_warning")
    VIEW_VALUE(QString, logoutAcountYesButton, "popup_button_yes")
    VIEW_VALUE(QString, logoutAcountNoButton, "popup_button_no")
    VIEW_VALUE(QString, replaceCloudTitle, "cloudsave_replace_title")
    VIEW_VALUE(QString, replaceCloudDescription, "cloudsave_replace_description")
    VIEW_VALUE(QString, replaceCloudWarning, "cloudsave_confirm_local_warning")
    VIEW_VALUE(QString, replaceCloudYesButton, "cloudsave_replace_cloud")
    VIEW_VALUE(QString, replaceCloudNoButton, "popup_button_no")
    VIEW_VALUE(QString, replaceCloudDoneKey, "cloudsave_replace_done")
    VIEW_VALUE(QString, replaceCloudFailedKey, "cloudsave_replace_failed")

    // Called by the settings popup as it opens.
    void Setup();
    void UpdateLoginButtonVisibility();
    bool HasLinkedAccount() const;
    Button* GetLoginButtonForCurrentPlatform() const { return platformGamesLoginButton; }

    // A press of the link button is being handled; the button waits meanwhile, and nothing else does.
    bool IsLoadingIn() const { return isLoadingIn; }

private:
    Task<> OnLoginButtonClicked();
    Task<> OnLogoutButtonClicked();
    Task<> OnReplaceCloudButtonClicked();
    Task<> WaitForEarlierSignIn();
    void ShowSigningIn(bool waiting);
    void Logout();
    void CallLogoutFailedPopup();
    void OnLoginStatusChanged(const UserInfo& user);

    bool isLoadingIn = false;
    bool isReplacing_ = false;
};

// Shows its scene object only while the cloud save is switched on.
class HideIfCloudSaveDisabled : public View {
    Q_OBJECT

private:
    void OnCreate() override;
};

}  // namespace vellmoor
