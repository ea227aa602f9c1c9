#include <QRegularExpression>
#include <csignal>
#include <random>

#include "cloud/synced_pair.h"

namespace vellmoor {
namespace {

using namespace CloudPlay;
using CloudSaveKills = SyncedPair;
using Fault = WebDavServer::Fault;

// Where a sync can be cut short.
enum class Transfer { Download, Overwrite, Upload };

constexpr const char* kDownloadStarted = " Downloading at ";
constexpr const char* kDownloadEnded = "Finished downloading 'CloudDatabase'";
constexpr const char* kUploadStarted = "Uploading database CloudDatabase";
constexpr const char* kUploadEnded = "Finished uploading 'CloudDatabase'";

// Plays up to the moment from which a kill is counted: A's download of B's save begun, A's choice of B's save
// confirmed, or B's upload of more progress begun.
void PlayUpTo(GameHarness& game, Transfer transfer) {
    switch (transfer) {
        case Transfer::Download:
            game.Start();
            AwaitLogged(game, kDownloadStarted);
            return;
        case Transfer::Overwrite:
            game.Start();
            AwaitConflict(game);
            game.Tap("remoteSave/choose");
            game.RunUntil([&] { return game.CanTap("chosenSave/choose"); }, "the confirmation");
            game.Tap("chosenSave/choose");
            return;
        case Transfer::Upload:
            game.Start();
            ReachCampaign(game, *GreedyPlayer(game));
            MakeProgress(game, 2223);
            {
                // The sync spaces its uploads, so this one may wait a few seconds before it begins.
                const qsizetype before = game.Logged(kUploadStarted).size();
                Get<ICloudSaveService>()->UploadLocalSave(0);
                AwaitLogged(game, kUploadStarted, before + 1);
            }
            return;
    }
}

// The game is killed on random frames of the transfers of a sync: A's download of B's newer save at start (sent
// slowly, so that it spans many frames), the rewrite of A's save after its player takes B's, and B's upload after
// more play. After each kill both saves and the cloud file are whole, the cloud file is B's old save or its new one,
// and the killed device starts again on one of its two saves, offering the choice again where it had not been made.
// CLOUD_KILLS sets the number of kills (the long trial runs 100).
TEST_F(CloudSaveKills, AKillAtAnyFrameOfATransferLosesNothing) {
    const int kills = qEnvironmentVariableIsSet("CLOUD_KILLS") ? qEnvironmentVariableIntValue("CLOUD_KILLS") : 9;
    PreparePair();
    std::mt19937 random(static_cast<quint32>(qEnvironmentVariableIntValue("CLOUD_KILLS_SEED") + 1));

    // How many frames each transfer takes, from an unkilled run of each.
    std::map<Transfer, int> span;
    for (const Transfer transfer : {Transfer::Download, Transfer::Overwrite, Transfer::Upload}) {
        Restore("pair");
        if (transfer == Transfer::Download) server.SetFault(Fault::Slow, "GET");
        Install& device = transfer == Transfer::Upload ? b : a;
        Launch(device, [&](GameHarness& game) {
            PlayUpTo(game, transfer);
            int frames = 0;
            if (transfer == Transfer::Overwrite) {
                for (; !IsAtRest(game); ++frames) game.Step();
                Keep("asked", true);
            } else {
                const char* ended = transfer == Transfer::Download ? kDownloadEnded : kUploadEnded;
                for (const qsizetype before = game.Logged(ended).size(); game.Logged(ended).size() == before; ++frames)
                    game.Step();
            }
            Keep("frames", frames);
        });
        UseFolder(device.name);
        span[transfer] = Kept("frames").toInt();
        ASSERT_GT(span[transfer], 0);
    }

    int cut[3] = {}, killed[3] = {}, checked = 0, lost = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const auto transfer = static_cast<Transfer>(kill % 3);
        const int frames = std::uniform_int_distribution(0, span[transfer] + 5)(random);
        SCOPED_TRACE(
            QString("kill %1: %2 frames into transfer %3").arg(kill).arg(frames).arg(int(transfer)).toStdString());
        Restore("pair");
        if (transfer == Transfer::Download) server.SetFault(Fault::Slow, "GET");
        Install& victim = transfer == Transfer::Upload ? b : a;
        const int code = ExitCodeOfLaunch(victim, [&](GameHarness& game) {
            game.IgnoreErrors(".");
            PlayUpTo(game, transfer);
            Keep("asked", transfer == Transfer::Overwrite);
            game.Step(frames);
            // Cut: begun and not ended when the kill comes.
            const auto inFlight = [&](const char* started, const char* ended) {
                return game.Logged(started).size() > game.Logged(ended).size();
            };
            Keep("cut", transfer == Transfer::Download ? inFlight(kDownloadStarted, kDownloadEnded)
                        : transfer == Transfer::Upload ? inFlight(kUploadStarted, kUploadEnded)
                                                       : !IsAtRest(game));
            raise(SIGKILL);
        });
        ASSERT_EQ(code, 128 + SIGKILL) << "The game was not killed";
        server.ClearFaults();
        ++killed[int(transfer)];
        UseFolder(victim.name);
        cut[int(transfer)] += Kept("cut").toBool();

        const double before = transfer == Transfer::Upload ? kCoinsOfB : kCoinsOfA;
        const double after = transfer == Transfer::Upload ? 2223 : kCoinsOfB;
        const SaveFileFigures local = LocalSave(victim);
        const SaveFileFigures cloud = CloudCopy(account);
        checked += 2;
        EXPECT_TRUE(local.IsWhole()) << local.problem.toStdString();
        EXPECT_TRUE(cloud.IsWhole()) << cloud.problem.toStdString();
        EXPECT_TRUE(local.coins == before || local.coins == after) << local.coins;
        EXPECT_TRUE(cloud.coins == kCoinsOfB || cloud.coins == 2223) << cloud.coins;
        ExpectNothingLost("after the kill");

        // The next start goes on from one of the two saves; the choice not made before is offered again.
        Launch(victim, [&](GameHarness& game) {
            Witness witness;
            game.Start();
            game.RunUntil(
                [&] {
                    witness.Look();
                    return IsShown(Screens::CloudSaveConflictPopup) || IsAtRest(game);
                },
                "the main menu or the choice");
            if (IsShown(Screens::CloudSaveConflictPopup)) {
                EXPECT_NE(transfer, Transfer::Upload) << "B was asked about its own save";
                AwaitConflict(game);
                Keep("asked", true);
                ChooseSave(game, true);
            }
            ReachCampaign(game, *GreedyPlayer(game));
            Keep("coins", Coins());
        });
        const double coins = Kept("coins").toDouble();
        checked += 1;
        // A, asked again where the kill came before the choice was carried out, ends with B's save.
        const bool isWhole = LocalSave(victim).IsWhole() &&
                             (transfer == Transfer::Upload ? coins == before || coins == after : coins == after);
        lost += !isWhole;
        EXPECT_TRUE(isWhole) << coins;
        ExpectNothingLost("after the restart");
    }
    RecordProperty("kills", kills);
    RecordProperty("downloads_cut", cut[0]);
    RecordProperty("rewrites_cut", cut[1]);
    RecordProperty("uploads_cut", cut[2]);
    std::printf(
        "Cloud kills: %d (download %d, %d cut; rewrite %d, %d cut; upload %d, %d cut); %d saves checked, "
        "%d lost; spans %d/%d/%d frames\n",
        kills, killed[0], cut[0], killed[1], cut[1], killed[2], cut[2], checked, lost, span[Transfer::Download],
        span[Transfer::Overwrite], span[Transfer::Upload]);
    EXPECT_EQ(lost, 0);
}

// A's player replaces B's save, damaged in the store, with A's own, and the game is killed at a random frame from the
// yes to the word that it went. The cloud file is then the damaged one or A's save whole, A's own save is as it was,
// and the next start tells of the damage again where the replacement had not gone through, and is silent where it had.
TEST_F(CloudSaveKills, AKillAtAnyFrameOfReplacingADamagedCloudSaveLosesNothing) {
    const int kills = qEnvironmentVariableIsSet("CLOUD_KILLS") ? qEnvironmentVariableIntValue("CLOUD_KILLS") : 4;
    PreparePair();
    const QString path = CloudSavePath(account);
    const QByteArray damaged = Damaged(cloudOfB);
    WriteWholeFile(server.Root() + path, damaged);
    Snapshot("damaged");
    const auto sayYes = [](GameHarness& game) {
        StartPastTheDamagedCloudSave(game);
        OpenSettings(game);
        game.Tap("replaceCloud");
        game.RunUntil([&] { return game.CanTap("GenericYesNoConfirmationPopup/confirmationButton"); }, "the question");
        game.Tap("GenericYesNoConfirmationPopup/confirmationButton");
    };

    Launch(a, [&](GameHarness& game) {
        sayYes(game);
        int frames = 0;
        for (; MessageShown(game).isEmpty(); ++frames) game.Step();
        Keep("frames", frames);
    });
    UseFolder(a.name);
    const int span = Kept("frames").toInt();
    ASSERT_GT(span, 0);

    std::mt19937 random(static_cast<quint32>(qEnvironmentVariableIntValue("CLOUD_KILLS_SEED") + 7));
    int replaced = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const int frames = std::uniform_int_distribution(0, span + 5)(random);
        SCOPED_TRACE(QString("kill %1: %2 frames after the yes").arg(kill).arg(frames).toStdString());
        Restore("damaged");
        KillAfter(a, frames, sayYes);
        const SaveFileFigures local = LocalSave(a);
        EXPECT_TRUE(local.IsWhole()) << local.problem.toStdString();
        EXPECT_EQ(local.coins, kCoinsOfA);
        const bool isReplaced = server.Object(path) != damaged;
        replaced += isReplaced;
        if (isReplaced) {
            ExpectNothingLost("after the kill");
            EXPECT_EQ(CloudCopy(account).coins, kCoinsOfA);
        }

        Launch(a, [&](GameHarness& game) {
            game.IgnoreErrors("Remote Database|Storage");
            game.Start();
            bool isTold = false;
            game.RunUntil(
                [&] {
                    isTold = isTold || IsDamageTold(game);
                    return isTold || IsAtRest(game);
                },
                "the main menu or the word of the damage", 300);
            if (!isTold) game.Advance(5);
            EXPECT_EQ(isTold || IsDamageTold(game), !isReplaced);
        });
    }
    std::printf("Replacements killed: %d, %d of them after the save had gone up; %d frames\n", kills, replaced, span);
}

