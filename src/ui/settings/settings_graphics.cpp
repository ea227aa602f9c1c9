/*
 * Runs the options popup, from opening it to the callbacks after it closes. Open collects the
 * callers' close actions in a list shared by the whole file, Cleanup moves them into the popup,
 * and AfterClosure runs them. In between, the buttons change sound and language, open the consent
 * page, restore purchases or repair the content. The last two hold their touch and back button
 * locks in local objects, so the locks end with the coroutine.
 */
#include "ui/settings/settings_graphics.h"

#include "analytics/screen_events.h"
#include "cloud/i_authentication_service.h"
#include "cloud/login_button_graphics.h"
#include "content/dlc/i_dlc_service.h"
#include "content/localization/i_localization.h"
#include "core/audio/i_audio_service.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/i_internet_connection.h"
#include "engagement/i_store_rating_service.h"
#include "offers/i_iap_service.h"
#include "run/i_progression_manager.h"
#include "storage/i_cloud_save_service.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/settings/popup_privacy_policy_gdpr_graphics.h"

namespace vellmoor {
namespace {

// Gathered from every Open until the popup goes.
std::vector<std::function<void()>> pendingCloseActions;

// A language that is not in the list is followed by the first.
void SwitchToNextLanguage() {
    const auto localization = Get<ILocalization>();
    const QStringList languages = localization->Languages();
    // A missing language gives -1 + 1 = 0, the first entry. With three languages, the last gives 2
    // + 1 = 3, and 3 % 3 wraps to 0.
    const qsizetype next = languages.indexOf(localization->CurrentLanguage()) + 1;
    localization->SetCurrentLanguage(languages.value(next % languages.size()));
}

void OpenConsentPage() {
    const auto authentication = GameServices::GetService<IAuthenticationService>();
    // The service may not be registered yet, so it is tested for null before it is asked. The
    // delete option needs the feature, the service and a signed-in user together.
    const bool hasAccount = FeatureToggleCloudSave::Enabled() && authentication && authentication->IsAuthenticated();
    PopupPrivacyPolicyGDPRGraphics::Open(true, hasAccount);
}

}  // namespace

Task<> SettingsGraphics::Open(std::function<void()> onCloseAction) {
    SendAnalytics<AnalyticsEventOptionsOpened>();
    co_await Push<SettingsGraphics>(Screens::SettingsPopup, {}, PopupTouch::LeaveDefaultKey);
    // Checked after the push: if the popup is not open by then, the action is dropped instead of
    // waiting for some later popup.
    if (onCloseAction && Get<IScreenFlowController>()->IsPopupOpen(Screens::SettingsPopup)) {
        pendingCloseActions.push_back(onCloseAction);
    }
}

// The main menu belongs to the hub, above this popup: it is reached by its screen name.
Task<> SettingsGraphics::OpenMainMenu() {
    if (Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::MainMenu) co_return;
    const DefaultTouchBlockedScope blocked;
    co_await Get<IScreenFlowController>()->PushScreen(Screens::MainMenu);
}

Task<> SettingsGraphics::SendToMainMenuScreen() {
    const auto flow = Get<IScreenFlowController>();
    // From another screen this opens the main menu. On the main menu it closes the settings if
    // they are the top popup, and does nothing if another popup is on top.
    if (flow->GetCurrentScreenName() != Screens::MainMenu) return OpenMainMenu();
    return flow->GetTopPopupName() == Screens::SettingsPopup ? flow->PopTopPopup() : Task<>();
}

void SettingsGraphics::AwakeFirstSetup() {
    // Kept so that AfterClosure can report the language before and after the visit.
    languageWhenOpened_ = Get<ILocalization>()->CurrentLanguage();
    RequestUpdate.Subscribe(playerIdDisplay, &PlayerIdDisplayGraphics::Setup);
    // The click handlers do not redraw the toggles themselves; their look is read back from the
    // audio service on this event.
    Get<IAudioService>()->OnSoundGroupPropertyChange.Subscribe(this, &SettingsGraphics::ShowSoundSwitches);
    ShowSoundSwitches();
    loginButton->Setup();
    // The support mail is part of the rating flow.
    emailUsButton->setVisible(Get<IScreenFlowController>()->HasScreen(Screens::RatingPopup));
}

void SettingsGraphics::CloseablePopupAfterOpeningSetup() {
    bgmToggle->OnClick.Subscribe(this, [] { Get<IAudioWrapperService>()->ToggleBgm(); });
    sfxToggle->OnClick.Subscribe(this, [] { Get<IAudioWrapperService>()->ToggleSfx(); });
    languageButton->OnClick.Subscribe(this, SwitchToNextLanguage);
    gdprButton->OnClick.Subscribe(this, OpenConsentPage);
    restorePurchasesButton->OnClick.Subscribe(this, &SettingsGraphics::RestorePurchases);
    downloadDLCButton->OnClick.Subscribe(this, &SettingsGraphics::RepairContent);
    emailUsButton->OnClick.Subscribe(this, [] { Get<IStoreRatingService>()->OpenSupportEmailTemplate("settings"); });
}

void SettingsGraphics::ShowSoundSwitches() {
    const auto audio = Get<IAudioWrapperService>();
    bgmToggle->SetOn(audio->IsBgmEnabled());
    sfxToggle->SetOn(audio->IsSfxEnabled());
}

Task<> SettingsGraphics::RestorePurchases() {
    const DefaultTouchBlockedScope blocked;
    const Lifetime restoring("restoring purchases");
    Get<IScreenFlowController>()->LockBackButton(restoring);
    loadingScreen->setVisible(true);
    // Runs on both ways out, the early return after a success and the end after the error popup.
    const auto hide = qScopeGuard([this] { loadingScreen->setVisible(false); });

    if (co_await Get<IInternetConnection>()->IsInternetCurrentlyAvailable()) {
        // Turns the service's callback into something that can be awaited. True ends the method,
        // while false falls through to the same error popup as a missing connection.
        const TaskSource<bool> restored;
        Get<IIAPService>()->RestorePurchases(true, [restored](bool succeeded) { restored.SetResult(succeeded); });
        if (co_await restored) co_return;
    }
    // The popup may have been destroyed during the waits, and then no error is shown.
    if (!IsDestroyed()) co_await GenericInfoPopupGraphics::OpenUsingLocationKey("popup_error_restore_info");
}

Task<> SettingsGraphics::RepairContent() {
    const TouchBlockedScope blocked("repairing content");
    const Lifetime repairing("repairing content");
    Get<IScreenFlowController>()->LockBackButton(repairing);
    SendAnalytics<AnalyticsEventRepairFilesRequested>();
    Get<IDLCService>()->DeleteAllDownloadedDLCBundles();
    // Awaited before the menu is reached, so that the character is already set when the menu
    // shows.
    co_await Get<IProgressionManager>()->SetSelectedCharacter(Character::Swordsman);
    co_await SendToMainMenuScreen();
}

void SettingsGraphics::Cleanup() {
    CloseablePopupGraphics::Cleanup();
    // Takes the actions and leaves the shared list empty, so each runs for this popup alone and
    // the clearing in OnDestroy cannot lose them.
    closeActions_ = std::exchange(pendingCloseActions, {});
}

void SettingsGraphics::AfterClosure() {
    // Sent on each closure, with two equal values if the language did not change.
    SendAnalytics<AnalyticsEventLanguageChanged>(languageWhenOpened_, Get<ILocalization>()->CurrentLanguage());
    // Goes through the popup's own list, so an action that opens the settings again adds to the
    // shared list and does not disturb this loop.
    for (const auto& action : closeActions_) action();
}

void SettingsGraphics::OnDestroy() {
    // Drops actions that no Cleanup has taken, which would otherwise run when a later popup
    // closes.
    pendingCloseActions.clear();
}

REGISTER_QML_TYPES(SettingsGraphics);

}  // namespace vellmoor
