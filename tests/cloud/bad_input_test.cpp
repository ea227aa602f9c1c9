#include "cloud/synced_pair.h"
#include "platform/async/time.h"
#include "platform/records/sql_connection.h"
#include "storage/i_persistent_data.h"
#include "support/test_store.h"

namespace vellmoor {
namespace {

using namespace CloudPlay;
using CloudSaveBadInput = SyncedPair;
using Fault = WebDavServer::Fault;

constexpr qint64 kLargestDownload = 1'000'000;

// A copy of the save grown past what a download takes, and still a sound database.
QByteArray Inflated(const QByteArray& save) {
    const QTemporaryDir scratch;
    const QString path = scratch.filePath("large.db");
    WriteWholeFile(path, save);
    {
        SqlConnection connection(path);
        connection.Execute("CREATE TABLE Ballast (Bytes BLOB)");
        connection.Execute("INSERT INTO Ballast VALUES (zeroblob(1100000))");
    }
    return ReadWholeFile(path);
}

// A's next start meets a cloud save newer than its own through a store that misbehaves. Whatever the store does, A
// plays on with its own progress, is not shown a conflict built on what it could not read, and uploads nothing over
// the cloud save that it could not check; once the store works again, A's save, now the later, goes up.
TEST_F(CloudSaveBadInput, AStoreThatFailsStallsOrHandsBackABadFileLosesNothing) {
    PreparePair();
    struct Case {
        const char* name;
        // Throws the fault; the launch is A's.
        std::function<void()> fault;
        std::map<QString, QString> settings;
    };
    const QString path = CloudSavePath(account);
    const Case cases[] = {
        {"offline", {}, {{"switches/Network", "Offline"}}},
        {"the store fails", [&] { server.SetFault(Fault::Fail, ""); }, {}},
        {"downloads fail", [&] { server.SetFault(Fault::Fail, "GET"); }, {}},
        {"the store stalls", {}, {{"switches/FileStore", "Stall"}}},
        {"a cut file", [&] { server.Substitute(path, cloudOfB.first(cloudOfB.size() / 2)); }, {}},
        {"a damaged file", [&] { server.Substitute(path, Damaged(cloudOfB)); }, {}},
        {"a file larger than a download takes", [&] { server.Substitute(path, Inflated(cloudOfB)); }, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Restore("pair");
        if (row.fault) row.fault();
        a.settings = row.settings;
        Launch(a, [&](GameHarness& game) {
            game.IgnoreErrors(
                "Remote Database|Storage|FileStore|DLC|GET .* failed|HEAD .* failed|larger than|database");
            game.IgnoreErrors(kStoreCannotStart);
            game.IgnoreErrors(kServerTimeUnanswered);
            Witness witness;
            game.Start();
            // A stalled store holds the loading for as long as the sync's time-outs.
            game.RunUntil([&] { return !Player::Screen().isEmpty() || !Player::TopPopup().isEmpty(); },
                          "the end of loading", 300);
            Keep("loading_seconds", std::round(Time::RealNow()));
            ReachCampaign(game, *GreedyPlayer(game));
            EXPECT_EQ(Coins(), kCoinsOfA);
            MakeProgress(game, kCoinsOfA + 1);
            Get<ICloudSaveService>()->UploadLocalSave(0);
            game.Advance(40);
            witness.Look();
            Keep("asked", witness.HasSeen(Screens::CloudSaveConflictPopup));
        });
        UseFolder(a.name);
        std::printf("%s: loaded in %d s\n", row.name, Kept("loading_seconds").toInt());
        EXPECT_EQ(server.Object(path), cloudOfB) << "A wrote over a cloud save that it had not read";
        EXPECT_EQ(LocalSave(a).coins, kCoinsOfA + 1);
        ExpectNothingLost(row.name);

        // A's save is now the later one, so once the store works it goes up by the rules, unasked.
        server.ClearFaults();
        server.Substitute(path, {});
        a.settings.clear();
        Launch(a, [&](GameHarness& game) {
            Witness witness;
            game.Start();
            const qsizetype uploads = Uploads(game);
            ReachCampaign(game, *GreedyPlayer(game));
            AwaitUploadAfter(game, uploads);
            EXPECT_EQ(Coins(), kCoinsOfA + 1);
            Keep("asked", witness.HasSeen(Screens::CloudSaveConflictPopup));
        });
        EXPECT_EQ(CloudCopy(account).coins, kCoinsOfA + 1);
        ExpectNothingLost(QString(row.name) + ", and the store working again");
    }
}

// The size that a download refuses is not refused to an upload: the cloud save of a grown save is sent whole, and the
// device that cannot fetch it keeps its own progress and leaves it alone.
TEST_F(CloudSaveBadInput, ASaveLargerThanADownloadTakesIsUploadedButNeverReplacesAnother) {
    PreparePair();
    Launch(b, [&](GameHarness& game) {
        game.Start();
        ReachCampaign(game, *GreedyPlayer(game));
        const qsizetype uploads = Uploads(game);
        Get<IPersistentData>()->SetValue("ballast", QString(kLargestDownload + 100'000, 'b'));
        MakeProgress(game, kCoinsOfB + 1);
        Get<ICloudSaveService>()->UploadLocalSave(0);
        AwaitUploadAfter(game, uploads);
    });
    const QByteArray large = server.Object(CloudSavePath(account));
    EXPECT_GT(large.size(), kLargestDownload);
    EXPECT_EQ(CloudCopy(account).coins, kCoinsOfB + 1);

    a.now = b.now.addSecs(60);
    Launch(a, [&](GameHarness& game) {
        game.IgnoreErrors("Remote Database|Storage|larger than");
        Witness witness;
        game.Start();
        ReachCampaign(game, *GreedyPlayer(game));
        EXPECT_EQ(Coins(), kCoinsOfA);
        MakeProgress(game, kCoinsOfA + 1);
        Get<ICloudSaveService>()->UploadLocalSave(0);
        game.Advance(40);
        Keep("asked", witness.HasSeen(Screens::CloudSaveConflictPopup));
    });
    EXPECT_EQ(server.Object(CloudSavePath(account)), large);
    ExpectNothingLost("after the large save");
}

// A conflict found at start that cannot be offered, because the network went in the meantime, stays pending: A plays
// on, and no upload goes over the cloud save until the player has chosen, even once the network is back.
TEST_F(CloudSaveBadInput, AConflictThatCannotBeOfferedKeepsEveryUploadBack) {
    PreparePair();
    Launch(a, [&](GameHarness& game) {
        game.IgnoreErrors(kStoreCannotStart);
        game.IgnoreErrors(kServerTimeUnanswered);
        Witness witness;
        game.Start();
        game.RunUntil(
            [&] {
                const auto cloudSave = GameServices::GetService<ICloudSaveService>();
                return cloudSave && cloudSave->HasPendingConflict();
            },
            "the conflict to be found");
        OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
        ReachCampaign(game, *GreedyPlayer(game));
        EXPECT_TRUE(Get<ICloudSaveService>()->HasPendingConflict());
        MakeProgress(game, kCoinsOfA + 1);
        Get<ICloudSaveService>()->UploadLocalSave(0);
        game.Advance(10);
        OutsideServices::SetMode(OutsideService::Network, ServiceMode::Working);
        MakeProgress(game, kCoinsOfA + 2);
        Get<ICloudSaveService>()->UploadLocalSave(0);
        game.Advance(30);
        Keep("asked", witness.HasSeen(Screens::CloudSaveConflictPopup));
    });
    EXPECT_EQ(server.Object(CloudSavePath(account)), cloudOfB);
    EXPECT_EQ(LocalSave(a).coins, kCoinsOfA + 2);
    ExpectNothingLost("after the pending conflict");
}

// B's save is damaged in the store, its metadata newer than A's: A's check cannot read it, and a transfer tried again
// would bring the same bytes. So A uploads nothing over it, in this run or a later one, until its player replaces it.
// A is told once, as the main menu comes, and the account row says so and offers the replacement: a second tap and
// the back key on the question change nothing, and once confirmed A's save goes up whole. A's uploads then go on.
TEST_F(CloudSaveBadInput, ADamagedCloudSaveIsToldAndReplacedWithThisDevicesOnlyWhenThePlayerSaysSo) {
    PreparePair();
    const QString path = CloudSavePath(account);
    const QByteArray damaged = Damaged(cloudOfB);
    WriteWholeFile(server.Root() + path, damaged);
    for (int launch = 0; launch < 2; ++launch) {
        Launch(a, [&](GameHarness& game) {
            StartPastTheDamagedCloudSave(game);
            EXPECT_EQ(game.Logged("The cloud save cannot be read").size(), 1);
            MakeProgress(game, kCoinsOfA + 1);
            Get<ICloudSaveService>()->UploadLocalSave(0);
            game.Advance(15);
            EXPECT_THAT(game.Logged("Finished uploading"), testing::IsEmpty());
        });
        EXPECT_EQ(server.Object(path), damaged) << "uploaded over a cloud save that could not be read";
    }

    Launch(a, [&](GameHarness& game) {
        StartPastTheDamagedCloudSave(game);
        OpenSettings(game);
        game.RunUntil([&] { return game.CanTap("replaceCloud"); }, "the replace button");
        EXPECT_TRUE(game.Find<Label>("cloudDamagedText")->Text().contains("damaged"));
        const QQuickItem* button = game.Find("replaceCloud");
        const QPointF middle = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        game.TapAt(middle);
        game.TapAt(middle);
        game.RunUntil([&] { return game.CanTap("GenericYesNoConfirmationPopup/confirmationButton"); }, "the question");
        game.Back();
        game.RunUntil([&] { return !IsShown(Screens::GenericYesNoConfirmationPopup); }, "the question to go");
        game.Advance(5);
        EXPECT_EQ(server.Object(path), damaged) << "replaced without a yes";
        EXPECT_EQ(Diagnostics::Read("popups").toArray().count(), 1) << "a second tap asked twice";

        game.RunUntil([&] { return game.CanTap("replaceCloud"); }, "the button back");
        game.Tap("replaceCloud");
        game.RunUntil([&] { return game.CanTap("GenericYesNoConfirmationPopup/confirmationButton"); }, "the question");
        game.Tap("GenericYesNoConfirmationPopup/confirmationButton");
        game.RunUntil([&] { return !MessageShown(game).isEmpty(); }, "the outcome", 120);
        EXPECT_TRUE(MessageShown(game).contains("now holds the progress of this device"))
            << MessageShown(game).toStdString();
        CloseMessage(game);
        const auto* replace = game.Find("replaceCloud");
        EXPECT_TRUE(replace == nullptr || !replace->isVisible());
    });
    EXPECT_EQ(CloudCopy(account).coins, kCoinsOfA + 1);

    Launch(a, [&](GameHarness& game) {
        game.Start();
        ReachCampaign(game, *GreedyPlayer(game));
        EXPECT_THAT(game.Logged("The cloud save cannot be read"), testing::IsEmpty());
        const qsizetype uploads = Uploads(game);
        MakeProgress(game, kCoinsOfA + 2);
        Get<ICloudSaveService>()->UploadLocalSave(0);
        AwaitUploadAfter(game, uploads);
    });
    EXPECT_EQ(CloudCopy(account).coins, kCoinsOfA + 2);
    ExpectNothingLost("after the replacement");
}

// The store answers A's check only after loading has stopped waiting for it. The conflict that it finds is offered as
// start-up would have, once the game is at rest and not under the settings that the player had opened meanwhile: A's
// save kept goes up; B's taken starts the game again on it.
TEST_F(CloudSaveBadInput, AConflictFoundAfterLoadingIsOfferedOnceTheGameIsAtRest) {
    PreparePair();
    for (const bool takesTheCloudSave : {false, true}) {
        SCOPED_TRACE(takesTheCloudSave ? "B's save taken" : "A's save kept");
        Restore("pair");
        a.settings = {{"switches/FileStore", "Stall"}};
        Launch(a, [&](GameHarness& game) {
            game.IgnoreErrors("Authentication|Remote Database|Storage|DLC|FileStore");
            game.Start();
            game.RunUntil([&] { return IsAtRest(game); }, "the main menu", 300);
            ASSERT_FALSE(game.Logged("the store has not answered").isEmpty());
            OpenSettings(game);
            OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Working);
            game.RunUntil([] { return Get<ICloudSaveService>()->HasPendingConflict(); }, "the late answer", 120);
            game.Advance(3);
            EXPECT_FALSE(IsShown(Screens::CloudSaveConflictPopup)) << "offered over the settings";
            game.Back();
            AwaitConflict(game);
            Keep("asked", true);
            ChooseSave(game, takesTheCloudSave);
            if (takesTheCloudSave) {
                game.RunUntil([] { return Player::Screen() == Screens::CloudSaveExitGamePopup; }, "the restart");
                return;
            }
            game.RunUntil([&] { return IsAtRest(game); }, "the main menu again");
            AwaitLogged(game, "Finished uploading 'CloudDatabase'");
        });
        EXPECT_EQ(LocalSave(a).coins, takesTheCloudSave ? kCoinsOfB : kCoinsOfA);
        EXPECT_EQ(CloudCopy(account).coins, takesTheCloudSave ? kCoinsOfB : kCoinsOfA);
        ExpectNothingLost("after the late conflict");
    }
}

// A new install whose sign-in fails after the games identity has answered stays as it is, and tells the player; when
// it signs in later its save is no longer new, so the cloud save is offered rather than taken.
TEST_F(CloudSaveBadInput, ASignInThatFailsMidwayChangesNothingAndALaterOneAsks) {
    PreparePair();
    Install c{.name = "c", .gamesIdentity = "alice", .now = a.now};
    Launch(c, [&](GameHarness& game) {
        game.IgnoreErrors("Authentication|SignIn|sign-in|Credential");
        game.Start();
        AwaitLogged(game, "Trying to login with provider");
        OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Failure);
        ReachCampaign(game, *GreedyPlayer(game));
        EXPECT_FALSE(Get<ICloudSaveService>()->IsLoggedIn());
        EXPECT_NE(Coins(), kCoinsOfB);
        OutsideServices::SetMode(OutsideService::SignIn, ServiceMode::Working);
        MakeProgress(game, 3333);
        Get<ICloudSaveService>()->UploadLocalSave(0);
        game.Advance(20);
    });
    EXPECT_EQ(server.Object(CloudSavePath(account)), cloudOfB);
    EXPECT_EQ(ReadSave(folder.filePath("c/CloudData.db")).coins, 3333);

    Launch(c, [&](GameHarness& game) {
        game.Start();
        AwaitConflict(game);
        ChooseSave(game, false);
        ReachCampaign(game, *GreedyPlayer(game));
        EXPECT_EQ(Coins(), 3333);
    });
    EXPECT_TRUE(ReadSave(folder.filePath("c/CloudData.db")).IsWhole());
}

// The account registry lives in the store, so on a new install a stalled store stalls the sign-in too: the loading
// still ends, and the player plays on the device's own save, signed in or not.
TEST_F(CloudSaveBadInput, ANewInstallOnAStalledStoreStillLoads) {
    PreparePair();
    Install c{.name = "c", .gamesIdentity = "alice", .settings = {{"switches/FileStore", "Stall"}}, .now = a.now};
    Launch(c, [&](GameHarness& game) {
        game.IgnoreErrors("Authentication|Remote Database|Storage|DLC|FileStore|anonymous sign-in met an error");
        game.Start();
        game.RunUntil([&] { return !Player::Screen().isEmpty() || !Player::TopPopup().isEmpty(); },
                      "the end of loading", 300);
        ReachCampaign(game, *GreedyPlayer(game));
        EXPECT_NE(Coins(), kCoinsOfB);
    });
    EXPECT_EQ(server.Object(CloudSavePath(account)), cloudOfB);
    EXPECT_TRUE(ReadSave(folder.filePath("c/CloudData.db")).problem.isEmpty());
}

// After a logout, a sign-in to another account whose cloud save cannot be read: nothing is uploaded under it, and the
// first account's cloud save is left as it was.
TEST_F(CloudSaveBadInput, ALogoutAndASignInToAnotherAccountThatCannotSyncUploadsNothing) {
    PreparePair();
    const QString path = CloudSavePath(account);
    Launch(a, [&](GameHarness& game) {
        game.IgnoreErrors("Remote Database|Storage|GET .* failed|HEAD .* failed");
        game.Start();
        AwaitConflict(game);
        Keep("asked", true);
        ChooseSave(game, false);
        ReachCampaign(game, *GreedyPlayer(game));
        game.RunUntil([&] { return game.Step(30), CloudCopy(account).coins == kCoinsOfA; }, "the local save to go up");
        Keep("alice", server.Object(path).toBase64().constData());

        LogOutFromSettings(game);
        Settings::Set("sign_in/games_identity", "carol");
        server.SetFault(Fault::FailSaves, "HEAD");
        server.SetFault(Fault::FailSaves, "GET");
        SignInFromSettings(game);
        KeepAccount();
        MakeProgress(game, kCoinsOfA + 5);
        Get<ICloudSaveService>()->UploadLocalSave(0);
        game.Advance(30);
    });
    const QString carol = AccountOf(a);
    EXPECT_NE(carol, account);
    UseFolder(a.name);
    EXPECT_EQ(server.Object(path), QByteArray::fromBase64(Kept("alice").toString().toLatin1()));
    EXPECT_TRUE(server.Object(CloudSavePath(carol)).isNull()) << "An upload went out before a sync under the account";
    EXPECT_EQ(LocalSave(a).coins, kCoinsOfA + 5);
}

// The account registry and the cloud saves share one store, yet a sign-in reaches only its own account's save: a
// device signed in as another player neither reads Alice's save nor writes over it, and the device's credential is
// kept where only its user can read it.
TEST_F(CloudSaveBadInput, OneAccountsCloudSaveIsOutOfReachOfAnothersSignIn) {
    PreparePair();
    Install mallory{.name = "m", .gamesIdentity = "mallory", .now = a.now};
    Launch(mallory, [&](GameHarness& game) {
        game.Start();
        ReachCampaign(game, *GreedyPlayer(game));
        EXPECT_TRUE(Get<ICloudSaveService>()->IsLoggedIn());
        EXPECT_NE(Coins(), kCoinsOfB);
        const qsizetype uploads = Uploads(game);
        MakeProgress(game, 6666);
        Get<ICloudSaveService>()->UploadLocalSave(0);
        AwaitUploadAfter(game, uploads);
        EXPECT_THAT(game.Logged(account), testing::IsEmpty()) << "Alice's account was named on Mallory's device";
        KeepAccount();
    });
    const QString other = AccountOf(mallory);
    EXPECT_NE(other, account);
    EXPECT_EQ(server.Object(CloudSavePath(account)), cloudOfB);
    EXPECT_EQ(CloudCopy(other).coins, 6666);
    const QFileInfo session(folder.filePath("m/sign-in.json"));
    ASSERT_TRUE(session.exists());
    EXPECT_EQ(session.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFile::Permissions());
    const QString token = QJsonDocument::fromJson(ReadWholeFile(session.filePath())).object().value("token").toString();
    ASSERT_FALSE(token.isEmpty());
    EXPECT_FALSE(ReadWholeFile(folder.filePath("m/vellmoor.log")).contains(token.toUtf8())) << "The token was logged";
}

}  // namespace
}  // namespace vellmoor
