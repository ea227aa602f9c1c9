#include "../ui/flow_test.h"
#include "cloud/cloudsave/ui/cloud_save_ui_manager.h"
#include "cloud/i_authentication_service.h"
#include "cloud/login_button_graphics.h"
#include "cloud/signin/login_providers.h"
#include "content/localization/i_localization.h"
#include "platform/services/preferences.h"
#include "support/cloud_saves.h"
#include "ui/screen_flow/i_back_key_service.h"
#include "ui/settings/settings_graphics.h"

namespace vellmoor {
namespace {

// The account as the row sees it: linked or not, and whether a logout goes through.
struct Account : IAuthenticationService {
    UserInfo LoggedUser() const override { return {CloudSignIn::User{.id = "player"}}; }
    bool IsLoggedIn() const override { return true; }
    bool IsAnonymous() const override { return !isLinked; }
    bool IsAuthenticated() const override { return isLinked; }
    bool Logout(bool requestedByPlayer) override {
        logouts << requestedByPlayer;
        return logoutSucceeds;
    }
    bool HasRequestedLogout() const override { return false; }
    Task<bool> LoginWith(std::type_index, Ref<IAuthenticationParameters>, bool) override { return {}; }
    bool IsProviderLinkedWith(std::type_index provider) const override {
        return isLinked && provider == typeid(PlatformGamesLoginProvider);
    }
    Task<> DeleteUserWith(std::type_index, Ref<IAuthenticationParameters>) override { return {}; }

    bool isLinked = false;
    bool logoutSucceeds = true;
    QList<bool> logouts;
};

// The cloud save's service up to the screens: its sign-in can be held or made to fail, and a pending conflict is
// offered through the real conflict popups.
struct CloudSave : ICloudSaveService {
    bool IsLoggedIn() const override { return isLoggedIn; }
    bool HasPendingConflict() const override { return pending != nullptr; }
    Task<bool> Authenticate(bool, bool, bool) override { return {}; }
    Task<> CheckForCloudSaveConflicts(bool, bool, bool) override { return {}; }
    void UploadLocalSave(int) override {}
    Task<> DeleteUser() override { return {}; }
    Task<> OfferPendingConflictWhenCalm() override { return {}; }
    bool IsCloudSaveDamaged() const override { return false; }
    Task<bool> ReplaceDamagedCloudSave() override { return {}; }

    Task<> AuthenticateAndCheckForConflicts(bool showSuccessfulnessFeedback, bool isFirstLogin,
                                            bool automaticRequest) override {
        asked << QString("%1 %2 %3").arg(showSuccessfulnessFeedback).arg(isFirstLogin).arg(automaticRequest);
        if (held) co_await held->AsTask();
        if (failsToSignIn) throw Error("the sign-in broke");
        isLoggedIn = signsIn;
    }

    Task<SaveConflict> TryToResolvePendingConflict() override {
        if (failsToSettle) throw Error("the conflict check broke");
        const SaveConflict solution =
            co_await std::make_shared<CloudSaveUiManager>(Get<ILocalization>())->ResolveConflict(pending);
        pending = nullptr;
        co_return solution;
    }

    bool signsIn = true;
    bool failsToSignIn = false;
    bool failsToSettle = false;
    std::optional<TaskSource<>> held;
    SaveConflict pending;
    bool isLoggedIn = false;
    QStringList asked;
};

class AccountRow : public FlowTest {
protected:
    void SetUp() override {
        // The row is there only while the cloud save is switched on, as it is by default.
        if (!FeatureToggleCloudSave::Enabled()) GTEST_SKIP() << "This build has the cloud save switched off";
        FlowTest::SetUp();
        // A returning player, whom the main menu greets with nothing.
        OpenMainMenu();
        Await(flow->PushScreen("First"));
        GameServices::RegisterService<IAuthenticationService>(account);
        GameServices::RegisterService<ICloudSaveService>(cloudSave);
    }

    void OpenSettings() {
        Await(SettingsGraphics::Open());
        Settle();
    }

    bool Shows(const QString& button) { return Find(button) != nullptr; }

    QString BackKeyActions() { return Get<IBackKeyService>()->DescribeActions().join(' '); }

