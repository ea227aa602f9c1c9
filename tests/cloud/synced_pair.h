#pragma once

#include "cloud/cloud_play.h"
#include "economy/i_credits.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "platform/system/files.h"
#include "run/i_progression_manager.h"
#include "storage/i_cloud_save_service.h"

namespace vellmoor {

inline double Coins() {
    return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
}

inline int StartedRuns() {
    return Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).StartedRuns;
}

// Progress that a player has made, in a few strokes: coins to a figure of its own, and one more run begun.
inline void MakeProgress(GameHarness& game, double coins) {
    Get<ICredits>()->SetCredits(EnumName(Credits::SoftCurrency), coins, "test");
    const auto progression = Get<IProgressionManager>();
    ++progression->GetRunProgression(CombatModeType::Standard).StartedRuns;
    game.Await(progression->UpdateProgressionDaoFromCache(CombatModeType::Standard));
}

// Two devices on one account, A behind: A played and uploaded first, B took that progress at its first sync, played
// on and uploaded, all half an hour later by the shared clock. So A's next start finds a newer cloud save than its own,
// which it may replace only once the player says so. Kept as the snapshot "pair".
class SyncedPair : public TwoDevices {
protected:
    static constexpr double kCoinsOfA = 1111;
    static constexpr double kCoinsOfB = 2222;

    void PreparePair(const QString& identity = "alice") {
        a.gamesIdentity = b.gamesIdentity = identity;
        const QDateTime start = options.now;
        a.now = start;
        Launch(a, [&](GameHarness& game) {
            game.Start();
            CloudPlay::ReachCampaign(game, *CloudPlay::GreedyPlayer(game));
            ASSERT_TRUE(Get<ICloudSaveService>()->IsLoggedIn()) << "The games identity signs in by itself at start";
            const qsizetype uploads = CloudPlay::Uploads(game);
            MakeProgress(game, kCoinsOfA);
            Get<ICloudSaveService>()->UploadLocalSave(0);
            CloudPlay::AwaitUploadAfter(game, uploads);
            KeepAccount();
        });
        account = AccountOf(a);
        b.now = start.addSecs(30 * 60);
        Launch(b, [&](GameHarness& game) {
            game.Start();
            CloudPlay::ReachCampaign(game, *CloudPlay::GreedyPlayer(game));
            EXPECT_EQ(Coins(), kCoinsOfA) << "B did not take A's progress";
            const qsizetype uploads = CloudPlay::Uploads(game);
            MakeProgress(game, kCoinsOfB);
            Get<ICloudSaveService>()->UploadLocalSave(0);
            CloudPlay::AwaitUploadAfter(game, uploads);
        });
        cloudOfB = server.Object(CloudSavePath(account));
        ASSERT_TRUE(CloudCopy(account).IsWhole());
        ASSERT_EQ(CloudCopy(account).coins, kCoinsOfB);
        ASSERT_EQ(LocalSave(a).coins, kCoinsOfA);
        a.now = b.now = start.addSecs(60 * 60);
        Snapshot("pair");
    }

    // What every case owes: both saves on the devices sound, the cloud save sound, and A's progress replaced by B's
    // only where A's player was asked (kept as "asked" by the launch).
    void ExpectNothingLost(const QString& when) {
        SCOPED_TRACE(when.toStdString());
        for (const Install* device : {&a, &b}) {
            const SaveFileFigures local = LocalSave(*device);
            EXPECT_TRUE(local.IsWhole()) << device->name.toStdString() << ": " << local.problem.toStdString();
        }
        const SaveFileFigures cloud = CloudCopy(account);
        EXPECT_TRUE(cloud.IsWhole()) << cloud.problem.toStdString();
        const QString metadataGuid = server.ObjectMetadata(CloudSavePath(account)).value("guid");
        // An upload cut short leaves no metadata, which makes the next sync download the file to see what it holds.
        EXPECT_TRUE(metadataGuid.isEmpty() || metadataGuid == cloud.guid)
            << "The cloud file's metadata names a save it does not hold";
        if (LocalSave(a).coins == kCoinsOfB) {
            UseFolder(a.name);
            EXPECT_TRUE(WasKept("asked") && Kept("asked").toBool()) << "B's save replaced A's unasked";
        }
    }

    QString account;
    // The cloud save as B left it.
    QByteArray cloudOfB;
};

}  // namespace vellmoor
