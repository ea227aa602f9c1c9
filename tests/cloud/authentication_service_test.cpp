/*
 * Runs the account service against platform services whose modes and identities the tests switch,
 * and checks the accounts that come of it. StartAccounts builds the service over the device's
 * database, LinkGames and the Login and DeleteUser calls drive it, and the outcome is read back
 * from the service itself, the device table, the log and the analytics reports. Logouts and
 * deletions are followed by a step of time before the account that replaces the old one is
 * checked. The restart tests launch several times to see what one start leaves for the next.
 */
#include <QDirIterator>

#include "analytics/app_analytics.h"
#include "cloud/signin/cloud_authentication_service.h"
#include "core/constants/game_constants.h"
#include "core/logging/logger.h"
#include "platform/services/cloud_sdk.h"
#include "platform/services/outside_services.h"
#include "platform/services/report_file.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "storage/database_provider.h"
#include "storage/persistent_data.h"
#include "support/engine_test.h"
#include "support/sent_events.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Games = PlatformGamesLoginProvider;
using Key = CloudAuthenticationService;

// Name and path are the same at every call, so DeviceTable reads the database that StartAccounts
// handed to the service.
Ref<DatabaseProvider> DeviceDatabase() {
    return DatabaseProvider::Create("HVDatabase", GameConstants::Persistence::LocalDatabasePath(),
                                    DataMigrationOptions::OnlyRegisterVersion);
}

// The account service as start-up makes it: over the device's own database, with the platform games provider.
template <class Provider = Games>
Ref<CloudAuthenticationService> StartAccounts(Harness& harness) {
    // Analytics is registered only if there is none yet, whereas the logger below is made anew at
    // each call. Both come before Create, which is handed the registered analytics.
    if (!GameServices::GetService<IAnalytics>()) GameServices::RegisterService<IAnalytics>(AppAnalytics::Init());
    LoggerConfig config;
    config.LogOnProductionEnvironment = true;
    const auto logger = std::make_shared<Logger>(config);
    GameServices::RegisterService<ILogger>(logger);
    // The list holds one provider, of exactly the class given as the template argument. That lets
    // a test start the service with a provider that behaves otherwise.
    const std::vector<Ref<ILoginProvider>> providers{std::make_shared<Provider>(logger)};
    return harness.Await(CloudAuthenticationService::Create(logger, Get<IAnalytics>(), DeviceDatabase(), providers));
}

// The device-only key-value table as the next start would read it.
Ref<IPersistentData> DeviceTable(Harness& harness) {
    // The read moves the caller's game on by one step too, so a test that calls this helper also
    // advances the service it is checking.
    harness.Advance(1);
    const auto provider = DeviceDatabase();
    harness.Await(provider->Initialized());
    return harness.Await(PersistentData::Create(provider));
}

// The task is handed back without being awaited, so a test can leave one login hanging while it
// tries a second.
Task<bool> LinkGames(Ref<CloudAuthenticationService> accounts, bool forceLogin = false) {
    return Login<Games>(*accounts, NullAuthenticationParameters::SharedInstance(), forceLogin);
}

// Analytics hears of the first account of a data folder before anything else, so earlier launches are compared with it.
QString FirstAnalyticsUserId() {
    const auto users = ReportFile::Read(CloudAnalyticsSdk::kReport, "user");
    return users.empty() ? QString() : users.front()["id"].toString();
}

// The newest entry, where FirstAnalyticsUserId takes the oldest. The two differ once analytics has
// been told of another account.
QString LastAnalyticsUserId() {
    const auto users = ReportFile::Read(CloudAnalyticsSdk::kReport, "user");
    return users.empty() ? QString() : users.back()["id"].toString();
}

// Every file the game has written that holds the text.
QStringList FilesHolding(const QString& text) {
    // Files are searched as raw bytes for the UTF-8 form of the text, through all subfolders. One
    // that cannot be opened is passed over.
    QStringList holding;
    for (QDirIterator files(Application::DataFolder(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8())) holding << file.fileName();
    }
    return holding;
}

// Differs from its base only in answering at once that the credential was revoked. It serves both
// as the provider of a restarted service and as a class that a running service was never given.
struct RevokedGamesProvider : Games {
    using Games::Games;
    Task<bool> IsCredentialRevoked() override { return Task<bool>::Completed(true); }
};

