#include <QFile>

#include "analytics/i_analytics.h"
#include "cloud/cloudsave/cloud_save_service.h"
#include "cloud/cloudsave/ui/cloud_save_ui_manager.h"
#include "cloud/i_authentication_service.h"
#include "cloud/i_remote_database_service.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/i_internet_connection.h"
#include "economy/i_credits.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "platform/assets/archive_format.h"
#include "platform/records/sql_connection.h"
#include "platform/services/file_store.h"
#include "platform/services/outside_services.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/text/label.h"
#include "storage/database_with_metadata.h"
#include "storage/i_database_service.h"
#include "support/game_test.h"
#include "support/sent_events.h"
#include "support/test_store.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using CloudSave = GameTest;

QString CloudPath() {
    return "/user/" + Get<IAuthenticationService>()->LoggedUser().Id() + "/CloudDatabase";
}

constexpr auto kNoCloudSave = "no cloud save";

// The id under which the save stands in the file store under the player's account: that of the local save when its
// upload began.
QString CloudSaveId(Harness& game) {
    if (!game.Await(FileStore::Exists(CloudPath()))) return kNoCloudSave;
    return game.Await(FileStore::GetMetadata(CloudPath())).value("guid");
}

// Steps until an upload has replaced the cloud save `before`.
void AwaitUpload(Harness& game, const QString& before) {
    for (int waited = 0; CloudSaveId(game) == before; waited += 10) {
        if (waited > 30 * 60) throw Error("Nothing was uploaded in 30 s");
        game.Step(10);
    }
}

void SetCoins(double coins) {
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, coins, "test");
}

double Coins() {
    return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency);
}

// Whether the start has come to ask which save to keep.
bool IsConflictOffered() {
    const auto flow = GameServices::GetService<IScreenFlowController>();
    return flow && flow->IsPopupOpen(Screens::CloudSaveConflictPopup);
}

// Each device is a data folder of its own; all of them share one file store, so one games identity reaches one
// account and one cloud save from each of them.
class CloudSaveDevices : public RestartTest {
protected:
    void OnDevice(const QTemporaryDir& device, const std::function<void(GameHarness&)>& play) {
        QFile settings(device.path() + "/settings.ini");
        EXPECT_TRUE(settings.open(QFile::WriteOnly | QFile::Truncate));
        settings.write(QString("[hosts]\nfile_store=%1\n").arg(store.path()).toUtf8());
        settings.close();
        options.dataFolder = device.path();
        Launch([&](GameHarness& game) {
            // The store serves the game's downloads too.
            const QString shipped = Application::ShippedFolder() + '/' + ArchiveFormat::kStoreFolder + "/vellmoor";
            if (!QFileInfo::exists(store.filePath("vellmoor"))) QFile::link(shipped, store.filePath("vellmoor"));
            play(game);
        });
    }

    // Device A starts, earns `coins` and uploads its save.
    void UploadFromDeviceA(int coins) {
        OnDevice(deviceA, [coins](GameHarness& game) {
            game.Boot();
            const QString before = CloudSaveId(game);
            SetCoins(coins);
            Get<ICloudSaveService>()->UploadLocalSave(0);
            AwaitUpload(game, before);
        });
    }

    QTemporaryDir deviceA;
    QTemporaryDir deviceB;
    QTemporaryDir store;
};

TEST_F(CloudSave, SignsInByItselfKeepsTheIdAndUploadsAfterAChange) {
    Boot();
    const auto cloud = Get<ICloudSaveService>();
    ASSERT_TRUE(cloud->IsLoggedIn());
    EXPECT_FALSE(cloud->HasPendingConflict());
    const QString id = Get<IAuthenticationService>()->LoggedUser().Id();
    EXPECT_EQ(Preferences::GetString("user-id"), id);
    // The first check found no cloud save, so the local one was kept and sent.
    const QString uploaded = CloudSaveId(*this);
    EXPECT_NE(uploaded, kNoCloudSave);

    SetCoins(4321);
    cloud->UploadLocalSave(4);
    Advance(2);
    EXPECT_EQ(CloudSaveId(*this), uploaded) << "uploaded before its delay";
    AwaitUpload(*this, uploaded);
}

