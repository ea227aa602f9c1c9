#include "cloud/synced_pair.h"
#include "platform/scene/stage.h"
#include "support/sent_events.h"
#include "support/test_store.h"

namespace vellmoor {
namespace {

using namespace CloudPlay;
class TwoInstalls : public TwoDevices {
protected:
    // Steps until the account's cloud save holds as many runs as the game, looking twice a second.
    void AwaitCloudRuns(GameHarness& game, const QString& account) {
        game.RunUntil(
            [&] {
                game.Step(30);
                return CloudCopy(account).startedRuns == StartedRuns();
            },
            "the cloud save to hold every run begun", 180);
    }
};

// One progress on two devices, by pointer alone. A signs in and plays; B, a new install, signs in with the same games
// identity and takes A's progress at its first sync without being asked; both play apart; A, restarted, is offered
// the conflict with both saves' figures side by side, takes B's and plays on with it. After A logs out and signs in
// to another account, neither account's cloud save changes with the other's play.
TEST_F(TwoInstalls, KeepOneProgressAndThePlayerSettlesTheirConflict) {
    const QDateTime start = options.now;
    // A's player has yet to sign in to the platform's games service, so the game cannot sign in by itself.
    a.gamesIdentity = "";
    b.gamesIdentity = "alice";

    a.now = start;
    Launch(a, [&](GameHarness& game) {
        game.IgnoreErrors("Credential is null|Error while login");
        game.Start();
        const auto player = GreedyPlayer(game);
        ReachCampaign(game, *player);
        EXPECT_FALSE(Get<ICloudSaveService>()->IsLoggedIn());
        Settings::Set("sign_in/games_identity", "alice");
        SignInFromSettings(game);
        EXPECT_TRUE(Get<ICloudSaveService>()->IsLoggedIn());
        player->PlayRun(1);
        AwaitCloudRuns(game, AccountOfThisLaunch());
        KeepAccount();
    });
    const QString alice = AccountOf(a);
    ASSERT_FALSE(alice.isEmpty());
    a.gamesIdentity = "alice";
    const SaveFileFigures first = CloudCopy(alice);
    ASSERT_TRUE(first.IsWhole()) << first.problem.toStdString();
    EXPECT_GE(first.startedRuns, 1);

    b.now = start.addSecs(30 * 60);
    Launch(b, [&](GameHarness& game) {
        game.Start();
        // Stops at a conflict popup: a new install's first sync asks nothing.
        ReachCampaign(game, *GreedyPlayer(game, 2));
        EXPECT_EQ(StartedRuns(), first.startedRuns);
        KeepAccount();
    });
    EXPECT_EQ(AccountOf(b), alice);

    // Apart: A offline, then B later and online, whose run goes to the cloud.
    a.now = start.addSecs(60 * 60);
    a.settings["switches/Network"] = "Offline";
    Launch(a, [&](GameHarness& game) {
        game.IgnoreErrors(kStoreCannotStart);
        game.IgnoreErrors(kServerTimeUnanswered);
        game.Start();
        const auto player = GreedyPlayer(game, 3);
        ReachCampaign(game, *player);
        player->PlayRun(1);
        ReachCampaign(game, *player);
    });
    a.settings.erase("switches/Network");
    const SaveFileFigures aApart = LocalSave(a);

    b.now = start.addSecs(90 * 60);
    Launch(b, [&](GameHarness& game) {
        game.Start();
        const auto player = GreedyPlayer(game, 4);
        ReachCampaign(game, *player);
        player->PlayRun(1);
        player->PlayRun(1);
        AwaitCloudRuns(game, alice);
        ReachCampaign(game, *player);
    });
    const SaveFileFigures bApart = LocalSave(b);
    ASSERT_NE(aApart.startedRuns, bApart.startedRuns) << "The two saves cannot be told apart";
    EXPECT_EQ(CloudCopy(alice).startedRuns, bApart.startedRuns);

    a.now = start.addSecs(120 * 60);
    Launch(a, [&](GameHarness& game) {
        game.Start();
        const auto [local, remote] = AwaitConflict(game);
        EXPECT_EQ(local.adventures, QString::number(aApart.startedRuns));
        EXPECT_EQ(remote.adventures, QString::number(bApart.startedRuns));
        EXPECT_NE(local.lastPlayed, remote.lastPlayed);
        EXPECT_FALSE(local.progress.isEmpty());
        ChooseSave(game, true);
        const auto player = GreedyPlayer(game, 5);
        ReachCampaign(game, *player);
        EXPECT_EQ(StartedRuns(), bApart.startedRuns);
        EXPECT_EQ(Coins(), bApart.coins);
    });
    EXPECT_EQ(LocalSave(a).startedRuns, bApart.startedRuns);
    EXPECT_TRUE(LocalSave(a).problem.isEmpty());

    // Another account on A. Its play reaches its own cloud save only.
    a.now = start.addSecs(150 * 60);
    Launch(a, [&](GameHarness& game) {
        game.Start();
        const auto player = GreedyPlayer(game, 6);
        ReachCampaign(game, *player);
        LogOutFromSettings(game);
        Keep("alice", QString::fromLatin1(server.Object(CloudSavePath(alice)).toBase64()));
        // The platform's player changes too.
        Settings::Set("sign_in/games_identity", "bob");
        SignInFromSettings(game);
        KeepAccount();
        player->PlayRun(1);
        AwaitCloudRuns(game, AccountOfThisLaunch());
        ReachCampaign(game, *player);
    });
    a.gamesIdentity = "bob";
    UseFolder(a.name);
    const QByteArray aliceSaved = QByteArray::fromBase64(Kept("alice").toString().toLatin1());
    const QString bob = AccountOf(a);
    ASSERT_FALSE(bob.isEmpty());
    EXPECT_NE(bob, alice);
    EXPECT_EQ(server.Object(CloudSavePath(alice)), aliceSaved) << "Bob's play changed Alice's cloud save";
    EXPECT_TRUE(CloudCopy(bob).IsWhole());

    const QByteArray bobSaved = server.Object(CloudSavePath(bob));
    b.now = start.addSecs(180 * 60);
    Launch(b, [&](GameHarness& game) {
        game.Start();
        // A went on from B's save and uploaded it, so B is asked in turn; it takes the cloud's.
        game.RunUntil([&] { return IsShown(Screens::CloudSaveConflictPopup) || IsAtRest(game); }, "the start");
        if (IsShown(Screens::CloudSaveConflictPopup)) {
            AwaitConflict(game);
            ChooseSave(game, true);
        }
        const auto player = GreedyPlayer(game, 7);
        ReachCampaign(game, *player);
        player->PlayRun(1);
        AwaitCloudRuns(game, alice);
    });
    EXPECT_EQ(server.Object(CloudSavePath(bob)), bobSaved) << "Alice's play changed Bob's cloud save";
    EXPECT_NE(server.Object(CloudSavePath(alice)), aliceSaved);
    EXPECT_EQ(CloudCopy(alice).startedRuns, LocalSave(b).startedRuns);
}

using StartConflict = SyncedPair;

// A back press as the conflict popup goes, once its choice is confirmed, asks whether to quit, and the question
// outlasts the popup. Whichever save was chosen, the player who stays finds the game taking taps again, up to the
// campaign screen, with one touch blocker.
TEST_F(StartConflict, AQuitQuestionOpenedAsTheConflictClosesLeavesTheGameToTouch) {
    PreparePair();
    for (const bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "the cloud save taken" : "this device's save kept");
        Restore("pair");
        Launch(a, [&](GameHarness& game) {
            game.Start();
            AwaitConflict(game);
            game.Tap(remote ? "remoteSave/choose" : "localSave/choose");
            game.RunUntil([&] { return game.CanTap("chosenSave/choose"); }, "the confirmation");
            game.Tap("chosenSave/choose");
            Keep("asked", true);
            game.RunUntil([] { return !IsShown(Screens::CloudSaveConfirmationPopup); }, "the confirmation to close");
            ASSERT_TRUE(IsShown(Screens::CloudSaveConflictPopup));
            game.Back();
            game.RunUntil([&] { return !IsShown(Screens::CloudSaveConflictPopup); }, "the conflict popup to close");
            game.RunUntil([&] { return game.CanTap("ExitGamePopup/denyButton"); }, "the quit question to take a tap");
            game.Tap("ExitGamePopup/denyButton");
            ReachCampaign(game, *GreedyPlayer(game));
            EXPECT_EQ(Coins(), remote ? kCoinsOfB : kCoinsOfA);
            // The blocker that the conflict popup used is the game's one blocker: no second overlay lies in the
            // scene, and the touch keys that the bots read are its own.
            const QList<QQuickItem*> layers = Stage::Root()->childItems();
            EXPECT_EQ(std::ranges::count_if(layers,
                                            [](QQuickItem* layer) { return Harness::NameOf(layer) == "TouchBlocker"; }),
                      1);
            EXPECT_TRUE(Diagnostics::Read("touch_keys").isArray());
        });
        ExpectNothingLost("after the quit question");
    }
}

// The side that the player settles the conflict on is reported once the choice is confirmed.
TEST_F(StartConflict, TheChosenSideIsReported) {
    PreparePair();
    for (const auto& [remote, report] : {std::pair(false, "type=local"), std::pair(true, "type=remote")}) {
        Restore("pair");
        Launch(a, [&](GameHarness& game) {
            game.Start();
            AwaitConflict(game);
            EXPECT_THAT(SentEvents("cloudsave_conflict_resolved"), testing::IsEmpty());
            ChooseSave(game, remote);
            game.RunUntil([] { return !SentEvents("cloudsave_conflict_resolved").isEmpty(); }, "the report");
            EXPECT_THAT(SentEvents("cloudsave_conflict_resolved"), testing::ElementsAre(report));
        });
    }
}

}  // namespace
}  // namespace vellmoor
