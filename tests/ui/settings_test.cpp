/*
 * Drives the settings, privacy and welcome popups as a player would, by tapping named buttons and
 * pressing back, then reads the outcome from labels, services, sent events and the names of the
 * open popups. The three test groups are aliases of one fixture, so they share its flow and
 * helpers and differ in name alone. Some openings are awaited, so that the popup is in place
 * before the next check, while others are left to run as the test goes on.
 */
#include "platform/services/settings.h"
#include "cloud/i_authentication_service.h"
#include "content/localization/i_localization.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "engagement/i_privacy_policy_gdpr.h"
#include "flow_test.h"
#include "hub/early_access_popup_graphics.h"
#include "platform/services/device.h"
#include "platform/services/outside_services.h"
#include "platform/system/application.h"
#include "support/sent_events.h"
#include "support/signed_in_account.h"
#include "support/tutorials.h"
#include "ui/kit/button.h"
#include "ui/settings/popup_privacy_policy_gdpr_graphics.h"
#include "ui/settings/settings_graphics.h"

namespace vellmoor {
namespace {

using SettingsPopup = FlowTest;
using Consent = FlowTest;
using Welcome = FlowTest;

TEST_F(SettingsPopup, SwitchesSoundAndLanguageAtOnceAndRunsEveryOpenersCallback) {
    QString closed;
    SettingsGraphics::Open([&] { closed += "a"; });
    Step(2);
    // This call comes two steps after the first opening. Both callbacks are kept, and a single
    // back press runs them in the order they were given, hence "ab".
    SettingsGraphics::Open([&] { closed += "b"; });
    Tap("bgmToggle");
    Tap("languageButton");
    Settle();
    EXPECT_FALSE(Get<IAudioWrapperService>()->IsBgmEnabled());
    EXPECT_FALSE(Find<Toggle>("bgmToggle")->IsOn());
    EXPECT_TRUE(Find<Toggle>("sfxToggle")->IsOn());
    EXPECT_EQ(Find<Button>("languageButton")->Caption(), "Español");

    PressBack();
    EXPECT_EQ(closed, "ab");
    EXPECT_EQ(SentEvents("language_changed"), QStringList{"language=ES, last_language=EN"});
    SettingsGraphics::Open();
    // The button goes round: the earlier tap led from English to Spanish, and this one leads back.
    Tap("languageButton");
    EXPECT_EQ(Get<ILocalization>()->CurrentLanguage(), "en");
}

TEST_F(SettingsPopup, RepairingDropsTheCloseCallback) {
    MarkAllTutorialsSeen();
    bool ran = false;
    SettingsGraphics::Open([&] { ran = true; });
    Tap("repairButton");
    // The wait covers the popup and the transition alike, so the next screen is pushed on a flow
    // at rest.
    RunUntil([&] { return !flow->IsPopupOpen(Screens::SettingsPopup) && !flow->IsInTransition(); });
    Await(flow->PushScreen("Second"));
    // Opened again without a callback: one kept from the first opening would run at this close and
    // set the flag.
    SettingsGraphics::Open();
    Tap("closeButton");
    ExpectIdle();
    EXPECT_FALSE(ran);
}

TEST_F(SettingsPopup, ShowsNothingThatLeadsNowhere) {
    Await(SettingsGraphics::Open());
    // Gifts and no-ads are bought in more places than the store, so there is always something to restore.
    EXPECT_TRUE(Find("restoreButton"));
    // Compared instead of fixed, so the check holds whether or not the flow has the rating screen.
    EXPECT_EQ(Find("supportButton") != nullptr, flow->HasScreen(Screens::RatingPopup));
    EXPECT_FALSE(Find("termsButton") || Find("privacyButton"));
}

TEST_F(SettingsPopup, AnOfflineRestoreSaysSoAndGivesTheSettingsBack) {
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    SettingsGraphics::Open();
    Tap("restoreButton");
    Tap("okButton");
    // The path picks the settings' own close button, and tapping it proves that the settings
    // answer again once the message is dismissed.
    Tap("SettingsPopup/closeButton");
    ExpectIdle();
}

TEST_F(SettingsPopup, FollowsTheSignedInPlayerAndCopiesTheBareId) {
    const auto account = std::make_shared<SignedInAccount>(CloudSignIn::User{.id = "first"});
    GameServices::RegisterService<IAuthenticationService>(account);
    Await(SettingsGraphics::Open());
    // The assignment inside the argument stores the new user in the account and hands the same
    // value to the listeners, so the two cannot disagree.
    account->OnLoginStateChanged(account->user = UserInfo{CloudSignIn::User{.id = "second"}});
    EXPECT_EQ(Find<Label>("idLabel")->Text(), "Player ID: second");
    EXPECT_THAT(Find<Label>("versionLabel")->Text().toStdString(),
                testing::StartsWith(("Game Version: " + Application::Version()).toStdString()));
    Tap("playerIdButton");
    EXPECT_EQ(Device::ClipboardText(), "second");
}

// A caption on two lines runs into its button's shine; the Spanish ones are the longest.
TEST_F(SettingsPopup, KeepsEveryCaptionOnOneLineInBothLanguages) {
    Await(SettingsGraphics::Open());
    // The account begins signed in, so "signOut" comes first. The second round signs out through
    // the confirmation and waits until "signIn" can be tapped.
    for (const QString account : {"signOut", "signIn"}) {
        if (account == "signIn") {
            Tap("signOut");
            Tap("confirmationButton");
            RunUntil([&] { return CanTap("signIn"); });
        }
        for (const QString language : {"en", "es"}) {
            // Each tap switches the language, so it is made only on a difference: the second round
            // starts in Spanish, left by the first, and has to go back to English.
            if (Get<ILocalization>()->CurrentLanguage() != language) Tap("languageButton");
            Settle();
            EXPECT_TRUE(CanTap(account));
            for (Button* button : FindAll<Button>()) {
                if (!button->Caption().isEmpty())
                    EXPECT_EQ(button->captionLabel->LineCount(), 1) << button->Caption().toStdString();
            }
        }
    }
}

TEST_F(Consent, MustBeAnsweredOnceAndReportsOnlyChangesWhileThePageIsOpen) {
    const auto consent = Get<IPrivacyPolicyGDPR>();
    QStringList openAtChange;
    // Notes which popups are open at the very moment of a change, which a look afterwards could
    // not tell.
    consent->OnConsentChanged.Subscribe(life, [&] { openAtChange << Popups(); });
    ASSERT_EQ(Await(consent->GetConsent()), ConsentStatus::NotAnswered);
    Settings::Set("hosts/privacy_policy", "privacy.example");
    Await(PopupPrivacyPolicyGDPRGraphics::Open(true, false));
    Tap("privacyButton");
    EXPECT_EQ(Device::OpenedUrls().last().toString(),
              "https://privacy.example/?app=com.halvik.dadovudad.rpg.vellmoor&locale=English");
    EXPECT_FALSE(Find("termsButton"));
    EXPECT_FALSE(CanTap("outsideButton"));
    // The second argument of the opening was false; the next test passes true and finds this
    // button.
    EXPECT_FALSE(Find("deleteAccountButton"));

    // Refusing moves the consent from 0 to 2, a tap outside closes the popup and leaves it at 2,
    // the first acceptance moves it to 1, and the second changes nothing. Four answers thus give
    // two changes and two events.
    for (const char* button : {"refuseButton", "outsideButton", "acceptButton", "acceptButton"}) {
        Await(PopupPrivacyPolicyGDPRGraphics::Open(true, false));
        Tap(button);
        ExpectIdle();
    }
    EXPECT_EQ(Await(consent->GetConsent()), ConsentStatus::Agreed);
    EXPECT_EQ(openAtChange, (QStringList{"GdprPopup", "GdprPopup"}));
    EXPECT_EQ(SentEvents("gdpr_consent_changed"),
              (QStringList{"old_consent=0, new_consent=2", "old_consent=2, new_consent=1"}));
}

TEST_F(Consent, BackClosesTheSettingsBelowAndDeletingTheAccountAsksFirst) {
    SettingsGraphics::Open();
    Settle();
    PopupPrivacyPolicyGDPRGraphics::Open(true, true);
    Settle();
    // Back takes away the settings underneath and leaves the consent popup, which has to be dealt
    // with by its own buttons.
    PressBack();
    EXPECT_EQ(Popups(), "GdprPopup");

    bool isDeleted = false;
    SettingsGraphics::RequestUpdate.Subscribe(life, [&] { isDeleted = true; });
    Tap("deleteAccountButton");
    Settle();
    EXPECT_EQ(Popups(), "GenericYesNoConfirmationPopup");
    EXPECT_FALSE(isDeleted);
    Tap("confirmationButton");
    ExpectIdle();
    EXPECT_TRUE(isDeleted);
}

TEST_F(Welcome, WaitsForTheTransitionThenTakesOnePressToShowTheTextAndOneToClose) {
    // Not awaited, so that the welcome is requested while the screen change is still under way.
    flow->PushScreen("Second");
    const Task<> welcome = EarlyAccessPopupGraphics::OpenAndWaitClosure();
    Settle();
    EXPECT_FALSE(Find<Label>("story")->IsRevealed());
    PressBack();
    EXPECT_TRUE(Find<Label>("story")->IsRevealed());
    // The first press only reveals the story; the task stays open until the popup is closed.
    EXPECT_FALSE(welcome.IsCompleted());
    Tap("advanceButton");
    Back();
    Await(welcome);
    ExpectIdle();
    EXPECT_EQ(SentEvents("welcome_message").size(), 1);
}

}  // namespace
}  // namespace vellmoor