TEST_F(CloudSaveDevices, ANewInstallPlaysOnWithTheCloudProgressFromItsFirstStart) {
    UploadFromDeviceA(777);
    options.now = options.now.addSecs(3600);
    OnDevice(deviceB, [](GameHarness& game) {
        game.Boot();
        EXPECT_FALSE(Get<ICloudSaveService>()->HasPendingConflict());
        EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::CloudSaveConflictPopup));
        // The wallet is made after the conflict step, so it reads the save that came from the cloud.
        EXPECT_EQ(Coins(), 777);
    });
}

// A newer game wrote the cloud save: taken, it would lose what that game keeps in it, and uploaded over, so would the
// cloud. The new install plays on its own save, uploads nothing, and tells the player once to update.
TEST_F(CloudSaveDevices, ACloudSaveOfANewerGameIsNeitherTakenNorUploadedOver) {
    UploadFromDeviceA(777);
    const QStringList accounts = QDir(store.filePath("user")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(accounts.size(), 1);
    const QString cloudFile = store.filePath("user/" + accounts.at(0) + "/CloudDatabase");
    SqlConnection(cloudFile).Execute("UPDATE DataMigrationDao SET Version = '99.0.0' WHERE Package = 'Application'");
    const QByteArray stored = ReadWholeFile(cloudFile);
    options.now = options.now.addSecs(3600);
    OnDevice(deviceB, [&](GameHarness& game) {
        game.Boot();
        EXPECT_NE(Coins(), 777);
        EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::CloudSaveConflictPopup));
        game.Await(MainMenuGraphics::Open());
        game.RunUntil([&] { return game.Find("GenericInfoPopup") != nullptr; }, "the notice");
        EXPECT_EQ(game.Find<Label>("GenericInfoPopup/infoText")->Text(),
                  Localize("cloud_save_newer_notice", QString("99.0.0"), Application::Version()));
        SetCoins(5);
        Get<ICloudSaveService>()->UploadLocalSave(0);
        game.Advance(10);
        Get<ICloudSaveService>()->CheckForCloudSaveConflicts(false, false, false);
        game.Advance(10);
        EXPECT_EQ(game.Logged("Telling the player to update the game").size(), 1) << "Told once";
    });
    EXPECT_TRUE(ReadWholeFile(cloudFile) == stored) << "Nothing was uploaded over the cloud save";
}

// Device B has played offline on a save of its own, while A's progress is in the cloud: only the player may choose.
TEST_F(CloudSaveDevices, AConflictThatCannotBeOfferedKeepsEveryUploadBack) {
    OnDevice(deviceA, [](GameHarness& game) {
        game.Boot();
        const QString before = CloudSaveId(game);
        SetCoins(100);
        Get<ICloudSaveService>()->UploadLocalSave(0);
        AwaitUpload(game, before);
    });
    options.now = options.now.addSecs(3600);
    OnDevice(deviceB, [](GameHarness& game) {
        OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
        game.ExpectError("The anonymous sign-in met an error");
        game.ExpectError("Failed to initialize authentication service");
        game.IgnoreErrors(kStoreCannotStart);
        game.IgnoreErrors(kServerTimeUnanswered);
        game.Boot();
        SetCoins(5);
        OutsideServices::SetMode(OutsideService::Network, ServiceMode::Working);
        const auto cloud = Get<ICloudSaveService>();
        ASSERT_TRUE(game.Await(cloud->Authenticate(false, false, false)));
        game.Await(cloud->CheckForCloudSaveConflicts(false, false, false));
        ASSERT_TRUE(cloud->HasPendingConflict());
        const QString cloudSave = CloudSaveId(game);
        ASSERT_NE(cloudSave, kNoCloudSave);

        OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
        const SaveConflict answered = game.Await(cloud->TryToResolvePendingConflict());
        ASSERT_TRUE(answered && answered->HasConflict() && !answered->IsAutoResolvable());
        EXPECT_TRUE(cloud->HasPendingConflict());
        EXPECT_THAT(SentEvents("cloudsave_conflict_offered"), testing::IsEmpty());

        OutsideServices::SetMode(OutsideService::Network, ServiceMode::Working);
        cloud->UploadLocalSave(0);
        cloud->UploadLocalSave(4);
        game.Advance(15);
        EXPECT_EQ(CloudSaveId(game), cloudSave) << "A's progress was overwritten without the player's choice";
        EXPECT_EQ(Coins(), 5);
    });
}

