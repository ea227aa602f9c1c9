#include "engagement/i_inbox_service.h"
#include "engagement/inbox/inbox_dao.h"
#include "engagement/main_menu_buttons.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "support/game_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "support/web_page_server.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

// A host that no test serves: the rules never connect to it.
constexpr auto kHost = "http://127.0.0.1:9";
constexpr auto kPage = "http://127.0.0.1:9/inbox.html";

void UseInbox(const QString& version, const QString& url, int runsToActivate) {
    SetRemoteValue(
        "Inbox",
        QString(R"({"Version": %1, "InboxURL": "%2", "RunsToActivate": %3})").arg(version, url).arg(runsToActivate));
}

void SetStartedRuns(Harness& game, CombatModeType mode, int runs) {
    const auto progression = Get<IProgressionManager>();
    progression->GetRunProgression(mode).StartedRuns = runs;
    game.Await(progression->UpdateProgressionDaoFromCache(mode));
}

bool ShouldNotify(Harness& game) {
    return game.Await(Get<IInboxService>()->ShouldNotify());
}

class InboxRules : public GameTest {
protected:
    void SetUp() override {
        Settings::Set("hosts/inbox", kHost);
        UseInbox("0.7", kPage, 3);
        Boot();
    }
};

// Only runs of the campaign count, not those of the chaos challenge.
TEST_F(InboxRules, TheButtonShowsFromTheThirdCampaignRunWhileOnline) {
    const auto inbox = Get<IInboxService>();
    SetStartedRuns(*this, CombatModeType::Standard, 2);
    SetStartedRuns(*this, CombatModeType::ChaosChallenge, 5);
    EXPECT_FALSE(inbox->ShouldShow());
    SetStartedRuns(*this, CombatModeType::Standard, 3);
    EXPECT_TRUE(inbox->ShouldShow());
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    EXPECT_FALSE(inbox->ShouldShow());
}

// 0.7 read as a single float on both sides: once opened, the stored 0.7 is not older than the remote one.
TEST_F(InboxRules, TheBadgeLightsForAnEditionNewerThanTheOneLastRead) {
    for (const auto& [lastRead, lit] :
         std::vector<std::pair<float, bool>>{{0, true}, {0.5f, true}, {0.7f, false}, {1, false}}) {
        SCOPED_TRACE(lastRead);
        Await(GameDatabase()->InsertData(InboxDAO{.LastOpenedVersion = lastRead}));
        EXPECT_EQ(ShouldNotify(*this), lit);
    }
    Await(GameDatabase()->ClearTable<InboxDAO>());
    EXPECT_TRUE(ShouldNotify(*this));
    Await(Get<IInboxService>()->InboxOpenedProcedure());
    EXPECT_EQ(Await(InboxDAO::GetInboxData(GameDatabase())).LastOpenedVersion, 0.7f);
    EXPECT_FALSE(ShouldNotify(*this));
}

using InboxRestart = RestartTest;

// The shipped value and settings, and each a remote value that makes no inbox page: the game starts all the same and
// the button stays away.
TEST_F(InboxRestart, AValueOrAddressThatMakesNoPageHidesTheButtonAndTheGameGoesOn) {
    struct Case {
        const char* value;
        const char* logged;
    };
    int launch = 0;
    for (const auto& [value, logged] : {
             Case{nullptr, "URI Invalid https://news.vellmoor.invalid/"},  // as shipped, settings too
             {"{not json", "RemoteConfig Rejected"},
             {R"({"Version": "new", "InboxURL": "http://127.0.0.1:9/inbox.html", "RunsToActivate": 0})",
              "RemoteConfig Rejected"},
             {R"({"Version": 1, "InboxURL": "", "RunsToActivate": 0})", "URI Invalid "},
             {R"({"Version": 1, "InboxURL": "/inbox.html", "RunsToActivate": 0})", "URI Invalid /inbox.html"},
             {R"({"Version": 1, "InboxURL": "https://elsewhere.example/inbox.html", "RunsToActivate": 0})",
              "URI Invalid https://elsewhere.example/inbox.html"},
         }) {
        SCOPED_TRACE(value ? value : "built in");
        options.dataFolder = folder.filePath(QString::number(launch++));
        Launch([&](GameHarness& game) {
            if (value) {
                Settings::Set("hosts/inbox", kHost);
                SetRemoteValue("Inbox", value);
            }
            game.OpenMainMenu();
            AwaitMenuButtonsDecided(game);
            EXPECT_FALSE(game.CanTap("inboxButton"));
            EXPECT_TRUE(game.CanTap("playButton"));
            EXPECT_THAT(game.Logged(logged), testing::Not(testing::IsEmpty()));
        });
    }
}

