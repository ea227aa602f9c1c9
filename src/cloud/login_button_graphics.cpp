#include "cloud/login_button_graphics.h"

#include "cloud/cloudsave/ui/popup_cloud_save_exit_game_graphics.h"
#include "cloud/i_authentication_service.h"
#include "cloud/i_remote_database_service.h"
#include "cloud/signin/login_providers.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "storage/i_cloud_save_service.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_back_key_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// While a link press is handled, the back key does this.
void DoNothing() {}

constexpr float kSwallowedBackKeyDelay = 0.5f;

// The sign-in that a press started. It outlasts the row when the player leaves the settings meanwhile, and a row
// opened again before it ends waits for it rather than starting another.
Task<> signingIn;

}  // namespace

REGISTER_QML_TYPES(LoginButtonGraphics, HideIfCloudSaveDisabled);

void LoginButtonGraphics::Setup() {
    platformGamesLoginButton->OnClick.Subscribe(this, &LoginButtonGraphics::OnLoginButtonClicked);
    logoutButton->setVisible(false);
    logoutButton->OnClick.Subscribe(this, &LoginButtonGraphics::OnLogoutButtonClicked);
    replaceCloudButton->OnClick.Subscribe(this, &LoginButtonGraphics::OnReplaceCloudButtonClicked);
    UpdateLoginButtonVisibility();
    if (!signingIn.IsCompleted()) WaitForEarlierSignIn();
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
    const auto cloudSave = GameServices::GetService<ICloudSaveService>();
    // Kept while its replacement is under way, so that the row does not jump under the overlay.
    const bool isDamaged = isReplacing_ || (linked && cloudSave && cloudSave->IsCloudSaveDamaged());
    cloudDamagedLabel->setVisible(isDamaged);
    replaceCloudButton->setVisible(isDamaged);
}

bool LoginButtonGraphics::HasLinkedAccount() const {
    const auto authentication = GameServices::GetService<IAuthenticationService>();
    return authentication && IsProviderLinked<PlatformGamesLoginProvider>(*authentication);
}

void LoginButtonGraphics::OnLoginStatusChanged(const UserInfo&) {
    UpdateLoginButtonVisibility();
}

// Signs in, settles a conflict the sign-in brings up, and leaves for the main menu, which then shows the progress that
// was kept; or, when the cloud save has replaced this device's, for the screen that starts the game again. Whatever
// way the press ends, a failure included, it gives the back key, touch and the button back.
//
// A sign-in can wait up to a minute for a service that does not answer. Meanwhile only the button waits, saying so:
// the player may close the settings and play on. The sign-in then ends by itself, with its own word of how it went,
// and a conflict it found stays pending for the next check; the row, gone, takes the player nowhere.
Task<> LoginButtonGraphics::OnLoginButtonClicked() {
    if (isLoadingIn) co_return;
    isLoadingIn = true;
    const auto cloudSave = Get<ICloudSaveService>();
    const auto backKey = Get<IBackKeyService>();
    bool holdsBackKey = false;
    bool isRestarting = false;
    const auto done = qScopeGuard([&] {
        // The game is about to start again; the back key stays swallowed until then.
        if (holdsBackKey && !isRestarting) backKey->UnregisterEvent(this);
        ShowSigningIn(false);
        isLoadingIn = false;
    });
    ShowSigningIn(true);
    signingIn = cloudSave->AuthenticateAndCheckForConflicts(true, false, false);
    co_await signingIn;
    ShowSigningIn(false);
    if (IsDestroyed() || !cloudSave->IsLoggedIn()) co_return;

    // From here the press leads somewhere; the conflict popups register their own actions over this one.
    backKey->RegisterEvent(this, DoNothing, kSwallowedBackKeyDelay);
    holdsBackKey = true;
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

// The sign-in of a row that has gone ends as it would have; this row only waits with it.
Task<> LoginButtonGraphics::WaitForEarlierSignIn() {
    isLoadingIn = true;
    ShowSigningIn(true);
    const auto done = qScopeGuard([this] {
        ShowSigningIn(false);
        isLoadingIn = false;
    });
    co_await UntilEnded(signingIn);
}

void LoginButtonGraphics::ShowSigningIn(bool waiting) {
    platformGamesLoginButton->SetInteractable(!waiting);
    platformGamesLoginButton->SetCaptionKey(waiting ? signingInKey : signInKey);
}

Task<> LoginButtonGraphics::OnLogoutButtonClicked() {
    const bool isSure = co_await GenericYesNoDialogPopupGraphics::Open(
        logoutAcountTitle, logoutAcountDescription, logoutAcountWarning, logoutAcountYesButton, logoutAcountNoButton);
    if (isSure) Logout();
}

// Asks first; then the overlay holds the screen while this device's save goes up, and the player is told how it went.
// A second press, the back key and leaving the settings meanwhile change nothing: the question answers no to the back
// key, and the upload, once asked for, ends by itself. Until it has reached the store the cloud save is as it was, so a
// game killed meanwhile finds it damaged again at its next start and says so.
Task<> LoginButtonGraphics::OnReplaceCloudButtonClicked() {
    if (isReplacing_ || isLoadingIn) co_return;
    isReplacing_ = true;
    const auto backKey = Get<IBackKeyService>();
    bool holdsBackKey = false;
    const auto done = qScopeGuard([&] {
        if (holdsBackKey) backKey->UnregisterEvent(this);
        isReplacing_ = false;
        if (!IsDestroyed()) {
            replaceCloudButton->SetInteractable(true);
            UpdateLoginButtonVisibility();
        }
    });
    replaceCloudButton->SetInteractable(false);
    const bool isSure = co_await GenericYesNoDialogPopupGraphics::Open(
        replaceCloudTitle, replaceCloudDescription, replaceCloudWarning, replaceCloudYesButton, replaceCloudNoButton);
    if (!isSure || IsDestroyed()) co_return;

    backKey->RegisterEvent(this, DoNothing, kSwallowedBackKeyDelay);
    holdsBackKey = true;
    const QString doneKey = replaceCloudDoneKey;
    const QString failedKey = replaceCloudFailedKey;
    const bool isReplaced = co_await Get<ICloudSaveService>()->ReplaceDamagedCloudSave();
    GenericInfoPopupGraphics::OpenUsingLocationKey(isReplaced ? doneKey : failedKey);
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