// After a session with the clock 10 years back, every later start asked which save to keep: the writes of that session
// were stamped earlier than the upload before it. That is no other device's progress: the save played last is kept.
// An upload stamped by a clock 30 years ahead is another matter: no stamp tells it from another device's with its clock
// ahead, so a later write stamped by the right clock is asked about against it.
TEST_F(CloudSaveDevices, ASaveStampedByAClockPutBackRaisesNoConflictWithItsOwnUpload) {
    const QDateTime start = options.now;
    const auto playOnline = [&](QDateTime at, double coins) {
        options.now = at;
        OnDevice(deviceA, [coins](GameHarness& game) {
            game.Boot();
            EXPECT_FALSE(Get<ICloudSaveService>()->HasPendingConflict());
            SetCoins(coins);
            game.Advance(1);
            game.Await(Get<IRemoteDatabaseService>()->Upload(true));
            EXPECT_EQ(game.Logged("Finished uploading").size(), 2) << "the start's and this one";
        });
    };
    const auto playOffline = [&](QDateTime at, double coins) {
        options.now = at;
        OnDevice(deviceA, [coins](GameHarness& game) {
            OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
            game.IgnoreErrors(kStoreCannotStart);
            game.IgnoreErrors(kServerTimeUnanswered);
            game.Boot();
            SetCoins(coins);
        });
    };
    playOnline(start, 1);
    playOffline(start.addYears(-10), 2);
    playOnline(start.addSecs(3600), 3);
    playOnline(start.addYears(30), 4);
    playOffline(start.addSecs(2 * 3600), 5);
    options.now = start.addSecs(3 * 3600);
    OnDevice(deviceA, [](GameHarness& game) {
        game.Start();
        game.RunUntil(IsConflictOffered, "the conflict popup");
    });
}

// A session with the clock 30 years ahead stamped its writes in 2056, and every later write kept that stamp, on this
// device and on any that took its upload: the next start took the save for the more recent one and uploaded it over
// another device's later progress, unasked. With the right clock the writes are stamped now again, and a save whose
// last write is still later than now is asked about.
class ClockAheadOnA : public CloudSaveDevices {
protected:
    // A plays with the clock ahead and, when `uploadsAhead`, uploads then and plays on with the right clock; B, a new
    // install, takes the cloud save, plays on and uploads; A's next start must ask which save to keep.
    void PlayAheadThenAskAfterB(bool uploadsAhead) {
        const QDateTime start = options.now;
        const auto play = [&](QDateTime at, double coins, bool online) {
            options.now = at;
            OnDevice(deviceA, [=](GameHarness& game) {
                if (!online) OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
                game.IgnoreErrors(kStoreCannotStart);
                game.IgnoreErrors(kServerTimeUnanswered);
                game.Boot();
                const QString before = online ? CloudSaveId(game) : "";
                SetCoins(coins);
                if (!online) return;
                Get<ICloudSaveService>()->UploadLocalSave(0);
                AwaitUpload(game, before);
            });
        };
        play(start, 2000, true);
        play(start.addYears(30), 2100, uploadsAhead);
        if (uploadsAhead) play(start.addSecs(3600), 2255, false);
        // Each launch is a process of its own: B's upload is noted in a file.
        const QString noted = deviceB.filePath("uploaded-save-id");
        options.now = start.addSecs(2 * 3600);
        OnDevice(deviceB, [&](GameHarness& game) {
            game.Boot();
            EXPECT_EQ(Coins(), uploadsAhead ? 2100 : 2000);
            const QString before = CloudSaveId(game);
            SetCoins(5555);
            Get<ICloudSaveService>()->UploadLocalSave(0);
            AwaitUpload(game, before);
            QFile file(noted);
            ASSERT_TRUE(file.open(QFile::WriteOnly));
            file.write(CloudSaveId(game).toUtf8());
        });
        options.now = start.addSecs(3 * 3600);
        OnDevice(deviceA, [&](GameHarness& game) {
            game.Start();
            game.RunUntil(IsConflictOffered, "the conflict popup");
            QFile file(noted);
            ASSERT_TRUE(file.open(QFile::ReadOnly));
            EXPECT_EQ(CloudSaveId(game), QString::fromUtf8(file.readAll()))
                << "B's progress was overwritten without the player's choice";
        });
    }
};

TEST_F(ClockAheadOnA, AnotherDevicesLaterSaveIsAskedAboutAfterBothPlayedOnAnUploadStampedAhead) {
    PlayAheadThenAskAfterB(true);
}