bool IsPageOpen() {
    return Get<IScreenFlowController>()->IsPopupOpen(Screens::InboxWebViewPopup);
}

float LastRead(Harness& game) {
    return game.Await(InboxDAO::GetInboxData(GameDatabase())).LastOpenedVersion;
}

// The news page served by nginx on loopback, each launch a new start of the game on the same save.
class InboxJourney : public RestartTest {
protected:
    // Starts the game on the title screen with that edition of the news, for a player who read `lastRead`.
    void Title(GameHarness& game, const QString& version, std::optional<float> lastRead = {},
               const QString& page = "/page.html") {
        Settings::Set("hosts/inbox", server.Host());
        UseInbox(version, server.Url(page), 1);
        game.Boot();
        if (lastRead) game.Await(GameDatabase()->InsertData(InboxDAO{.LastOpenedVersion = *lastRead}));
        game.OpenMainMenu();
        AwaitMenuButtonsDecided(game);
    }

    WebPageServer server;
};

// The badge goes out at the tap and stays out once the page has been read, by the back key here, until a newer
// edition comes.
TEST_F(InboxJourney, TheBadgeShowsForANewerEditionAndGoesOutWhenItIsRead) {
    Launch([&](GameHarness& game) {
        Title(game, "1.5", 1);
        ASSERT_TRUE(game.CanTap("inboxButton"));
        EXPECT_TRUE(game.Find("inboxBadge"));
        game.Tap("inboxButton");
        EXPECT_FALSE(game.Find("inboxBadge"));
        game.RunUntil([&] { return !game.Logged("[Inbox]URL Loaded").isEmpty(); }, "the page");
        EXPECT_TRUE(IsPageOpen());
        EXPECT_EQ(LastRead(game), 1);
        game.Back();
        game.RunUntil([&] { return !IsPageOpen(); }, "the page to close");
        EXPECT_EQ(LastRead(game), 1.5f);
        EXPECT_TRUE(game.CanTap("inboxButton"));
        EXPECT_FALSE(game.Find("inboxBadge"));
        EXPECT_EQ(SentEvents("inbox_opened").size(), 1);
    });
    Launch([&](GameHarness& game) {
        Title(game, "1.5");
        EXPECT_TRUE(game.CanTap("inboxButton"));
        EXPECT_FALSE(game.Find("inboxBadge"));
    });
    Launch([&](GameHarness& game) {
        Title(game, "2");
        EXPECT_TRUE(game.CanTap("inboxButton"));
        EXPECT_TRUE(game.Find("inboxBadge"));
    });
}

// A page that cannot be had still leaves by its close button, and the edition counts as read.
TEST_F(InboxJourney, APageThatFailsIsLoggedAndClosingItStillReadsTheEdition) {
    int launch = 0;
    for (const char* page : {"/dropped.html", "/away.html", "/missing.html"}) {
        SCOPED_TRACE(page);
        options.dataFolder = folder.filePath(QString::number(launch++));
        Launch([&](GameHarness& game) {
            game.ExpectError("\\[Inbox\\]URL ERROR");
            Title(game, "2", {}, page);
            game.Tap("inboxButton");
            game.RunUntil([&] { return !game.Logged("[Inbox]URL ERROR").isEmpty(); }, "the failure");
            EXPECT_TRUE(IsPageOpen());
            game.Tap("webViewCloseButton");
            game.RunUntil([&] { return !IsPageOpen(); }, "the page to close");
            EXPECT_EQ(LastRead(game), 2);
            EXPECT_FALSE(game.Find("inboxBadge"));
        });
    }
    EXPECT_THAT(server.OtherHostRequests(), testing::IsEmpty());
}

}  // namespace
}  // namespace vellmoor
