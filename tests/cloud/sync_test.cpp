/*
 * Plays saves against a cloud file store kept in a local folder: several database files stand for
 * separate devices, and one switchable account decides whose cloud folder they reach. A test
 * writes coins, checks for conflicts, then uploads or applies the settled conflict, and judges the
 * outcome from the files, the log and the analytics events. The check comes before the upload,
 * because the engine refuses uploads until it has read the current account's cloud. The restart
 * tests kill a launch at successive frames of a sync and examine what the next launch finds. A
 * last table settles the conflict rules from metadata alone, with no database open.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>

#include "analytics/app_analytics.h"
#include "cloud/sync/remote_database_service.h"
#include "cloud/sync/save_conflict_resolver.h"
#include "core/game_services.h"
#include "platform/async/lifetime.h"
#include "platform/records/sql_connection.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "storage/data_migration.h"
#include "storage/database_provider.h"
#include "storage/save_files.h"
#include "support/engine_test.h"
#include "support/sent_events.h"
#include "support/web_dav_server.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The account as the sign-in service would report it; the tests switch it as a player signs in and out.
class TestAccount : public IAuthenticationService {
public:
    // The user is set before the event is raised, so a listener that asks for LoggedUser meanwhile
    // gets the new account. Signing in over another user replaces it directly, with no signed-out
    // state in between.
    void SignIn(const QString& id, bool isAnonymous = false) {
        user = CloudSignIn::User{.id = id, .isAnonymous = isAnonymous};
        OnLoginStateChanged(LoggedUser());
    }
    void SignOut() {
        user.reset();
        OnLoginStateChanged(LoggedUser());
    }

    UserInfo LoggedUser() const override { return {user}; }
    bool IsLoggedIn() const override { return user.has_value(); }
    bool IsAnonymous() const override { return user && user->isAnonymous; }
    // A guest counts as logged in but not as authenticated: SignIn("guest", true) makes IsLoggedIn
    // true and this false.
    bool IsAuthenticated() const override { return IsLoggedIn() && !IsAnonymous(); }
    bool Logout(bool) override {
        SignOut();
        return true;
    }
    bool HasRequestedLogout() const override { return false; }
    // Completes at once without logging anyone in; the tests change the account through SignIn and
    // SignOut instead.
    Task<bool> LoginWith(std::type_index, Ref<IAuthenticationParameters>, bool) override {
        return Task<bool>::Completed(false);
    }
    bool IsProviderLinkedWith(std::type_index) const override { return false; }
    Task<> DeleteUserWith(std::type_index, Ref<IAuthenticationParameters>) override { return {}; }

    // Empty while nobody is signed in; the login queries above are all answered from it.
    std::optional<CloudSignIn::User> user;
};

// The tests write the row with Id 0 each time, so a later amount takes the place of the earlier
// one and a save holds a single hoard.
struct HoardDao {
    int Id = 0;
    int Coins = 0;
    RECORD(HoardDao, Id, Coins)
    PRIMARY_KEY(Id)
};

// The text is the key, so running the step again would name the same row rather than add another.
struct MarkDao {
    QString Text;
    RECORD(MarkDao, Text)
    PRIMARY_KEY(Text)
};

// One install: its synced database, and the sync engine over it.
struct Device {
    // Asks the provider on each call instead of keeping a Ref, so a Device held across
    // ApplyConflictResolve gives the database that is tracked by then.
    Ref<DatabaseWithMetadata> Database() const { return provider->TrackedDatabase(); }
    // The reference leads into the tracked database and follows its writes. Copy the value to
    // compare it across a write or a sync.
    const FileMetadata& Metadata() const { return Database()->Metadata(); }

    QString path;
    Ref<DatabaseWithMetadataProvider> provider;
    Ref<RemoteDatabaseService> sync;
};

// A step of an old version's migration, which leaves its mark.
Task<> Mark(Ref<IDatabaseProvider> provider) {
    co_await provider->GetDatabase(true)->InsertData(MarkDao{"migrated"});
}

// The store puts the cloud metadata beside this file, at the same path with ".metadata" added. The
// default id is the account the fixtures sign in.
QString CloudPath(const QString& id = "hero-1") {
    return Application::DataFolder() + "/file-store/user/" + id + "/CloudDatabase";
}

// Reads the file through a connection of its own, past the sync engine. A save without a row gives
// 0, so the tests write amounts above 0 to tell a played save from an empty one.
int CoinsIn(const QString& path) {
    const auto rows = SqlConnection(path).Query<HoardDao>("SELECT * FROM HoardDao");
    return rows.empty() ? 0 : rows.front().Coins;
}

// SQLite answers with the single row "ok" for a sound file, and otherwise with rows that describe
// the damage, of which this gives the first.
QString IntegrityOf(const QString& path) {
    return SqlConnection(path).Execute("PRAGMA integrity_check").rows.at(0).at(0).As<QString>();
}

// Every device opens its own file under the one name "CloudDatabase", and that shared name is what
// makes them sync with the same cloud file. IAnalytics must be registered before this runs, since
// the engine is given it here.
Device OpenDevice(Harness& harness, const Ref<TestAccount>& account, const QString& file) {
    const QString path = Application::DataFolder() + "/" + file;
    const auto provider = harness.Await(DatabaseWithMetadataProvider::Create(
        DatabaseProvider::Create("CloudDatabase", path, DataMigrationOptions::Update)));
    return {path, provider,
            std::make_shared<RemoteDatabaseService>(account, std::vector{provider},
                                                    std::make_shared<SaveConflictResolver>(), Get<IAnalytics>())};
}

class CloudSync : public EngineTest {
protected:
    // The account already exists here, as member initializers run before the constructor body.
    // Signing in now means that each device a test opens starts with a logged user.
    CloudSync() {
        GameServices::RegisterService<IAnalytics>(AppAnalytics::Init());
        account->SignIn("hero-1");
    }
    ~CloudSync() override { GameServices::DeregisterService<IAnalytics>(); }

    // The devices of a test share one account object, so a single SignIn or SignOut changes the
    // user for them all.
    Device Open(const QString& file) { return OpenDevice(*this, account, file); }

    // A stalled store holds a check for twice the time-out of its question.
    Ref<IConflictInfo<Save>> Check(const Device& device, bool firstSync = false, bool forceDownload = false) {
        const auto check = device.sync->CheckForSaveConflicts(firstSync, forceDownload);
        // With a time-out of T seconds a stalled check ends after about 2T, so waiting up to 2.5T
        // leaves half a time-out to spare.
        RunUntil([&] { return check.IsCompleted(); }, "the conflict check", 2.5 * StorageWrapper::kTimeOutSeconds);
        return check.Result();
    }

    // Reads through the device's open database, where CoinsIn looks at a file on disk.
    int Coins(const Device& device) {
        const auto rows = Await(device.Database()->GetTable<HoardDao>());
        return rows.empty() ? 0 : rows.front().Coins;
    }
    // The insert is not awaited; the two frames after it let the write and its metadata go through
    // before the test reads either.
    void SetCoins(const Device& device, int coins) {
        device.Database()->InsertData(HoardDao{0, coins});
        Step(2);
    }

    // A device that has played and put its save in the cloud.
    Device PlayedAndUploaded(const QString& file, int coins) {
        // The check has to come before the upload, or the upload is refused. Its conflict is
        // dropped unapplied, so this save replaces whatever the cloud held: a second device made
        // this way overwrites the first one's cloud save.
        Device device = Open(file);
        SetCoins(device, coins);
        Check(device);
        Await(device.sync->Upload(true));
        return device;
    }

    // Text that is not JSON gives an empty object, whose fields then read as empty strings.
    static QJsonObject CloudMetadata(const QString& id = "hero-1") {
        return QJsonDocument::fromJson(ReadWholeFile(CloudPath(id) + ".metadata")).object();
    }
    // Analytics delivers what it holds at its next look, within half a second.
    QStringList Sent(const QString& name) {
        // This moves the clock on by a second, which also brings a scheduled upload nearer. Where
        // Sent has just been called, SentEvents reads the delivered events without moving it
        // again.
        Advance(1);
        return SentEvents(name);
    }
    // Counts over the log of the whole test and for all its devices together, as they share the
    // database name. Compare with an earlier count to see what one step added.
    qsizetype Uploads() const { return Logged("Finished uploading 'CloudDatabase'").size(); }
    qsizetype Downloads() const { return Logged("Finished downloading 'CloudDatabase'").size(); }

    Ref<TestAccount> account = std::make_shared<TestAccount>();
};

TEST_F(CloudSync, ANewInstallTakesTheCloudSaveAndThenMatchesItWithoutDownloading) {
    const Device played = PlayedAndUploaded("Played.db", 70);
    EXPECT_EQ(CoinsIn(CloudPath()), 70);
    EXPECT_EQ(CloudMetadata()["guid"].toString(), played.Metadata().Id);
    EXPECT_EQ(CloudMetadata()["save_date"].toString(), QString::number(played.Metadata().TimeStamp));

    const Device fresh = Open("Fresh.db");
    const auto conflict = Check(fresh, true);
    ASSERT_TRUE(conflict->IsAutoResolvable());
    // Compares the Refs themselves: the chosen save is the very object that was downloaded, not an
    // equal one.
    EXPECT_EQ(conflict->Chosen(), conflict->Remote());
    EXPECT_THAT(Sent("hv_save_download_success"), SizeIs(1));
    EXPECT_GT(LastSent("hv_save_download_success")["bytes_downloaded"].toInt(), 0);
    EXPECT_TRUE(Await(fresh.sync->TryAutoResolveConflict(conflict)));
    EXPECT_EQ(Coins(fresh), 70);
    EXPECT_EQ(fresh.Metadata(), played.Metadata());
    // The metadata row needs these frames to reach the file before a second connection looks for
    // it there.
    Step(2);
    EXPECT_EQ(SqlConnection(fresh.path).Query<FileMetadataDAO>("SELECT * FROM FileMetadataDAO").at(0).Guid,
              played.Metadata().Id);

    const qsizetype downloads = Downloads();
    const auto again = Check(fresh);
    EXPECT_EQ(Downloads(), downloads);
    EXPECT_THAT(Logged("Matching metadata in remote database CloudDatabase"), SizeIs(1));
    EXPECT_EQ(again->Chosen(), again->Local()) << "Nothing to take: the local save is kept and uploaded again";
    // Matching metadata skips the download, so the resolver is given no remote save at all and
    // settles as it does for an empty cloud: local, without asking.
    EXPECT_EQ(again->Remote(), nullptr);
    // One event for each check so far: the played device against an empty cloud, the fresh one
    // against the played save, and the fresh one again with no remote. Only the second was
    // applied, hence the single resolved event.
    EXPECT_THAT(Sent("hv_save_conflict"), SizeIs(3));
    EXPECT_THAT(SentEvents("hv_save_conflict_resolved"), SizeIs(1));

    // Forced, it downloads all the same.
    Check(fresh, false, true);
    EXPECT_EQ(Downloads(), downloads + 1);
}

// Only the cloud file's own "guid" and "save_date", exactly as the local metadata writes them, spare the download.
TEST_F(CloudSync, OnlyTheExactCloudMetadataSparesTheDownload) {
    const Device device = PlayedAndUploaded("Save.db", 3);
    const QString id = device.Metadata().Id;
    const QString date = QString::number(device.Metadata().TimeStamp);
    // The flag says whether a download is expected. A leading zero keeps the number of the date
    // but changes its text, and that is enough to lose the match.
    const std::vector<std::pair<QJsonObject, bool>> cases{
        {{{"guid", id}, {"save_date", date}}, false},
        {{{"save_date", date}}, true},
        {{{"guid", id}}, true},
        {{{"guid", id}, {"save_date", "0" + date}}, true},
        {{{"guid", id.toUpper()}, {"save_date", date}}, true},
    };
    for (const auto& [metadata, downloads] : cases) {
        SCOPED_TRACE(QJsonDocument(metadata).toJson().toStdString());
        // Only the metadata changes; the cloud file stays the device's own save, so a download
        // brings back what the device already has.
        WriteWholeFile(CloudPath() + ".metadata", QJsonDocument(metadata).toJson());
        const qsizetype before = Downloads();
        const auto conflict = Check(device);
        EXPECT_EQ(Downloads(), before + (downloads ? 1 : 0));
        // Whether the download ran or was spared, the check must not end in a question to the
        // player.
        EXPECT_FALSE(conflict->HasConflict() && !conflict->IsAutoResolvable());
    }
    EXPECT_THAT(Logged("No custom metadata found with key 'guid'"), SizeIs(1));
    EXPECT_THAT(Logged("No custom metadata found with key 'save_date'"), SizeIs(1));
}

TEST_F(CloudSync, TwoPlayedSavesGoToThePlayerAndTheCloudOneCanBeChosen) {
    Device local = PlayedAndUploaded("Local.db", 10);
    // Another device, begun later, writes the cloud save after this one's last write.
    Advance(2);
    // Opened after one wait and written after another, this save is both begun and last written
    // later than the local one. That is the mix the resolver leaves to the player.
    Device other = Open("Other.db");
    Advance(2);
    SetCoins(other, 99);
    Check(other);
    Await(other.sync->Upload(true));
    ASSERT_GT(other.Metadata().CreationDate, local.Metadata().CreationDate);

    const auto conflict = Check(local);
    EXPECT_TRUE(conflict->HasConflict());
    EXPECT_FALSE(conflict->IsAutoResolvable());
    // With nothing chosen this returns false. Applying the same conflict anyway logs the error and
    // leaves the 10 coins alone.
    EXPECT_FALSE(Await(local.sync->TryAutoResolveConflict(conflict)));
    ExpectError("Conflict is not resolved!");
    Await(local.sync->ApplyConflictResolve(conflict));
    EXPECT_EQ(Coins(local), 10);

    // Stands for the player's answer: the third argument is the save to keep, here the remote one.
    Await(local.sync->ApplyConflictResolve(
        ConflictInfo<Save>::CreateResolve(conflict->Local(), conflict->Remote(), conflict->Remote())));
    EXPECT_EQ(Coins(local), 99);
    EXPECT_EQ(local.Metadata(), other.Metadata());
    EXPECT_EQ(IntegrityOf(local.path), "ok");

    // The download is forced because the metadata now matches; without it there would be no remote
    // save to compare.
    const auto same = Check(local, false, true);
    EXPECT_FALSE(same->HasConflict()) << "The copy that was taken is the cloud save exactly";
    EXPECT_FALSE(Await(local.sync->TryAutoResolveConflict(same)));
}

TEST_F(CloudSync, UploadsAreSpacedAndRefusedUntilASyncHasReadTheCloud) {
    const Device device = Open("Save.db");
    SetCoins(device, 1);
    ExpectError("Tried to upload before completing a successful save sync");
    Await(device.sync->Upload(false));
    EXPECT_FALSE(QFile::exists(CloudPath()));

    Check(device);
    Await(device.sync->Upload(false));
    EXPECT_EQ(Uploads(), 1) << "The first upload runs at once";

    // Three requests share one scheduled upload, and it carries the last amount: the cloud goes
    // from 1 to 4 without an upload for 2 or 3.
    for (int coins : {2, 3, 4}) {
        SetCoins(device, coins);
        Await(device.sync->Upload(false));
    }
    EXPECT_THAT(Logged("Scheduling save file upload..."), SizeIs(1));
    // Brackets the spacing: 4.5 seconds after the loop the upload is still waiting, and at 5.5 it
    // has run. Tests that advance 6 seconds rely on being past it.
    Advance(4.5);
    EXPECT_EQ(Uploads(), 1);
    Advance(1);
    EXPECT_EQ(Uploads(), 2);
    EXPECT_EQ(CoinsIn(CloudPath()), 4);
    EXPECT_THAT(Sent("hv_save_upload_sucess"), SizeIs(2));

    account->SignIn("guest", true);
    // A guest's request uploads nothing, even with the flag set and an earlier check completed.
    Await(device.sync->Upload(true));
    EXPECT_EQ(Uploads(), 2);
}

// After a logout and a sign-in to another account, nothing is uploaded there until a check has read that account's
// cloud, neither by a direct request nor by one that was scheduled before the change.
TEST_F(CloudSync, AnotherAccountGetsNothingUntilItsOwnCloudHasBeenRead) {
    const Device device = PlayedAndUploaded("Save.db", 5);
    SetCoins(device, 6);
    // Leaves an upload of the 6 coins waiting, so that it falls due after the account has changed.
    Await(device.sync->Upload(false));
    ASSERT_THAT(Logged("Scheduling save file upload..."), SizeIs(1));

    account->SignOut();
    account->SignIn("hero-2");
    EXPECT_FALSE(device.sync->IsSafeToUpload());
    // Long enough for the waiting upload to fall due. It must reach neither account: hero-2 gets
    // no file and hero-1 keeps 5 coins.
    Advance(6);
    EXPECT_FALSE(QFile::exists(CloudPath("hero-2")));
    EXPECT_EQ(CoinsIn(CloudPath()), 5);
    ExpectError("Tried to upload before completing a successful save sync");
    Await(device.sync->Upload(true));
    EXPECT_FALSE(QFile::exists(CloudPath("hero-2")));

    // A check for the new account whose download fails still allows nothing.
    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Failure);
    Check(device);
    EXPECT_FALSE(device.sync->IsSafeToUpload());

    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Working);
    const auto conflict = Check(device);
    EXPECT_TRUE(device.sync->IsSafeToUpload());
    // The new account's cloud is empty, so the local save is the choice, and applying that choice
    // leads to an upload within the next 6 seconds.
    Await(device.sync->ApplyConflictResolve(conflict));
    Advance(6);
    EXPECT_EQ(CoinsIn(CloudPath("hero-2")), 6);
    EXPECT_EQ(CoinsIn(CloudPath()), 5);
}

// An account id is one folder of the store: one that would climb out of it reads and writes nothing, neither another
// account's save nor a file beside the accounts.
TEST_F(CloudSync, AnAccountIdThatNamesAnotherFolderReachesNoFile) {
    const Device device = PlayedAndUploaded("Save.db", 5);
    const QString store = Application::DataFolder() + "/file-store/";
    IgnoreErrors("Failed to check file|could not verify|Remote save download failed|Tried to upload");
    // Put after "user/", ".." leads to the store's root, "." to the "user" folder itself, and
    // "../user/hero-1" to the first account's save. The last id does the same where a backslash
    // separates folders: x, up twice, then user and hero-1.
    for (const QString id : {"..", ".", "../user/hero-1", "x\\..\\..\\user\\hero-1"}) {
        SCOPED_TRACE(id.toStdString());
        account->SignOut();
        account->SignIn(id);
        // The 7 coins differ from the 5 in hero-1's cloud, so a write that got through would show
        // there.
        SetCoins(device, 7);
        Check(device);
        EXPECT_FALSE(device.sync->IsSafeToUpload());
        Await(device.sync->Upload(true));
        Advance(6);
        EXPECT_FALSE(QFile::exists(store + "CloudDatabase"));
        EXPECT_FALSE(QFile::exists(store + "user/CloudDatabase"));
        EXPECT_EQ(CoinsIn(CloudPath()), 5);
    }
}

// A cloud save that cannot be trusted, or not read at all, never reaches the local save, and stops uploads until a
// sync has read the cloud.
TEST_F(CloudSync, ACloudSaveThatCannotBeReadLeavesTheLocalSaveAndTheCloudAsTheyWere) {
    // Spoil harms the cloud file or the store's service. Errors is a text the log must then
    // contain, or empty where the case names none.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* errors;
    };
    const Device other = PlayedAndUploaded("Other.db", 99);
    // The sound cloud save with 99 coins, kept in memory so that each case can start from it
    // again.
    const QByteArray whole = ReadWholeFile(CloudPath());
    const auto put = [](const QByteArray& bytes) { WriteWholeFile(CloudPath(), bytes); };
    const auto mode = [](ServiceMode mode) {
        // Captures by copy, because the returned function runs long after the parameter is gone.
        return [=] { OutsideServices::SetMode(OutsideService::FileStore, mode); };
    };
    const std::vector<Case> cases{
        {"store fails", mode(ServiceMode::Failure), ""},
        {"store stalls", mode(ServiceMode::Stall), "Failed to check file"},
        {"cut short", [&] { put(whole.left(whole.size() - 4096)); }, ""},
        {"cut within a page", [&] { put(whole.left(whole.size() - 100)); }, ""},
        {"bits flipped",
         [&] {
             QByteArray damaged = whole;
             // Starts at byte 200, past SQLite's 100-byte file header, so the file still begins
             // like a database and the damage lies in its content. XOR with a non-zero mask
             // changes each byte it touches.
             for (qsizetype at = 200; at < damaged.size(); at += 97) damaged[at] = char(damaged[at] ^ 0x5a);
             put(damaged);
         },
         ""},
        {"no database", [&] { put(QByteArray(whole.size(), 'x')); }, ""},
        // Taken, it would lose what the newer game keeps in it; uploaded over, so would the cloud.
        {"written by a newer game",
         [&] {
             put(whole);
             // The connection is a temporary that closes at the end of this statement, before the
             // test reads the file back.
             SqlConnection(CloudPath())
                 .Execute("UPDATE DataMigrationDao SET Version = '99.0.0' WHERE Package = ?",
                          {QString(DataMigration::kApplication)});
         },
         ""},
        {"over the limit",
         [&] {
             QByteArray big = whole;
             // Adding the full limit to a file that already has content goes over it, however
             // small the save is.
             big.append(QByteArray(StorageWrapper::kMaxDownloadBytes, '\0'));
             put(big);
         },
         "larger than 1000000 bytes"},
    };
    Device local = PlayedAndUploaded("Local.db", 10);
    QStringList refused;
    // Declared after the list that the handler fills, so it is destroyed first and the
    // subscription ends while the list still exists.
    const Lifetime watching("the refusals of a newer cloud save");
    SaveFiles::OnNewerCopyRefused.Subscribe(watching,
                                            [&](const QString&, const QString& version) { refused << version; });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        refused.clear();
        put(whole);
        Check(local);
        // Uploads must be allowed at this point, or the refusal after the spoiled check would
        // prove nothing.
        ASSERT_TRUE(local.sync->IsSafeToUpload());
        // Writing again moves the local save date away from the one in the cloud metadata, so the
        // next check cannot spare the download and has to meet the spoiled file.
        SetCoins(local, 11);
        const FileMetadata before = local.Metadata();
        test.spoil();
        // Read from disk after the spoiling, whatever mode the service is in; this is what the
        // cloud must still hold at the end.
        const QByteArray stored = ReadWholeFile(CloudPath());
        if (*test.errors) ExpectError(test.errors);
        const qsizetype failures = Sent("hv_save_download_fail").size();

        const auto conflict = Check(local);
        EXPECT_FALSE(local.sync->IsSafeToUpload());
        EXPECT_EQ(conflict->Remote(), nullptr);
        EXPECT_THAT(Sent("hv_save_download_fail"), SizeIs(failures + 1));
        // The player is told of that one, to update the game; the others are told as damage or not at all.
        EXPECT_EQ(refused, QString(test.name) == "written by a newer game" ? QStringList{"99.0.0"} : QStringList());
        const qsizetype resolved = SentEvents("hv_save_conflict_resolved").size();
        // With no remote save the local one is chosen. Applying that would normally lead to an
        // upload, and here none may follow.
        Await(local.sync->ApplyConflictResolve(conflict));
        EXPECT_THAT(Sent("hv_save_conflict_resolved"), SizeIs(resolved + 1));
        Advance(6);
        EXPECT_EQ(Coins(local), 11);
        EXPECT_EQ(local.Metadata(), before);
        EXPECT_EQ(IntegrityOf(local.path), "ok");
        // Compared inside EXPECT_TRUE, so a mismatch does not print files of up to more than a
        // million bytes.
        EXPECT_TRUE(ReadWholeFile(CloudPath()) == stored) << "Nothing was uploaded over the cloud save";
        // The next case writes the sound save back and expects its first check to succeed, which
        // needs a working store.
        mode(ServiceMode::Working)();
    }
}

// The copy of the cloud save is opened as it came: a save of an older version keeps its version, so taking it runs
// the steps that bring it up to date. A second download lets go of the first copy before it writes its file again.
TEST_F(CloudSync, TakingAnOlderCloudSaveMigratesItAndEachDownloadReplacesTheCopy) {
    // Added before any device opens. The cloud save is set back to 2.0.0 below, which makes a step
    // for 2.0.5 due when it is taken.
    DataMigration::AddStep({"A mark", "2.0.5", Mark});
    const Device other = PlayedAndUploaded("Other.db", 40);
    {
        // The inner scope closes this connection before the device downloads the file.
        SqlConnection old(CloudPath());
        old.Execute("UPDATE DataMigrationDao SET Version = '2.0.0' WHERE Package = 'Application'");
    }

    Device local = Open("Local.db");
    const auto first = Check(local);
    const Ref<IDatabase> firstCopy = first->Remote()->Database("CloudDatabase");
    // The downloaded copy still says 2.0.0, so opening it ran no migration.
    EXPECT_THAT(Await(firstCopy->GetTable<DataMigrationDao>()),
                testing::Contains(testing::Field(&DataMigrationDao::Version, "2.0.0")));

    const auto second = Check(local, false, true);
    // The test still holds a Ref to the first copy, yet the database behind it has been closed,
    // and using it throws.
    EXPECT_THROW(Await(firstCopy->GetTable<HoardDao>()), DatabaseClosedException);
    Await(local.sync->ApplyConflictResolve(second));
    EXPECT_EQ(Coins(local), 40);
    EXPECT_THAT(Await(local.Database()->GetTable<MarkDao>()), SizeIs(1));
    EXPECT_EQ(IntegrityOf(local.path), "ok");
}

TEST_F(CloudSync, AWebDavStoreKeepsTheSaveUnderTheAccount) {
    // Declared first, so the server outlives the devices that talk to it.
    const WebDavServer server;
    Settings::Set("hosts/file_store", server.Url());
    const Device played = PlayedAndUploaded("Played.db", 12);
    EXPECT_EQ(CoinsIn(server.Root() + "/user/hero-1/CloudDatabase"), 12);

    account->SignIn("guest", true);
    const Device fresh = Open("Fresh.db");
    // A guest has no cloud folder to read, so the check ends without a remote save although
    // hero-1's lies on the server.
    EXPECT_EQ(Check(fresh, true)->Remote(), nullptr);
    EXPECT_THAT(Logged("Cannot check file 'CloudDatabase': Logged user is anonymous"), SizeIs(1));
    account->SignIn("hero-1");
    const auto conflict = Check(fresh, true);
    Await(fresh.sync->ApplyConflictResolve(conflict));
    EXPECT_EQ(Coins(fresh), 12);
}

// Takes the engine by value: the kill tests pass it from a temporary Device, and the coroutine's
// own Ref keeps it alive while the frames run.
Task<> CheckAndUpload(Ref<RemoteDatabaseService> sync) {
    co_await sync->CheckForSaveConflicts(false, false);
    co_await sync->Upload(true);
}

// What a new install does at its first sync.
Task<> TakeCloudSave(Ref<RemoteDatabaseService> sync) {
    // The inner await finishes the check before the apply begins; a fresh local save makes the
    // cloud one the automatic choice.
    co_await sync->ApplyConflictResolve(co_await sync->CheckForSaveConflicts(true, false));
}

// Each case is killed that many frames into the sync, in a data folder of its own; the next launch finds the local
// save sound and as it was or as it was to become, and the cloud save the old one or the new one whole.
class CloudSyncKills : public RestartFixture<Harness> {
protected:
    // Both loops include this frame and start from 0, so each test kills 17 launches.
    static constexpr int kLastFrame = 16;

    // Call it before the launches of a frame: they all share this folder, and nothing a killed run
    // left behind reaches the next frame.
    void UseFolder(int frame) { options.dataFolder = folder.filePath(QString::number(frame)); }

    // Opens the synced save of this launch, signed in to the one account.
    static Device Begin(Harness& harness, const QString& file = "Save.db") {
        GameServices::RegisterService<IAnalytics>(AppAnalytics::Init());
        const auto account = std::make_shared<TestAccount>();
        account->SignIn("hero-1");
        return OpenDevice(harness, account, file);
    }

    static int Coins(Harness& harness, const Device& device) {
        const auto rows = harness.Await(device.Database()->GetTable<HoardDao>());
        return rows.empty() ? 0 : rows.front().Coins;
    }

    // The play function must start the sync without waiting for it, so that the kill falls inside
    // the work. SIGKILL cannot be caught, so no destructor or flush runs, and the launch reports
    // 128 + 9 = 137. With 0 frames it dies as soon as play returns.
    void KillAfter(int frames, const std::function<void(Harness&)>& play) {
        EXPECT_EQ(ExitCodeOfLaunch([&](Harness& harness) {
                      play(harness);
                      harness.Step(frames);
                      raise(SIGKILL);
                  }),
                  128 + SIGKILL);
    }
};

TEST_F(CloudSyncKills, DuringAnUpload) {
    for (int frame = 0; frame <= kLastFrame; ++frame) {
        SCOPED_TRACE(frame);
        UseFolder(frame);
        // Sets up a cloud with 1 coin and a local save with 2, so the amount shows which save the
        // interrupted upload left in the cloud.
        Launch([](Harness& harness) {
            const Device device = Begin(harness);
            device.Database()->InsertData(HoardDao{0, 1});
            harness.Await(device.sync->CheckForSaveConflicts(false, false));
            harness.Await(device.sync->Upload(true));
            device.Database()->InsertData(HoardDao{0, 2});
        });
        KillAfter(frame, [](Harness& harness) { CheckAndUpload(Begin(harness).sync); });
        Launch([](Harness& harness) {
            const Device device = Begin(harness);
            EXPECT_EQ(IntegrityOf(device.path), "ok");
            EXPECT_EQ(Coins(harness, device), 2);
            EXPECT_EQ(IntegrityOf(CloudPath()), "ok");
            EXPECT_THAT(CoinsIn(CloudPath()), testing::AnyOf(1, 2));
            // Killed between the file and its metadata, the cloud holds this very save.
            const auto conflict = harness.Await(device.sync->CheckForSaveConflicts(false, false));
            EXPECT_TRUE(!conflict->HasConflict() || conflict->Chosen() == conflict->Local());
            // If the old save is still there, applying the local choice uploads the 2 coins again;
            // if there is no conflict, the cloud already has them. Either way it ends at 2.
            if (conflict->HasConflict()) harness.Await(device.sync->ApplyConflictResolve(conflict));
            harness.Advance(6);
            EXPECT_EQ(CoinsIn(CloudPath()), 2);
        });
    }
}

TEST_F(CloudSyncKills, WhileACloudSaveIsTaken) {
    for (int frame = 0; frame <= kLastFrame; ++frame) {
        SCOPED_TRACE(frame);
        UseFolder(frame);
        Launch([](Harness& harness) {
            const Device other = Begin(harness, "Other.db");
            other.Database()->InsertData(HoardDao{0, 50});
            harness.Await(other.sync->CheckForSaveConflicts(false, false));
            harness.Await(other.sync->Upload(true));
        });
        KillAfter(frame, [](Harness& harness) { TakeCloudSave(Begin(harness).sync); });
        Launch([](Harness& harness) {
            const Device device = Begin(harness);
            EXPECT_EQ(IntegrityOf(device.path), "ok");
            // 0 means the kill came before the cloud save was in place, 50 that it had been taken;
            // no other amount may appear.
            EXPECT_THAT(Coins(harness, device), testing::AnyOf(0, 50));
            EXPECT_EQ(CoinsIn(CloudPath()), 50);
            auto conflict = harness.Await(device.sync->CheckForSaveConflicts(true, false));
            if (conflict->HasConflict() && !conflict->IsAutoResolvable()) {
                // Killed between the new file and its metadata: the player is asked, but between two saves that
                // both hold the cloud's progress.
                EXPECT_EQ(Coins(harness, device), 50) << "Only a save that holds the cloud's progress is asked about";
                // Answers for the player with the cloud save, so the conflict that is applied
                // below has a choice in each case.
                conflict = ConflictInfo<Save>::CreateResolve(conflict->Local(), conflict->Remote(), conflict->Remote());
            }
            if (conflict->HasConflict()) harness.Await(device.sync->ApplyConflictResolve(conflict));
            EXPECT_EQ(Coins(harness, device), 50);
        });
    }
}

struct Saves {
    const char* name;
    // The values are the creation date, the date of the last write and the id, in that order.
    FileMetadata local;
    std::optional<FileMetadata> remote;
    bool hasConflict;
    bool isAutoResolvable;
    // "local", "remote" or "".
    QString chosen;
};

TEST(SaveConflictRules, SettleByTheMetadataOnly) {
    // Begun at 1000 before 2000 and written at 5000 after 4000, the local save wins unasked.
    // Written at 3000 instead, or begun at 3000, it goes to the player. A save is fresh when both
    // dates are equal and the id is empty, and it yields to a played one. An exact match needs the
    // same id and write date; the creation dates may differ, as 1000 and 3000 do.
    const std::vector<Saves> cases{
        {"no remote", {1000, 5000, "a"}, std::nullopt, true, true, "local"},
        {"exact match", {1000, 5000, "a"}, FileMetadata{3000, 5000, "a"}, false, false, ""},
        {"same id, other time", {1000, 5000, "a"}, FileMetadata{1000, 4000, "a"}, true, true, "local"},
        {"equal but the id", {1000, 5000, "a"}, FileMetadata{1000, 5000, "b"}, true, true, "local"},
        {"both fresh", {1000, 1000, ""}, FileMetadata{2000, 2000, ""}, true, true, "local"},
        {"remote fresh", {3000, 9000, "a"}, FileMetadata{1000, 1000, ""}, true, true, "local"},
        {"local fresh", {1000, 1000, ""}, FileMetadata{2000, 4000, "b"}, true, true, "remote"},
        {"older lineage, later write", {1000, 5000, "a"}, FileMetadata{2000, 4000, "b"}, true, true, "local"},
        {"older lineage, earlier write", {1000, 3000, "a"}, FileMetadata{2000, 4000, "b"}, true, false, ""},
        {"younger lineage, later write", {3000, 9000, "a"}, FileMetadata{2000, 4000, "b"}, true, false, ""},
    };
    const auto resolver = std::make_shared<SaveConflictResolver>();
    for (const Saves& test : cases) {
        SCOPED_TRACE(test.name);
        // The database maps are empty, so the resolver has nothing but the metadata to decide by.
        const auto local = std::make_shared<Save>(Save::DatabaseMap{}, test.local);
        const auto remote = test.remote ? std::make_shared<Save>(Save::DatabaseMap{}, *test.remote) : nullptr;
        // Read at once with no harness to step frames, so the resolver's task must be complete
        // when it is returned.
        const auto info = resolver->GetConflictInfo(local, remote).Result();
        EXPECT_EQ(info->HasConflict(), test.hasConflict);
        EXPECT_EQ(info->IsAutoResolvable(), test.isAutoResolvable);
        // An empty name expects no choice at all, both for an exact match and for a conflict left
        // to the player.
        const Ref<Save> expected = test.chosen == "local" ? local : test.chosen == "remote" ? remote : nullptr;
        EXPECT_EQ(info->Chosen(), expected);
    }
}

}  // namespace
}  // namespace vellmoor