using Accounts = EngineTest;
using AccountsRestart = RestartFixture<Harness>;

// The stored status is followed over three launches: 0 for the untouched anonymous account, 1 once
// it is linked, 2 after the logout that the player asked for. The analytics report carries over
// between launches, so its first id still names the account of the first one.
TEST_F(AccountsRestart, APlayerStartsAnonymousAndKeepsTheLinkedAccountFromOneStartToTheNext) {
    Launch([](Harness& game) {
        const auto accounts = StartAccounts(game);
        ASSERT_TRUE(accounts->IsAnonymous());
        const QString anonymousId = accounts->LoggedUser().Id();
        game.Advance(1);
        EXPECT_EQ(FirstAnalyticsUserId(), anonymousId);
        EXPECT_FALSE(accounts->IsAuthenticated());
        EXPECT_FALSE(accounts->HasRequestedLogout());
        EXPECT_FALSE(DeviceTable(game)->HasValue(Key::kAnonUserId));
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(DeviceTable(game)->GetValue<int>(Key::kAuthenticationStatus, -1), 0);
        EXPECT_EQ(SentUserProperty("authentication_status"), "unused");

        EXPECT_TRUE(game.Await(LinkGames(accounts)));
        // Linking keeps the account and its id; only its standing changes from anonymous to
        // authenticated.
        EXPECT_EQ(accounts->LoggedUser().Id(), anonymousId);
        EXPECT_TRUE(accounts->IsAuthenticated());
        EXPECT_TRUE(IsProviderLinked<Games>(*accounts));
        game.Advance(1);
        EXPECT_THAT(SentEvents("authentication_start"), ElementsAre("providers=platform-games"));
        EXPECT_THAT(SentEvents("link_account"), ElementsAre("providers=platform-games"));
        EXPECT_THAT(SentEvents("authentication_success"), ElementsAre("providers=vellmoor-cloud,platform-games"));
        EXPECT_EQ(SentUserProperty("authentication_status"), "enabled");

        // Already linked: the provider is asked again only when the login is forced, and the link holds.
        EXPECT_TRUE(game.Await(LinkGames(accounts)));
        // The count stays at 1 because the unforced login succeeded without starting an
        // authentication.
        EXPECT_EQ(SentEvents("authentication_start").size(), 1);
        EXPECT_TRUE(game.Await(LinkGames(accounts, true)));
        game.Advance(1);
        EXPECT_EQ(SentEvents("authentication_success").size(), 2);
        EXPECT_EQ(accounts->LoggedUser().Id(), anonymousId);

        // Checked after two logins have gone through the provider, when the code would have had
        // its chance to reach the log or a file.
        const QString code = GamesSignIn::Activate().ServerAuthCode().value();
        EXPECT_THAT(game.Logged(code), IsEmpty());
        EXPECT_THAT(FilesHolding(code), IsEmpty());
    });
    Launch([](Harness& game) {
        const auto accounts = StartAccounts(game);
        EXPECT_TRUE(accounts->IsAuthenticated());
        EXPECT_TRUE(IsProviderLinked<Games>(*accounts));
        EXPECT_EQ(accounts->LoggedUser().Id(), FirstAnalyticsUserId());
        EXPECT_FALSE(accounts->HasRequestedLogout());
        EXPECT_EQ(DeviceTable(game)->GetValue<int>(Key::kAuthenticationStatus), 1);
        // The step after the logout gives the replacement account time to be signed in before the
        // launch ends; the third launch expects to find it stored.
        EXPECT_TRUE(accounts->Logout(true));
        game.Advance(1);
    });
    Launch([](Harness& game) {
        const auto accounts = StartAccounts(game);
        EXPECT_TRUE(accounts->IsAnonymous());
        EXPECT_NE(accounts->LoggedUser().Id(), FirstAnalyticsUserId());
        EXPECT_TRUE(accounts->HasRequestedLogout());
        EXPECT_EQ(DeviceTable(game)->GetValue<QString>(Key::kAnonUserId), accounts->LoggedUser().Id());
        EXPECT_EQ(DeviceTable(game)->GetValue<int>(Key::kAuthenticationStatus), 2);
    });
}