// A's upload is cut short after the store has taken its save and before the metadata beside it, as a kill between
// the two leaves it. The cloud then holds A's progress; were the metadata still that of B's save, B would take the
// cloud file for its own, skip the download, and upload its older save over A's progress without a word.
TEST_F(CloudSaveKills, ASaveStoredWithoutItsMetadataIsLookedAtByTheOtherDevice) {
    PreparePair();
    Launch(a, [&](GameHarness& game) {
        game.IgnoreErrors("CloudDatabase");
        game.Start();
        AwaitConflict(game);
        ChooseSave(game, true);
        ReachCampaign(game, *GreedyPlayer(game));
        MakeProgress(game, 3333);
        server.SetFault(Fault::FailMetadata, "PUT");
        Get<ICloudSaveService>()->UploadLocalSave(0);
        AwaitLogged(game, "File upload failed");
        Keep("asked", true);
    });
    server.ClearFaults();
    ASSERT_EQ(CloudCopy(account).coins, 3333);

    Launch(b, [&](GameHarness& game) {
        game.Start();
        game.RunUntil([&] { return IsShown(Screens::CloudSaveConflictPopup) || IsAtRest(game); },
                      "the main menu or the choice");
        if (IsShown(Screens::CloudSaveConflictPopup)) {
            AwaitConflict(game);
            ChooseSave(game, true);
        }
        ReachCampaign(game, *GreedyPlayer(game));
        Keep("coins", Coins());
    });
    UseFolder(b.name);
    EXPECT_EQ(Kept("coins").toDouble(), 3333) << "B went on from its own older save";
    EXPECT_EQ(CloudCopy(account).coins, 3333) << "B's older save replaced A's progress in the cloud";
    ExpectNothingLost("after B's start");
}