    const Ref<Account> account = std::make_shared<Account>();
    const Ref<CloudSave> cloudSave = std::make_shared<CloudSave>();
};

TEST_F(AccountRow, OffersOnlyTheWayThatFitsTheAccountAndFollowsItsChanges) {
    OpenSettings();
    ASSERT_TRUE(Shows("loginButton"));
    EXPECT_TRUE(Shows("signIn"));
    EXPECT_FALSE(Shows("signOut"));
    EXPECT_EQ(Find<Label>("accountText")->Key(), "cloudsave_account_guest");
    account->isLinked = true;
    account->OnLoginStateChanged(account->LoggedUser());
    EXPECT_FALSE(Shows("signIn"));
    EXPECT_TRUE(Shows("signOut"));
    EXPECT_EQ(Find<Label>("accountText")->Key(), "cloudsave_account_linked");
}

struct LinkPress {
    const char* what;
    bool signsIn;
    bool hasConflict;
    const char* choice;  // The panel whose save the player keeps, when there is a conflict.
    QString endsOn;
};

// Wherever the press ends, the row has let go of touch and the back key.
TEST_F(AccountRow, ALinkPressLeavesForTheMainMenuOrForTheRestartWhenTheCloudSaveWasTaken) {
    const std::vector<LinkPress> presses = {
        {"the sign-in fails", false, false, nullptr, "First"},
        {"nothing to settle", true, false, nullptr, Screens::MainMenu},
        {"this device's save is kept", true, true, "localSave", Screens::MainMenu},
        {"the cloud save is taken", true, true, "remoteSave", Screens::CloudSaveExitGamePopup},
    };
    const auto saves = MakeConflictingSaves(*this, {.startedRuns = 5}, {.startedRuns = 9});
    for (const LinkPress& press : presses) {
        SCOPED_TRACE(press.what);
        const auto& [what, signsIn, hasConflict, choice, endsOn] = press;
        const QString choose = choice ? QString(choice) + "/choose" : QString();
        Await(flow->PushScreen("First"));
        cloudSave->isLoggedIn = false;
        cloudSave->signsIn = signsIn;
        cloudSave->pending = hasConflict ? ConflictOf(saves) : nullptr;
        OpenSettings();
        Tap("signIn");
        if (choice) {
            RunUntil([&] { return CanTap(choose); }, "the conflict");
            // The conflict's own back-key action runs, not the row's.
            PressBack();
            EXPECT_EQ(Popups(), "SettingsPopup CloudSaveConflictPopup ExitGamePopup");
            Tap("denyButton");
            Tap(choose);
            Tap("chosenSave/choose");
        }
        const QString screen = endsOn;
        RunUntil([&] { return !flow->IsInTransition() && flow->GetCurrentScreenName() == screen; }, screen);
        Settle();
        EXPECT_EQ(flow->IsPopupOpen(Screens::SettingsPopup), !signsIn);
        EXPECT_FALSE(touch->IsBlocked()) << qPrintable(DescribeState());
        EXPECT_FALSE(BackKeyActions().contains("LoginButtonGraphics")) << qPrintable(BackKeyActions());
    }
    EXPECT_EQ(cloudSave->asked, QStringList(presses.size(), "1 0 0"));
}

// While a sign-in is waited for, only the button waits: it says so and ignores a second press, and touch stays the
// player's. A press that fails, in the sign-in or in settling the conflict, gives the button, touch and the back key
// back, and can be tried again.
TEST_F(AccountRow, WhileTheSignInWaitsOnlyTheButtonWaitsAndAFailureGivesItBack) {
    ExpectError("the sign-in broke");
    ExpectError("the conflict check broke");
    OpenSettings();
    auto& row = *Find<LoginButtonGraphics>("loginButton");
    auto& button = *Find<Button>("signIn");
    cloudSave->held.emplace();
    cloudSave->failsToSignIn = true;
    Tap("signIn");
    EXPECT_FALSE(touch->IsBlocked()) << qPrintable(DescribeState());
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.Caption(), Localize("cloudsave_signing_in"));
    button.OnClick();
    EXPECT_EQ(cloudSave->asked.size(), 1);
    EXPECT_TRUE(row.IsLoadingIn());
    cloudSave->held->SetResult();
    Settle();
    EXPECT_FALSE(row.IsLoadingIn());
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_EQ(button.Caption(), Localize("cloudsave_sign_in"));
    EXPECT_FALSE(touch->IsBlocked()) << qPrintable(DescribeState());