// The accounts go round in a circle: the default identity links to the first, "rival" links to the
// second, a logout brings a third, and "player" leads back to the first.
TEST_F(Accounts, ALogoutLeadsToAFreshAccountAndTheFirstIdentityFindsItsOwnAccountAgain) {
    Lifetime life;
    const auto accounts = StartAccounts(*this);
    QStringList seen;
    accounts->OnLoginStateChanged.Subscribe(life, [&](const UserInfo& user) { seen << user.Id(); });
    ASSERT_TRUE(Await(LinkGames(accounts)));
    const QString first = accounts->LoggedUser().Id();

    // Emptied so that the list holds only what the logout announces.
    seen.clear();
    EXPECT_TRUE(accounts->Logout(true));
    // Looked at before time moves on: subscribers have so far heard only the placeholder id for
    // nobody signed in. Each also holds for an empty list, hence the separate check that something
    // was announced.
    EXPECT_THAT(seen, testing::AllOf(testing::Not(IsEmpty()), testing::Each(QString("INVALID"))));
    Advance(1);
    ASSERT_TRUE(accounts->IsAnonymous());
    const QString second = accounts->LoggedUser().Id();
    EXPECT_EQ(seen.last(), second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(accounts->HasRequestedLogout());
    EXPECT_EQ(SentEvents("logout_started").size(), 1);
    EXPECT_EQ(SentEvents("logout_success").size(), 1);
    EXPECT_EQ(SentUserProperty("authentication_status"), "disabled");
    EXPECT_EQ(LastAnalyticsUserId(), second);
    // At the first logout the analytics user id moves to the second account and this property is
    // still empty. At the next one the user id stays put and the property holds the second
    // account's id, although the player is by then on the third.
    EXPECT_EQ(SentUserProperty("user_anonymous_id"), QString());

    // Nothing to log out of.
    EXPECT_FALSE(accounts->Logout(true));
    EXPECT_EQ(SentEvents("logout_started").size(), 1);

    // Another games identity links to the fresh account; the first one's account stays its own.
    Settings::Set("sign_in/games_identity", "rival");
    ASSERT_TRUE(Await(LinkGames(accounts)));
    EXPECT_EQ(accounts->LoggedUser().Id(), second);
    EXPECT_FALSE(accounts->HasRequestedLogout());
    EXPECT_EQ(SentUserProperty("authentication_status"), "enabled");

    // A logout the player did not ask for leaves the choice to sign in by itself as it was.
    EXPECT_TRUE(accounts->Logout(false));
    Advance(1);
    const QString third = accounts->LoggedUser().Id();
    // Linking had cleared the flag that the first logout set, and a logout with false does not set
    // it again.
    EXPECT_FALSE(accounts->HasRequestedLogout());
    EXPECT_EQ(LastAnalyticsUserId(), second) << "Analytics keeps the first anonymous id";
    EXPECT_EQ(SentUserProperty("user_anonymous_id"), second);

    // The first identity belongs to the first account, so the link is refused and that account is signed in.
    Settings::Set("sign_in/games_identity", "player");
    EXPECT_TRUE(Await(LinkGames(accounts)));
    EXPECT_EQ(accounts->LoggedUser().Id(), first);
    EXPECT_NE(first, third);
    EXPECT_TRUE(IsProviderLinked<Games>(*accounts));
    // The login reports success either way, so the log line and the id are what show that it went
    // through the refused link.
    EXPECT_EQ(Logged("Handling linking error by signing out and in again.").size(), 1);
    EXPECT_FALSE(accounts->HasRequestedLogout());
    EXPECT_EQ(seen.last(), first);
}

TEST_F(Accounts, DeletionRemovesTheAccountAndSignsInAnonymouslyAfterASignInThatIsRecentEnough) {
    enum class Before { RecentSignIn, OldSignIn, OldSignInAndNoGamesService };
    // One minute is 60 seconds, so the Advance(61) below makes a sign-in just too old.
    Settings::Set("sign_in/recent_login_minutes", "1");
    const auto accounts = StartAccounts(*this);
    QStringList deleted;
    // Each round links a games identity of its own to the anonymous account that the round before left.
    for (const Before before : {Before::RecentSignIn, Before::OldSignIn, Before::OldSignInAndNoGamesService}) {
        SCOPED_TRACE(static_cast<int>(before));
        // The list grows by one each round, which gives the identities deleted0, deleted1 and
        // deleted2. A fresh one each time keeps the link from meeting an account that already owns
        // it.
        Settings::Set("sign_in/games_identity", "deleted" + QString::number(deleted.size()));
        ASSERT_TRUE(accounts->IsAnonymous());
        ASSERT_TRUE(Await(LinkGames(accounts)));
        deleted << accounts->LoggedUser().Id();
        const QString reauthentication = "will try to re-authenticate";
        // The log runs on through all rounds, so each round compares with its own starting count:
        // 0 stays 0, then 0 becomes 1, then 1 becomes 2.
        const auto reauthentications = Logged(reauthentication).size();
        if (before != Before::RecentSignIn) Advance(61);
        if (before == Before::OldSignInAndNoGamesService) {
            // Set only now, since the link at the top of the round needs a working games service.
            OutsideServices::SetMode(OutsideService::GamesSignIn, ServiceMode::Failure);
            ExpectError("Re-authenticateAsync encountered an error: One or more errors occurred");
        }

        Await(DeleteUser<Games>(*accounts, NullAuthenticationParameters::SharedInstance()));
        Advance(1);
        // This holds in the failing round too: the flag is set even though the account survives
        // and stays signed in.
        EXPECT_TRUE(accounts->HasRequestedLogout());
        EXPECT_EQ(Logged(reauthentication).size(), reauthentications + (before == Before::RecentSignIn ? 0 : 1));
        if (before == Before::OldSignInAndNoGamesService) {
            EXPECT_EQ(accounts->LoggedUser().Id(), deleted.last());
            EXPECT_TRUE(accounts->IsAuthenticated());
            EXPECT_THAT(SentEvents("delete_account_failed"), ElementsAre("fail_reason=vellmoor::SignInAggregateError"));
        } else {
            EXPECT_TRUE(accounts->IsAnonymous());
            EXPECT_FALSE(deleted.contains(accounts->LoggedUser().Id()));
        }
    }
    EXPECT_THAT(SentEvents("delete_account_start"), ElementsAre("", "", ""));
    // Three starts end in two successes and the one failure of the last round.
    EXPECT_EQ(SentEvents("delete_account_success").size(), 2);

    // The first deleted account is gone, so its games identity links to whichever account the player has now.
    OutsideServices::SetMode(OutsideService::GamesSignIn, ServiceMode::Working);
    // The last round left its account linked, so a logout has to come first to get an anonymous
    // one.
    ASSERT_TRUE(accounts->Logout(false));
    Advance(1);
    const QString fresh = accounts->LoggedUser().Id();
    Settings::Set("sign_in/games_identity", "deleted0");
    ASSERT_TRUE(Await(LinkGames(accounts)));
    EXPECT_EQ(accounts->LoggedUser().Id(), fresh);
    // Had deleted0 still owned an account, the link would have been refused and this line logged.
    EXPECT_THAT(Logged("Handling linking error"), IsEmpty());
}

TEST_F(Accounts, WithoutNetworkAtTheFirstStartTheGamesAccountIsSignedInLater) {
    ExpectError("Failed to initialize authentication service due to some cloud exception");
    ExpectError("anonymous sign-in met an error");
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    const auto accounts = StartAccounts(*this);
    EXPECT_FALSE(accounts->IsLoggedIn());
    // With nobody signed in the account is neither logged in nor anonymous, so one must not be
    // taken as the opposite of the other.
    EXPECT_FALSE(accounts->IsAnonymous());
    EXPECT_EQ(accounts->LoggedUser().Id(), "INVALID");
    EXPECT_FALSE(accounts->HasRequestedLogout());
    // Deleting without a user stops before the start event and leaves the logout flag alone,
    // unlike a deletion that fails at re-authentication.
    ExpectError("User is null");
    Await(DeleteUser<Games>(*accounts, NullAuthenticationParameters::SharedInstance()));
    Advance(1);
    EXPECT_THAT(SentEvents("delete_account_start"), IsEmpty());
    EXPECT_FALSE(accounts->HasRequestedLogout());

    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Working);
    EXPECT_TRUE(Await(LinkGames(accounts)));
    EXPECT_TRUE(accounts->IsAuthenticated());
    // There is no anonymous account to link to, so the credential is used to sign in directly. The
    // two log lines tell the paths apart.
    EXPECT_EQ(Logged("Trying to sign in with the given credential.").size(), 1);
    EXPECT_THAT(Logged("Trying to link account."), IsEmpty());
}