TEST_F(ClockAheadOnA, AnotherDevicesLaterSaveIsAskedAboutWhileTheLocalLastWriteIsLaterThanNow) {
    PlayAheadThenAskAfterB(false);
}

// Passes everything on to the game's sync engine, but its conflict checks fail.
struct BrokenCheck : IRemoteDatabaseService {
    Task<Ref<IConflictInfo<Save>>> CheckForSaveConflicts(bool firstSync, bool forceDownload) override {
        return Fail(engine->CheckForSaveConflicts(firstSync, forceDownload));
    }
    Task<> Upload(bool ignoreMinimumUploadInterval) override { return engine->Upload(ignoreMinimumUploadInterval); }
    Task<> ApplyConflictResolve(Ref<IConflictInfo<Save>> resolved) override {
        return engine->ApplyConflictResolve(resolved);
    }
    Task<bool> TryAutoResolveConflict(Ref<IConflictInfo<Save>> conflict) override {
        return engine->TryAutoResolveConflict(conflict);
    }
    bool IsCloudCopyDamaged() const override { return engine->IsCloudCopyDamaged(); }
    Task<bool> ReplaceDamagedCloudCopy() override { return engine->ReplaceDamagedCloudCopy(); }

    static Task<Ref<IConflictInfo<Save>>> Fail(Task<Ref<IConflictInfo<Save>>> check) {
        co_await check;
        co_await Seconds(1);
        throw Error("The cloud copy could not be compared");
    }

    Ref<IRemoteDatabaseService> engine = Get<IRemoteDatabaseService>();
};

TEST_F(CloudSave, ALockedCheckThatFailsFreesTheScreenAndTheBackKeyAndUploadsNothing) {
    OpenMainMenu();
    const auto cloud = std::make_shared<CloudSaveService>(
        Get<IAuthenticationService>(), std::make_shared<BrokenCheck>(), Get<IInternetConnection>(), Get<IAnalytics>(),
        std::make_shared<CloudSaveUiManager>(Get<ILocalization>()));
    const Task<> check = cloud->CheckForCloudSaveConflicts(false, true, false);
    const auto flow = Get<IScreenFlowController>();
    RunUntil([&] { return flow->IsPopupOpen(Screens::LoadingOverlay); }, "the loading overlay");
    EXPECT_THROW(Await(check), Error);
    Advance(1);
    EXPECT_FALSE(flow->IsPopupOpen(Screens::LoadingOverlay));
    Back();
    RunUntil([&] { return flow->IsPopupOpen(Screens::ExitGamePopup); }, "the back key's exit question");

    SetCoins(999);
    const QString uploaded = CloudSaveId(*this);
    cloud->UploadLocalSave(0);
    Advance(10);
    EXPECT_EQ(CloudSaveId(*this), uploaded) << "uploaded after a check that broke off";
}

// The sign-in waits on a store that does not answer; loading goes on without it once its patience is spent.
TEST_F(CloudSave, AStoreThatDoesNotAnswerHoldsUpLoadingOnlyForAWhile) {
    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Stall);
    IgnoreErrors("\\[DLC\\]");
    Boot();
    EXPECT_FALSE(Get<ICloudSaveService>()->HasPendingConflict());
    EXPECT_FALSE(Logged("the store has not answered").isEmpty());
}

// A new install each time: an account linked before would count as signed in whatever the switch says.
TEST_F(CloudSaveDevices, TheSwitchIsReadFromThePreferencesAndIsOnUnlessItSaysFalse) {
    const std::pair<const char*, bool> cases[] = {{nullptr, true}, {"False", false}, {"TRUE", true}};
    for (const auto& [stored, isOn] : cases) {
        const QTemporaryDir device;
        OnDevice(device, [&](GameHarness& game) {
            if (stored) Preferences::SetString(FeatureToggleCloudSave::kDevCloudSaveEnabled, stored);
            game.Boot();
            EXPECT_EQ(FeatureToggleCloudSave::Enabled(), isOn) << (stored ? stored : "absent");
            EXPECT_EQ(Get<ICloudSaveService>()->IsLoggedIn(), isOn) << (stored ? stored : "absent");
            EXPECT_TRUE(GameServices::GetService<IRemoteDatabaseService>()) << (stored ? stored : "absent");
        });
    }
}

}  // namespace
}  // namespace vellmoor
