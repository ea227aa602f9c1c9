#include "cloud/login_button_graphics.h"

#include "cloud/cloudsave/ui/popup_cloud_save_exit_game_graphics.h"
#include "cloud/i_authentication_service.h"
#include "cloud/i_cloud_save_service.h"
#include "cloud/i_remote_database_service.h"
#include "cloud/signin/login_providers.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_back_key_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// While a link press is handled, the back key does this.
void DoNothing() {}

constexpr float kSwallowedBackKeyDelay = 0.5f;

bool TakesTheCloudSave(const SaveConflict& solution) {
    return solution && solution->IsAutoResolvable() && solution->Chosen() && solution->Chosen() == solution->Remote();
}

}  // namespace

REGISTER_QML_TYPES(LoginButtonGraphics, HideIfCloudSaveDisabled);

void LoginButtonGraphics::Setup() {
    platformGamesLoginButton->OnClick.Subscribe(this, &LoginButtonGraphics::OnLoginButtonClicked);
    logoutButton->setVisible(false);
    logoutButton->OnClick.Subscribe(this, &LoginButtonGraphics::OnLogoutButtonClicked);
    UpdateLoginButtonVisibility();
    if (const auto authentication = GameServices::GetService<IAuthenticationService>()) {
        authentication->OnLoginStateChanged.Subscribe(this, &LoginButtonGraphics::OnLoginStatusChanged);
    }
}

void LoginButtonGraphics::UpdateLoginButtonVisibility() {
    const bool linked = HasLinkedAccount();
    platformGamesLoginButton->setVisible(!linked);
    logoutButton->setVisible(linked);
    accountIcon->SetSource(linked ? "cloud-save/art/games_identity" : "cloud-save/art/anonymous_account");
    accountLabel->SetKey(linked ? "cloudsave_account_linked" : "cloudsave_account_guest");
}

bool LoginButtonGraphics::HasLinkedAccount() const {
    const auto authentication = GameServices::GetService<IAuthenticationService>();
    return authentication && authentication->IsProviderLinked<PlatformGamesLoginProvider>();
}

void LoginButtonGraphics::OnLoginStatusChanged(const UserInfo&) {
    UpdateLoginButtonVisibility();
}

// Signs in, settles a conflict the sign-in brings up, and leaves for the main menu, which then shows the progress that
// was kept; or, when the cloud save has replaced this device's, for the screen that starts the game again. Whatever
// way the press ends, a failure included, it gives the back key, touch and the button back.
Task<> LoginButtonGraphics::OnLoginButtonClicked() {
    if (isLoadingIn) co_return;
    isLoadingIn = true;
    const auto cloudSave = Get<ICloudSaveService>();
    const auto backKey = Get<IBackKeyService>();
    // The conflict popups register their own actions over this one.
    backKey->RegisterEvent(this, DoNothing, kSwallowedBackKeyDelay);
    bool isRestarting = false;
    const auto done = qScopeGuard([&] {
        // The game is about to start again; the back key stays swallowed until then.
        if (!isRestarting) backKey->UnregisterEvent(this);
        isLoadingIn = false;
    });
    {
        const DefaultTouchBlockedScope blocked;
        co_await cloudSave->AuthenticateAndCheckForConflicts(true, false, false);
    }
    if (!cloudSave->IsLoggedIn()) co_return;

    SaveConflict solution;
    if (cloudSave->HasPendingConflict()) {
        const DefaultTouchBlockedScope blocked;
        solution = co_await cloudSave->TryToResolvePendingConflict();
    }
    if (TakesTheCloudSave(solution)) {
        co_await EndOfFrame();
        isRestarting = true;
        co_await PopupCloudSaveExitGameGraphics::Open();
        co_return;
    }
    co_await Get<IScreenFlowController>()->PopPopup(this);
    co_await MainMenuGraphics::Open();
}

Task<> LoginButtonGraphics::OnLogoutButtonClicked() {
    const bool isSure = co_await GenericYesNoDialogPopupGraphics::Open(
        logoutAcountTitle, logoutAcountDescription, logoutAcountWarning, logoutAcountYesButton, logoutAcountNoButton);
    if (isSure) Logout();
}

// A logout that goes through changes the account, and the buttons follow that.
void LoginButtonGraphics::Logout() {
    const auto authentication = GameServices::GetService<IAuthenticationService>();
    if (!authentication || !authentication->Logout(true)) CallLogoutFailedPopup();
}

void LoginButtonGraphics::CallLogoutFailedPopup() {
    GenericInfoPopupGraphics::OpenUsingLocationKey(logoutFailedLocalizationkey);
}

void HideIfCloudSaveDisabled::OnCreate() {
    setVisible(FeatureToggleCloudSave::Enabled());
}

}  // namespace vellmoor
