#include "engagement/i_inbox_service.h"
#include "engagement/inbox/inbox_dao.h"
#include "engagement/main_menu_buttons.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "support/game_test.h"
#include "support/remote_values.h"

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

// Each a remote value that makes no inbox page: the game starts all the same and the button stays away.
TEST_F(InboxRestart, AValueOrAddressThatMakesNoPageHidesTheButtonAndTheGameGoesOn) {
    struct Case {
        const char* value;
        const char* logged;
    };
    int launch = 0;
    for (const auto& [value, logged] : {
             Case{"{not json", "RemoteConfig Rejected"},
             {R"({"Version": "new", "InboxURL": "http://127.0.0.1:9/inbox.html", "RunsToActivate": 0})",
              "RemoteConfig Rejected"},
             {R"({"Version": 1, "InboxURL": "", "RunsToActivate": 0})", "URI Invalid "},
             {R"({"Version": 1, "InboxURL": "/inbox.html", "RunsToActivate": 0})", "URI Invalid /inbox.html"},
             {R"({"Version": 1, "InboxURL": "https://elsewhere.example/inbox.html", "RunsToActivate": 0})",
              "URI Invalid https://elsewhere.example/inbox.html"},
         }) {
        SCOPED_TRACE(value);
        options.dataFolder = folder.filePath(QString::number(launch++));
        Launch([&](GameHarness& game) {
            Settings::Set("hosts/inbox", kHost);
            SetRemoteValue("Inbox", value);
            game.OpenMainMenu();
            AwaitMenuButtonsDecided(game);
            EXPECT_FALSE(game.CanTap("inboxButton"));
            EXPECT_TRUE(game.CanTap("playButton"));
            EXPECT_THAT(game.Logged(logged), testing::Not(testing::IsEmpty()));
        });
    }
}

}  // namespace
}  // namespace vellmoor