// Where a turn on one device is cut short.
enum class Moment { Start, Choice, Upload };

// One player, two devices, one account, in turn: A plays and syncs, B starts, takes A's save, plays and syncs, A starts
// again and takes B's, and so on, each turn's game killed once at a random frame of its start, of the rewrite after
// the player takes the other device's save, or of its upload, and started again. After every kill both saves and the
// cloud file are whole and the cloud file holds the last turn or this one; after every turn the device and the cloud
// hold exactly the turns played: a turn's coins, and one run begun for each, never one missing nor one twice.
// TWO_DEVICE_TRIALS sets the number of trials of four turns (the long trial runs 20).
TEST_F(CloudSaveKills, TwoDevicesPlayingInTurnKeepEveryTurnOnce) {
    const int trials =
        qEnvironmentVariableIsSet("TWO_DEVICE_TRIALS") ? qEnvironmentVariableIntValue("TWO_DEVICE_TRIALS") : 1;
    constexpr int kTurns = 4;
    PreparePair();
    std::mt19937 random(static_cast<quint32>(qEnvironmentVariableIntValue("TWO_DEVICE_TRIALS_SEED") + 1));
    const int firstRuns = CloudCopy(account).startedRuns;

    // Starts the game and settles what it finds: the other device's newer save, taken when the player is asked.
    const auto beginTurn = [&](GameHarness& game) {
        bool asked = false;
        game.Start();
        game.RunUntil([&] { return IsShown(Screens::CloudSaveConflictPopup) || IsAtRest(game); },
                      "the main menu or the choice");
        if (IsShown(Screens::CloudSaveConflictPopup)) {
            // The player keeps the save with more adventures, the other device's where they are as many.
            const auto [local, remote] = AwaitConflict(game);
            const auto count = [](const QString& text) {
                return QString(text).remove(QRegularExpression("\\D")).toInt();
            };
            ChooseSave(game, count(remote.adventures) >= count(local.adventures));
            asked = true;
        }
        ReachCampaign(game, *GreedyPlayer(game));
        return asked;
    };
    const auto upload = [&](GameHarness& game) {
        const qsizetype uploads = Uploads(game);
        Get<ICloudSaveService>()->UploadLocalSave(0);
        AwaitUploadAfter(game, uploads);
    };

    int kills[3] = {}, turnsPlayed = 0, asked = 0, lost = 0, doubled = 0;
    for (int trial = 0; trial < trials; ++trial) {
        Restore("pair");
        a.now = b.now = a.now.addSecs(24 * 60 * 60);
        double coins = kCoinsOfB;
        int runs = firstRuns;
        for (int turn = 0; turn < kTurns; ++turn) {
            Install& device = turn % 2 == 0 ? a : b;
            a.now = b.now = a.now.addSecs(30 * 60);
            const double next = coins + 100 * (turn + 1);
            const auto moment = static_cast<Moment>(std::uniform_int_distribution(0, 2)(random));
            const int frames = std::uniform_int_distribution(0, moment == Moment::Upload ? 12 : 150)(random);
            SCOPED_TRACE(QString("trial %1, turn %2 on %3: killed %4 frames after moment %5")
                             .arg(trial)
                             .arg(turn)
                             .arg(device.name)
                             .arg(frames)
                             .arg(int(moment))
                             .toStdString());
            const int code = ExitCodeOfLaunch(device, [&](GameHarness& game) {
                game.IgnoreErrors(".");
                switch (moment) {
                    case Moment::Start:
                        game.Start();
                        break;
                    case Moment::Choice:
                        // Where the player is not asked, the kill comes on the campaign screen.
                        game.Start();
                        game.RunUntil([&] { return IsShown(Screens::CloudSaveConflictPopup) || IsAtRest(game); },
                                      "the main menu or the choice");
                        if (IsShown(Screens::CloudSaveConflictPopup)) {
                            AwaitConflict(game);
                            game.Tap("remoteSave/choose");
                            game.RunUntil([&] { return game.CanTap("chosenSave/choose"); }, "the confirmation");
                            game.Tap("chosenSave/choose");
                        }
                        break;
                    case Moment::Upload: {
                        beginTurn(game);
                        MakeProgress(game, next);
                        const qsizetype before = game.Logged("Uploading database CloudDatabase").size();
                        Get<ICloudSaveService>()->UploadLocalSave(0);
                        AwaitLogged(game, "Uploading database CloudDatabase", before + 1);
                        break;
                    }
                }
                game.Step(frames);
                raise(SIGKILL);
            });
            ASSERT_EQ(code, 128 + SIGKILL) << "The game was not killed";
            ++kills[int(moment)];
            const SaveFileFigures killedLocal = LocalSave(device);
            const SaveFileFigures killedCloud = CloudCopy(account);
            EXPECT_TRUE(killedLocal.IsWhole()) << killedLocal.problem.toStdString();
            EXPECT_TRUE(killedCloud.IsWhole()) << killedCloud.problem.toStdString();
            EXPECT_TRUE(killedCloud.coins == coins || killedCloud.coins == next) << killedCloud.coins;

            // Started again, the device goes on from the last turn, or from this one where the kill came after its
            // progress was kept; only then is the turn played.
            Launch(device, [&](GameHarness& game) {
                Keep("asked", beginTurn(game));
                Keep("found_coins", Coins());
                Keep("found_runs", StartedRuns());
                // A turn whose progress was kept before the kill is only uploaded.
                const bool isKept = Coins() == next;
                if (!isKept) MakeProgress(game, next);
                if (!isKept || killedCloud.coins != next) upload(game);
            });
            UseFolder(device.name);
            const double found = Kept("found_coins").toDouble();
            const int foundRuns = Kept("found_runs").toInt();
            asked += Kept("asked").toBool();
            const bool isLost = found != coins && found != next;
            const bool isDoubled = foundRuns != (found == next ? runs + 1 : runs);
            lost += isLost;
            doubled += isDoubled;
            EXPECT_FALSE(isLost) << "found " << found << " coins, not " << coins << " or " << next;
            EXPECT_FALSE(isDoubled) << "found " << foundRuns << " runs begun with " << found << " coins";
            coins = next;
            ++runs;
            ++turnsPlayed;
            const SaveFileFigures local = LocalSave(device);
            const SaveFileFigures cloud = CloudCopy(account);
            EXPECT_TRUE(local.IsWhole() && cloud.IsWhole())
                << local.problem.toStdString() << cloud.problem.toStdString();
            EXPECT_EQ(cloud.coins, coins);
            EXPECT_EQ(cloud.startedRuns, runs) << "a turn lost or counted twice in the cloud";
            EXPECT_EQ(local.startedRuns, runs) << "a turn lost or counted twice on " << device.name.toStdString();
        }
    }
    std::printf(
        "Two-device trials: %d, %d turns (%d asked which save to keep), %d kills (start %d, choice %d, upload %d); "
        "%d turns lost, %d doubled\n",
        trials, turnsPlayed, asked, kills[0] + kills[1] + kills[2], kills[0], kills[1], kills[2], lost, doubled);
    EXPECT_EQ(lost + doubled, 0);
}

}  // namespace
}  // namespace vellmoor