    cloudSave->held.reset();
    cloudSave->failsToSignIn = false;
    cloudSave->failsToSettle = true;
    cloudSave->pending = ConflictOf(MakeConflictingSaves(*this, {.startedRuns = 5}, {.startedRuns = 9}));
    Tap("signIn");
    Settle();
    EXPECT_EQ(cloudSave->asked.size(), 2);
    EXPECT_FALSE(row.IsLoadingIn());
    EXPECT_FALSE(touch->IsBlocked()) << qPrintable(DescribeState());
    PressBack();
    ExpectIdle();
}

// A player who leaves the settings while the sign-in waits plays on; settings opened again meanwhile wait with it
// rather than start another. When it goes through, the row takes them nowhere, and the conflict it found waits for
// the next check.
TEST_F(AccountRow, ThePlayerMayLeaveWhileTheSignInWaits) {
    OpenSettings();
    cloudSave->held.emplace();
    cloudSave->pending = ConflictOf(MakeConflictingSaves(*this, {.startedRuns = 5}, {.startedRuns = 9}));
    Tap("signIn");
    PressBack();
    Settle();
    EXPECT_FALSE(flow->IsPopupOpen(Screens::SettingsPopup)) << qPrintable(Popups());
    EXPECT_FALSE(touch->IsBlocked()) << qPrintable(DescribeState());
    OpenSettings();
    EXPECT_FALSE(CanTap("signIn"));
    EXPECT_EQ(Find<Button>("signIn")->Caption(), Localize("cloudsave_signing_in"));
    PressBack();
    Settle();

    cloudSave->held->SetResult();
    Settle();
    EXPECT_TRUE(cloudSave->IsLoggedIn());
    EXPECT_TRUE(cloudSave->HasPendingConflict());
    EXPECT_EQ(flow->GetCurrentScreenName(), "First");
    EXPECT_EQ(Popups(), "");
    EXPECT_FALSE(touch->IsBlocked()) << qPrintable(DescribeState());
    EXPECT_FALSE(BackKeyActions().contains("LoginButtonGraphics")) << qPrintable(BackKeyActions());
    EXPECT_EQ(cloudSave->asked.size(), 1);
}

TEST_F(AccountRow, ALogoutAsksFirstAndSaysSoWhenItIsRefused) {
    account->isLinked = true;
    OpenSettings();
    Tap("signOut");
    Settle();
    EXPECT_EQ(Popups(), "SettingsPopup GenericYesNoConfirmationPopup");
    Tap("denyButton");
    Settle();
    EXPECT_TRUE(account->logouts.isEmpty());

    account->logoutSucceeds = false;
    Tap("signOut");
    Settle();
    Tap("confirmationButton");
    Settle();
    EXPECT_EQ(account->logouts, QList<bool>{true});
    EXPECT_EQ(Popups(), "SettingsPopup GenericInfoPopup");
    EXPECT_EQ(Find<Label>("infoText")->Text(), Localize("cloudsave_logout_failed_title"));
}

// With the game's own sign-in and cloud save: the game links the games account by itself at start, and a player who
// signed out links it again from the settings, is told so, and is taken to the main menu.
class AccountRowSignedIn : public FlowTest {
protected:
    void SetUp() override {
        if (!FeatureToggleCloudSave::Enabled()) GTEST_SKIP() << "This build has the cloud save switched off";
        FlowTest::SetUp();
        OpenMainMenu();
        Await(flow->PushScreen("First"));
    }
};

TEST_F(AccountRowSignedIn, SignsOutAndInAgainThroughTheGamesOwnServices) {
    const auto authentication = Get<IAuthenticationService>();
    ASSERT_TRUE(IsProviderLinked<PlatformGamesLoginProvider>(*authentication));
    const QString linkedId = authentication->LoggedUser().Id();
    Await(SettingsGraphics::Open());
    Tap("signOut");
    Tap("confirmationButton");
    RunUntil([&] { return CanTap("signIn"); }, "the guest's row");
    EXPECT_TRUE(authentication->HasRequestedLogout());
    EXPECT_FALSE(Get<ICloudSaveService>()->IsLoggedIn());

    Tap("signIn");
    RunUntil([&] { return CanTap("okButton"); }, "the word that the link worked");
    EXPECT_EQ(Find<Label>("infoText")->Text(), Localize("cloudsave_success_description"));
    Tap("okButton");
    RunUntil([&] { return !flow->IsInTransition() && flow->GetCurrentScreenName() == Screens::MainMenu; },
             "the main menu");
    Settle();
    EXPECT_FALSE(flow->IsPopupOpen(Screens::SettingsPopup));
    EXPECT_TRUE(Get<ICloudSaveService>()->IsLoggedIn());
    EXPECT_EQ(authentication->LoggedUser().Id(), linkedId) << "The games account reaches the account it had";
    EXPECT_FALSE(touch->IsBlocked()) << qPrintable(DescribeState());
    Await(SettingsGraphics::Open());
    EXPECT_TRUE(Find("signOut"));
    EXPECT_FALSE(Find("signIn"));
}

using CloudSaveSwitchedOff = GameTest;

TEST_F(CloudSaveSwitchedOff, TheSettingsHaveNoAccountRow) {
    Preferences::SetString(FeatureToggleCloudSave::kDevCloudSaveEnabled, "false");
    OpenMainMenu();
    Await(SettingsGraphics::Open());
    Advance(1);
    EXPECT_TRUE(Find("restoreButton"));
    EXPECT_FALSE(Find("loginButton"));
    EXPECT_FALSE(Find("signIn"));
}

}  // namespace
}  // namespace vellmoor