TEST_F(Accounts, AFirstStartWhoseSignInDoesNotAnswerLoadsOnAndTakesTheAccountWhenItComes) {
    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Stall);
    const auto accounts = StartAccounts(*this);
    // Start-up has returned without an account; the log line checked at the end shows that it gave
    // up waiting after 15 seconds.
    EXPECT_FALSE(accounts->IsLoggedIn());
    Lifetime life;
    QStringList seen;
    // Subscribed after start-up, so whatever arrives here comes from the late answer.
    accounts->OnLoginStateChanged.Subscribe(life, [&](const UserInfo& user) { seen << user.Id(); });

    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Working);
    Advance(1);
    ASSERT_TRUE(accounts->IsAnonymous());
    EXPECT_EQ(seen.last(), accounts->LoggedUser().Id());
    EXPECT_THAT(Logged("has not answered in 15 seconds"), testing::SizeIs(1));
}

TEST_F(Accounts, ALoginThatStallsOrFailsMidwayLeavesTheNextLoginFree) {
    const auto accounts = StartAccounts(*this);
    const QString anonymous = accounts->LoggedUser().Id();

    OutsideServices::SetMode(OutsideService::GamesSignIn, ServiceMode::Stall);
    // Kept rather than awaited, as it cannot finish while the games service stalls.
    const Task<bool> stalled = LinkGames(accounts);
    Advance(1);
    EXPECT_TRUE(accounts->IsProcessing());
    EXPECT_FALSE(Await(LinkGames(accounts))) << "A second login waits for nobody";
    // Leaving the stall lets the held login run to its end, now with a failure and no credential.
    OutsideServices::SetMode(OutsideService::GamesSignIn, ServiceMode::Failure);
    ExpectError("Credential is null");
    EXPECT_FALSE(Await(stalled));
    EXPECT_FALSE(accounts->IsProcessing());
    EXPECT_EQ(accounts->LoggedUser().Id(), anonymous);

    // The cloud fails after the games service gave its code: the link and the sign-in after it both fail.
    OutsideServices::SetMode(OutsideService::GamesSignIn, ServiceMode::Working);
    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Failure);
    ExpectError("Exception of type vellmoor::SignInError");
    IgnoreErrors("Start of Exception Stack");
    EXPECT_FALSE(Await(LinkGames(accounts)));
    EXPECT_FALSE(accounts->IsAuthenticated());

    OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Working);
    // The provider given at start is the plain base class, so asking for the derived one finds
    // nothing and the login returns false.
    EXPECT_FALSE(Await(Login<RevokedGamesProvider>(*accounts, NullAuthenticationParameters::SharedInstance())))
        << "Only the class that was given counts";
    EXPECT_TRUE(Await(LinkGames(accounts)));
    EXPECT_TRUE(accounts->IsAuthenticated());
    Advance(1);
    // Five logins make three starts: the stalled one, the one that the cloud failed and the last,
    // which succeeds. The login tried during the stall and the one for the class not given send
    // none.
    EXPECT_EQ(SentEvents("authentication_start").size(), 3);
    EXPECT_THAT(SentEvents("authentication_failed"),
                ElementsAre("fail_reason=Credential is null.", "fail_reason=vellmoor::SignInError"));
}

// The second launch differs from the first only in its provider class, so the loss of the linked
// account comes from the revoked answer alone.
TEST_F(AccountsRestart, AGamesAccountWhoseCredentialWasRevokedGoesBackToAFreshAnonymousOne) {
    Launch([](Harness& game) {
        const auto accounts = StartAccounts(game);
        ASSERT_TRUE(game.Await(LinkGames(accounts)));
        game.Advance(1);
        EXPECT_EQ(FirstAnalyticsUserId(), accounts->LoggedUser().Id());
    });
    Launch([](Harness& game) {
        const auto accounts = StartAccounts<RevokedGamesProvider>(game);
        game.Advance(1);
        EXPECT_TRUE(accounts->IsAnonymous());
        EXPECT_NE(accounts->LoggedUser().Id(), FirstAnalyticsUserId());
        // The revocation leaves the same mark as a logout by the player.
        EXPECT_TRUE(accounts->HasRequestedLogout());
    });
}

}  // namespace
}  // namespace vellmoor
