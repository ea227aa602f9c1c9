/*
 * Checks the storage client and, on top of it, the fetcher that brings archives to the device. The
 * storage tests run the same uploads, downloads and deletions against a local folder and a WebDAV
 * server, and measure how long failing and stalling stores are retried. The fetcher tests publish
 * a datasheet and an archive on a server of their own, damage one side or the other, and look at
 * what stays on disk and how many downloads the log counts. Creating the fetcher again stands for
 * a new start of the game on the same device, since the files on disk are kept between the two.
 */
#include "content/archives/bundle_resources.h"
#include "content/dlc/dlc_fetcher.h"
#include "platform/async/time.h"
#include "platform/records/json.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/engine_test.h"
#include "support/web_dav_server.h"

namespace vellmoor {
namespace {

constexpr auto kCloud = ProviderType::Cloud;
const QString kArchive = "sounds/clips/bgmworld2";

void SetStore(ServiceMode mode) {
    OutsideServices::SetMode(OutsideService::FileStore, mode);
}

class StorageClient : public EngineTest {
protected:
    void ExpectRoundTrip() {
        const QString path = "/saves/player 1/game.db";
        const QByteArray save(300'000, 's');
        // The limit is counted in bytes, whatever the field is called: 300000 lets the save of
        // exactly that size through, and 299999 further down refuses it.
        const DownloadProperties download{.TimeOut = 5, .MaxRetryCount = 1, .MaxMbDownloadAmount = 300'000};
        EXPECT_EQ(Await(StorageDownloader::FileExistInRemoteServer(path, kCloud)), FileExistsResult::NotExists);

        CloudFileMetadata metadata({{"device", "desk"}, {"level", "1"}});
        // Setting a key that the constructor already gave replaces its value, so "level" must come
        // back as "2" and not "1".
        metadata.SetCustomMetadata("level", "2");
        Await(StorageUploader::UploadData(path, save, kCloud, {5, 1}, metadata));
        EXPECT_EQ(Await(StorageDownloader::FileExistInRemoteServer(path, kCloud)), FileExistsResult::Exists);
        EXPECT_TRUE(Await(StorageDownloader::Download(path, kCloud, download)) == save);
        const auto stored = Await(StorageDownloader::GetFileMetadata(path, kCloud, download)).value();
        EXPECT_EQ(stored.TryGetCustomMetadata("device"), "desk");
        EXPECT_EQ(stored.TryGetCustomMetadata("level"), "2");

        // One byte under the size of the save. A refused download gives an empty result and a log
        // line; it does not throw.
        EXPECT_FALSE(Await(StorageDownloader::Download(path, kCloud, {5, 1, 299'999})));
        ExpectError("larger than 299999 bytes");
        EXPECT_TRUE(Await(StorageDeleter::Delete(path, kCloud)));
        // Deleting what is no longer there is answered with false, not with an exception, and the
        // metadata has gone together with the object.
        EXPECT_FALSE(Await(StorageDeleter::Delete(path, kCloud)));
        EXPECT_FALSE(Await(StorageDownloader::GetFileMetadata(path, kCloud, download)));
        ExpectError("The store has no /saves");
    }

    template <class T>
    double SecondsTaken(const Task<T>& task) {
        const double started = Time::RealNow();
        // Waits for the end without reading the result, so a task that fails can be timed as well;
        // its exception stays in the task until Result is called.
        RunUntil([&] { return task.IsCompleted(); });
        // Rounding to whole seconds absorbs the few frames that a task takes beyond its waits, so
        // the callers can compare exactly.
        return std::round(Time::RealNow() - started);
    }
};

TEST_F(StorageClient, KeepsObjectsInTheFolderAndNowhereElse) {
    ExpectRoundTrip();
    EXPECT_THROW(Await(StorageUploader::UploadData("/../escaped", "x", kCloud, {5, 1})), Error);
    ExpectError("Not a path in the store|Reached Timeout");
    // The file that the refused path would have made, one level above a store folder lying in the
    // data folder.
    EXPECT_FALSE(QFile::exists(Application::DataFolder() + "/escaped"));
}

TEST_F(StorageClient, KeepsObjectsOnAWebDavServer) {
    const WebDavServer server;
    Settings::Set("hosts/file_store", server.Url());
    ExpectRoundTrip();
    // The folder outlives the deleted save, which proves that the round trip went through this
    // server and that the space in the path arrived as a space.
    EXPECT_TRUE(QFile::exists(server.Root() + "/saves/player 1"));
}

TEST_F(StorageClient, AnUploadThatIsSentWholeAndThenRefusedFails) {
    const WebDavServer server;
    Settings::Set("hosts/file_store", server.Url());
    // A folder where the save should be, which the store refuses to write over once it has the bytes.
    QDir().mkpath(server.Root() + "/saves/game.db");
    float progress = 0;
    // The callback writes to a local variable, so the upload must end before the test returns;
    // awaiting it here sees to that.
    const UploadProperties properties{5, 2, [&](float fraction) { progress = fraction; }};
    EXPECT_THROW(Await(StorageUploader::UploadData("/saves/game.db", "save", kCloud, properties)), Error);
    // All the bytes were sent before the store refused them, so full progress does not mean that
    // the upload succeeded.
    EXPECT_EQ(progress, 1);
    ExpectError("PUT /saves/game.db failed|Reached Timeout");
}

TEST_F(StorageClient, SpendsItsAttemptsOnStallsAndFailures) {
    // Three seconds for an attempt and two attempts. These are functions and not tasks because
    // each measurement needs a fresh transfer.
    const auto download = [] { return StorageDownloader::Download("/absent", kCloud, {3, 2}); };
    const auto upload = [] { return StorageUploader::UploadData("/save", "x", kCloud, {3, 2}); };
    EXPECT_EQ(SecondsTaken(download()), 0) << "A missing object is not tried again";
    EXPECT_EQ(Logged("The store has no").size(), 1);

    SetStore(ServiceMode::Failure);
    // A store that fails costs a download 4 seconds and then 8, so 12 for its two attempts. The
    // upload below takes 8 in all.
    EXPECT_EQ(SecondsTaken(download()), 4 + 8);
    const auto failing = upload();
    EXPECT_EQ(SecondsTaken(failing), 8);
    // A failed upload throws when its result is read, whereas a failed download gives an empty
    // result.
    EXPECT_THROW(failing.Result(), Error);
    // A store that cannot answer leaves the question open, so a caller must not take Unknown to
    // mean that the file is missing.
    EXPECT_EQ(Await(StorageDownloader::FileExistInRemoteServer("/save", kCloud)), FileExistsResult::Unknown);

    SetStore(ServiceMode::Stall);
    // Both attempts run into their time-out of 3 seconds, with no further wait between them that
    // rounding would show.
    EXPECT_EQ(SecondsTaken(download()), 3 + 3);
    const auto stalled = upload();
    // Four seconds is past the first time-out at 3 but before the attempts are used up, so the
    // upload can still succeed once the store works again.
    Advance(4);
    SetStore(ServiceMode::Working);
    EXPECT_NO_THROW(Await(stalled));
    ExpectError("The store has no|FileStore|Reached Timeout while uploading at /save");
}

TEST(StorageUtilities, GiveTheKnownValues) {
    EXPECT_EQ(StorageServiceUtils::CheckSum("abc"), ">4200000");
    EXPECT_EQ(StorageServiceUtils::CheckSum("\xe1"), "16000000");
    EXPECT_EQ(StorageServiceUtils::GetSize(QByteArray(1536, 0)), 1.5);
    // Sizes are in units of 1024 bytes with one decimal: 1536 / 1024 = 1.5, and 256 / 1024 = 0.25,
    // which gives 0.2 and is not rounded up to 0.3.
    EXPECT_EQ(StorageServiceUtils::GetSize(QByteArray(256, 0)), 0.2);
}

TEST(DownloadRecords, AreWrittenWithTheirKeysInTheOrderOfTheirFields) {
    const DLCMetadata metadata{"enemy/configs/world-2", 2048, 3, "c0ffee"};
    const QByteArray metadataText =
        R"({"dlcName":"enemy/configs/world-2","dlcSize":2048,"version":3,"integrityValue":"c0ffee"})";
    EXPECT_EQ(metadata.ToJsonText(), metadataText);
    // The group without archives must still be written, with an empty list, and must survive being
    // read back.
    const DLCVersionDatasheet datasheet{"0.4", 1, {{"World2", {metadata}}, {"Witch", {}}}};
    const QByteArray datasheetText = R"({"version":"0.4","platform":1,"groupDatas":[{"groupID":"World2",)"
                                     R"("remoteBundlesMetada":[)" +
                                     metadataText + R"(]},{"groupID":"Witch","remoteBundlesMetada":[]}]})";
    EXPECT_EQ(datasheet.ToJsonText(), datasheetText);
    // Reading the text and writing it again has to give the same bytes, so neither a field nor the
    // order of the groups may be lost on the way.
    EXPECT_EQ(DLCVersionDatasheet::Parse(datasheetText, "test").ToJsonText(), datasheetText);
}

// The fetcher over a copy of the shipped store that the test may tamper with.
class Downloads : public EngineTest {
protected:
    // The members with initializers are ready before this body runs, so the server is up and the
    // metadata is known when the files are laid out. Just the datasheet and one archive are
    // copied, which makes that archive the one that can be fetched from here.
    Downloads() {
        const QString shipped = Application::ShippedFolder() + "/store/vellmoor/";
        const QString datasheetName = "DLCVersionDatasheet" + config->dlcInfo.currentRemoteVersion + "Android.json";
        datasheetPath = server.Root() + "/vellmoor/" + datasheetName;
        storedPath = server.Root() + "/vellmoor/" + config->dlcInfo.PathOf(metadata);
        // Kept in memory so that a test can damage the stored file and later put the same bytes
        // back.
        archiveBytes = ReadWholeFile(shipped + config->dlcInfo.PathOf(metadata));
        WriteWholeFile(datasheetPath, ReadWholeFile(shipped + datasheetName));
        WriteWholeFile(storedPath, archiveBytes);
        Settings::Set("hosts/file_store", server.Url());
    }

    // Called again within a test, this reads the datasheet and the files on the device anew, as a
    // restart would.
    void StartFetcher() { fetcher = Await(DLCFetcher::Create()); }
    auto LoadSounds() { return BundleResources::LoadAllAssetsAsync<FileAsset>(kArchive); }
    // Counts log lines since the start of the test, so expectations are running totals and not the
    // downloads of the last step.
    qsizetype DownloadCount() const { return Logged("fetched archive (" + kArchive).size(); }

    // Replaces the datasheet with one that names this archive alone and stores the unchanged bytes
    // at the path that its metadata gives. A test can thus alter the version or the integrity
    // value without making another archive.
    void Publish(const DLCMetadata& archive) {
        const DLCVersionDatasheet datasheet{config->dlcInfo.currentRemoteVersion, 0, {{"World2", {archive}}}};
        WriteWholeFile(datasheetPath, datasheet.ToJsonText());
        WriteWholeFile(server.Root() + "/vellmoor/" + config->dlcInfo.PathOf(archive), archiveBytes);
    }

    // The pattern covers the archive, its metadata and whatever partial file begins with the same
    // name. The errors are cleared at the end, so HasAnyErrors in the next call speaks of that
    // call's own failure.
    void ExpectFailureLeavesNothing(const Task<Ref<IBundleDownloadRequest>>& fetch) {
        EXPECT_THROW(Await(fetch), DLCDownloadException);
        EXPECT_TRUE(fetcher->HasAnyErrors());
        EXPECT_THAT(QFileInfo(localPath).dir().entryList({"sounds*"}), testing::IsEmpty());
        fetcher->ClearDownloadingContent();
    }

    WebDavServer server;
    const Ref<DLCConfig> config = Archives::Load<DLCConfig>("dlc/config/DLCConfig");
    // A copy, so tests may change it without touching the config. It is initialized from config
    // and must stay declared after it; the archive has to be listed in the datasheet, as the
    // result is dereferenced unchecked.
    DLCMetadata metadata = *config->CurrentPlatformDatasheet().FindMetadata(kArchive);
    const QString localPath = Archives::DownloadPath(kArchive);
    QString datasheetPath;
    QString storedPath;
    QByteArray archiveBytes;
    Ref<IDLCFetcher> fetcher;
};

TEST_F(Downloads, LoadingAnArchiveFetchesItOnceFromTheServerOrTheShippedFolder) {
    int downloads = 0;
    for (const QString& store : {server.Url(), QString()}) {
        Settings::Set("hosts/file_store", store);
        StartFetcher();
        EXPECT_FALSE(fetcher->IsBundleDownloaded(kArchive));
        // Loading synchronously does not fetch: it gives nothing and logs the error expected at
        // the end.
        EXPECT_THAT(BundleResources::LoadAllAssets<FileAsset>(kArchive), testing::IsEmpty());
        // Left running on purpose, so that the next load meets a download under way. Both must
        // give the same assets, and the count may rise by just one.
        const auto first = LoadSounds();
        EXPECT_THAT(Await(LoadSounds()), testing::Not(testing::IsEmpty()));
        EXPECT_EQ(Await(first), Await(LoadSounds()));
        EXPECT_TRUE(fetcher->IsBundleDownloaded(kArchive));
        Await(fetcher->FetchDLC(kArchive));
        EXPECT_EQ(DownloadCount(), ++downloads);
        EXPECT_THAT(fetcher->CurrentDownloadInfos(), testing::IsEmpty());

        // Both the loaded bundle and the file on disk have to go, or the next round would find the
        // archive and fetch nothing.
        BundleResources::UnloadBundle(kArchive);
        fetcher->DeleteAllDownloadedBundles();
    }
    ExpectError("Remote bundle is not fetched locally");
}

TEST_F(Downloads, ACutStalledOrDamagedOneLeavesNothingAndALaterTryWorks) {
    StartFetcher();
    // The first is one byte short. The second keeps its length, as four bytes replace four, so a
    // check of the size alone would let it through. The copy keeps archiveBytes itself whole.
    for (const QByteArray& bytes : {archiveBytes.chopped(1), QByteArray(archiveBytes).replace(500, 4, "oops")}) {
        WriteWholeFile(storedPath, bytes);
        ExpectFailureLeavesNothing(fetcher->FetchDLC(kArchive));
    }
    // The store still holds the damaged archive. Loading turns the failed fetch into an empty
    // list, where FetchDLC throws.
    EXPECT_THAT(Await(LoadSounds()), testing::IsEmpty());
    WriteWholeFile(storedPath, archiveBytes);

    Settings::Set("hosts/file_store", server.Url() + "/slow");
    const auto cut = fetcher->FetchDLC(kArchive);
    // The server is stopped once some bytes have come, so the cut falls in the middle of the
    // transfer and not before it.
    RunUntil([&] { return fetcher->CurrentDownloadInfos().front()->DownloadProgress > 0; });
    server.Stop();
    ExpectFailureLeavesNothing(cut);
    server.Start();

    Settings::Set("hosts/file_store", server.Url());
    SetStore(ServiceMode::Stall);
    ExpectFailureLeavesNothing(fetcher->FetchDLC(kArchive));
    SetStore(ServiceMode::Working);
    EXPECT_THAT(Await(LoadSounds()), testing::Not(testing::IsEmpty()));
    // The missing first letter lets the pattern match both "Could not fetch" and "could not
    // fetch".
    ExpectError("ould not fetch|No data came|GET .* failed");
}

// The datasheet gives each archive's size, and a download is cut as soon as it brings more.
TEST_F(Downloads, OneLongerThanTheDatasheetSaysIsCutAsItComes) {
    StartFetcher();
    // Eight more megabytes than the datasheet promises, and the error has to name the promised
    // size as the limit.
    WriteWholeFile(storedPath, archiveBytes + QByteArray(8 << 20, 'x'));
    ExpectFailureLeavesNothing(fetcher->FetchDLC(kArchive));
    ExpectError(QString("GET .*larger than %1 bytes|No data came for sounds").arg(metadata.dlcSize));

    // Spaces before an empty object are valid JSON, so it is the size that has to turn this away:
    // 2097152 spaces against a limit of 1048576 bytes.
    WriteWholeFile(datasheetPath, QByteArray(2 << 20, ' ') + "{}");
    StartFetcher();
    ExpectError(
        "DLCVersionDatasheet.*larger than 1048576 bytes|No data came for DLCVersion|Could not find dlc version");
}

TEST_F(Downloads, AFileThatIsLostCutOrDamagedOnTheDeviceIsFetchedAgain) {
    StartFetcher();
    Await(fetcher->FetchDLC(kArchive));
    // The fetcher is not restarted here, so it must look at the disk again and not rely on having
    // fetched the archive before.
    QFile::remove(localPath);
    Await(fetcher->FetchDLC(kArchive));
    QFile::resize(localPath, 100);
    EXPECT_FALSE(fetcher->IsBundleDownloaded(kArchive));
    Await(fetcher->FetchDLC(kArchive));
    // One download at first, one after the file was removed and one after it was cut to 100 bytes.
    EXPECT_EQ(DownloadCount(), 3);

    // The size is right and the content is not, so the damage comes out on loading. That load
    // gives nothing, and the next one fetches the archive again.
    WriteWholeFile(localPath, QByteArray(archiveBytes.size(), 'x'));
    EXPECT_THAT(Await(LoadSounds()), testing::IsEmpty());
    ExpectError("bgmworld2\" is damaged");
    EXPECT_THAT(Await(LoadSounds()), testing::Not(testing::IsEmpty()));
}

// The metadata beside a downloaded archive is only a copy of the server's, so damage to it costs a download, and the
// log says which file.
TEST_F(Downloads, DamagedMetadataOnTheDeviceIsNamedAndFetchedAgain) {
    StartFetcher();
    Await(fetcher->FetchDLC(kArchive));
    const QDir downloads = QFileInfo(localPath).dir();
    // An assertion that ends the test, because first() must not be called on an empty list.
    ASSERT_EQ(downloads.entryList({"sounds*.json"}).size(), 1);
    const QString kept = downloads.filePath(downloads.entryList({"sounds*.json"}).first());
    EXPECT_EQ(ReadWholeFile(kept), metadata.ToJsonText());
    // Text that breaks off in the middle and a file with nothing in it.
    for (const QByteArray& damage : {QByteArray("{\"dlcName\": 5"), QByteArray()}) {
        WriteWholeFile(kept, damage);
        StartFetcher();
        EXPECT_FALSE(fetcher->IsBundleDownloaded(kArchive));
        Await(fetcher->FetchDLC(kArchive));
        EXPECT_TRUE(fetcher->IsBundleDownloaded(kArchive));
    }
    // The first download and one for each kind of damage.
    EXPECT_EQ(DownloadCount(), 3);
    ExpectError("no valid metadata \\(\\) found in");
    // Logged takes its text literally, while ExpectError takes a pattern and needs the brackets
    // escaped.
    EXPECT_EQ(Logged("no valid metadata () found in (" + kept + ").").size(), 2);
    EXPECT_THAT(UnexpectedErrors(), testing::IsEmpty());
}

TEST_F(Downloads, NoMetadataIsKeptForAnArchiveThatCouldNotBeWritten) {
    StartFetcher();
    // A folder in the archive's place makes the write fail after the bytes have arrived. Metadata
    // left behind would describe an archive that is not there.
    QDir().mkpath(localPath);
    EXPECT_THROW(Await(fetcher->FetchDLC(kArchive)), DLCDownloadException);
    ExpectError("Cannot write");
    EXPECT_THAT(QFileInfo(localPath).dir().entryList({"sounds*.json"}), testing::IsEmpty());
}

TEST_F(Downloads, ANewerDatasheetOutdatesAnArchiveAlsoOnAnOfflineStart) {
    StartFetcher();
    Await(fetcher->FetchDLC(kArchive));
    // Only the integrity value differs, with the version and the bytes as before; that is enough
    // for a second download and a logged error.
    metadata.integrityValue = "changed";
    Publish(metadata);
    StartFetcher();
    Await(fetcher->FetchDLC(kArchive));
    ExpectError("same version but different integrity value");
    EXPECT_EQ(DownloadCount(), 2);

    ++metadata.version;
    Publish(metadata);
    StartFetcher();
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
    // The start before this one was online and kept the new datasheet on the device. This one is
    // offline, so the archive can be found outdated only through that kept copy.
    StartFetcher();
    EXPECT_FALSE(fetcher->IsBundleDownloaded(kArchive));

    // Still offline, with a kept datasheet that carries another release's version. It is set
    // aside, and the archive on the device counts again.
    WriteWholeFile(DLCMetadataPersistence::DatasheetPath(),
                   DLCVersionDatasheet{"0.1", 0, {{"World2", {metadata}}}}.ToJsonText());
    StartFetcher();
    EXPECT_TRUE(fetcher->IsBundleDownloaded(kArchive)) << "Another release's datasheet does not count";
}

// However the datasheet is slow to come (on a slow connection each attempt may take minutes; here each of more
// attempts stalls), the start waits for it only so long and goes on with the datasheet that it has, as it does
// offline. The download goes on, and a datasheet that comes later is taken.
TEST_F(Downloads, AStartGoesOnWithTheDatasheetItHasWhenTheStoreIsSlowToGiveIt) {
    // The published datasheet has a single group, which is how the check further down recognizes
    // the copy kept from this first start.
    Publish(metadata);
    StartFetcher();
    ASSERT_EQ(Logged("Successfully downloaded DLC datasheet").size(), 1);
    // More attempts make the stalled download outlast the time that a start is ready to wait.
    config->storageConfig->retryCount = 4;
    SetStore(ServiceMode::Stall);
    const double started = Time::RealNow();
    const Task<Ref<DLCFetcher>> start = DLCFetcher::Create();
    RunUntil([&] { return start.IsCompleted(); }, "the start", DLCFetcher::kStartWaitSeconds + 1);
    // Together with the limit of the wait above, this places the end of the start within one
    // second after the allowed time: not earlier, and not much later.
    EXPECT_GE(Time::RealNow() - started, DLCFetcher::kStartWaitSeconds);
    EXPECT_EQ(Logged("The content datasheet is slow to come").size(), 1);
    // The datasheet kept from the last start.
    EXPECT_EQ(start.Result()->GetReliableDatasheet().groupDatas.size(), 1);

    SetStore(ServiceMode::Working);
    // The first message came from the first start. The second proves that the download went on
    // after the start had ended without it.
    RunUntil([&] { return Logged("Successfully downloaded DLC datasheet").size() == 2; }, "the datasheet");
}

TEST_F(Downloads, TheDatasheetIsTheOneOfThePlatformTheArchivesWereBuiltFor) {
    const BundleTargetPlatforms built = config->dlcInfo.bundlesTargetPlatform;
    config->dlcInfo.bundlesTargetPlatform = BundleTargetPlatforms::iOS;
    // replace changes the string it is called on, so it works on a copy and datasheetPath still
    // names the file to rename.
    const QString iosDatasheet = QString(datasheetPath).replace("Android.json", "iOS.json");
    QFile::rename(datasheetPath, iosDatasheet);
    StartFetcher();
    // The fetcher saw the change, so it shares this config object, and the value is put back for
    // whoever loads it next.
    config->dlcInfo.bundlesTargetPlatform = built;
    EXPECT_EQ(Logged("Successfully downloaded DLC datasheet").size(), 1);
}

TEST_F(Downloads, ABadDatasheetNeitherBlocksContentNorWritesElsewhere) {
    WriteWholeFile(datasheetPath, "<html>");
    // The copy on the device is broken as well, so the start can lean on neither the server's
    // datasheet nor the kept one.
    WriteWholeFile(DLCMetadataPersistence::DatasheetPath(), "{");
    StartFetcher();
    ExpectError("DLCVersionDatasheet.*line 1|Could not find dlc version");

    metadata.dlcName = "../../escaped";
    Publish(metadata);
    EXPECT_THROW(Await(fetcher->FetchDLC(metadata.dlcName)), DLCDownloadException);
    // With both of those unusable the archive can still be fetched, from the copy that the fixture
    // stored.
    Await(fetcher->FetchDLC(kArchive));
    EXPECT_TRUE(fetcher->IsBundleDownloaded(kArchive));
}

}  // namespace
}  // namespace vellmoor
