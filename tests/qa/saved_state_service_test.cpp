/*
 * Takes save snapshots through their whole life against a real database file: copied locally,
 * uploaded, listed, restored and deleted. Notes queued in the game's database mark what a save
 * held at a given moment, and Notes reads them back from any file by a connection of its own. The
 * same round trip runs over a folder store and over a WebDAV server, chosen by the
 * hosts/file_store setting. The remaining tests cover refused names, unreadable lists, failed
 * deletions and damaged files, where the records and the running save must come through unchanged.
 */
#include "qa/saved_state_service.h"
#include "platform/records/json.h"
#include "platform/records/sql_connection.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "storage/database_service.h"
#include "storage/save_files.h"
#include "support/engine_test.h"
#include "support/web_dav_server.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// A minimal table whose rows tell one state of the save from another; the Text values are what the
// tests compare.
struct NoteDao {
    int Id = 0;
    QString Text;
    RECORD(NoteDao, Id, Text)
    PRIMARY_KEY(Id)
};

// Opens the file directly instead of going through the provider, so it works on a snapshot as well
// as on the live save. Rows come in the order of Id, which lets callers compare the texts in
// sequence.
std::vector<QString> Notes(const QString& path) {
    std::vector<QString> texts;
    for (const auto& row : SqlConnection(path).Execute("SELECT Text FROM NoteDao ORDER BY Id").rows) {
        texts.push_back(row.at(0).As<QString>());
    }
    return texts;
}

// Where uploads land when no file store host is set. The folder appears with the first upload, so
// its absence shows that nothing was sent there.
QString StoreFolder() {
    return Application::DataFolder() + "/file-store";
}

const auto kNames = [](const SavedMetadata& record) { return record.FileName; };

// Keeps the order of the list, which the tests rely on: known records stay in place and new ones
// follow them.
std::vector<QString> NamesIn(const ProjectMetadata& list) {
    std::vector<QString> names;
    std::ranges::transform(list.ProjectSavedMetadatas, std::back_inserter(names), kNames);
    return names;
}

class SavedState : public EngineTest {
protected:
    // The database service has to be registered first, since both the provider and the path of the
    // save are taken from it.
    void SetUp() override {
        GameServices::RegisterService<IDatabaseService>(Await(DatabaseService::Create()));
        provider = Get<IDatabaseService>()->GetDatabaseProvider();
        save = provider->DatabasePath();
    }

    // Every call builds a separate service over the same provider. The extension differs from the
    // menu's .sav, so file names in these tests end in .snapshot.
    Ref<SavedStateService> MakeService() {
        SavedStateConfig config{.remoteProjectPath = "/saved-state/", .saveExtension = ".snapshot"};
        config.storageConfig.timeOut = 5;
        config.storageConfig.retryCount = 2;
        return SavedStateService::Create(config, provider);
    }

    // Queues the row without waiting for it to be written. Code that reads the save file
    // afterwards depends on the snapshot or the restore to flush the queue first.
    void Note(int id, const QString& text) { GameDatabase()->InsertData(NoteDao{id, text}); }

    // What the file store holds: the snapshots and their list, taken from a second service as another device would.
    ProjectMetadata RemoteList() {
        // A new service starts without the first one's list in memory, so what it returns was
        // fetched from the store.
        const auto other = MakeService();
        Await(other->FetchRemoteProjectMetadata());
        return other->RemoteProjectMetadata();
    }

    // The steps build on each other: the copy "before" holds note 1 alone, the upload "desk" is
    // later renewed with note 2, and note 3 is written just before the restore. Their order
    // decides which notes are expected at the end.
    void ExpectRoundTrip() {
        Note(1, "desk");
        const auto service = MakeService();
        EXPECT_EQ(SavedStateService::Instance(), service);
        EXPECT_TRUE(Await(service->CreateSaveCopy("before")));
        const QString copy = service->LocalDirectoryPath() + "/before.snapshot";
        EXPECT_THAT(Notes(copy), ElementsAre("desk")) << "The copy holds what was queued";
        ASSERT_THAT(NamesIn(service->LocalProjectMetadata()), ElementsAre("before.snapshot"));
        // The record's ValidationID is the checksum of the copy's bytes, so it changes whenever
        // the content does.
        EXPECT_EQ(service->LocalProjectMetadata().ProjectSavedMetadatas[0].ValidationID,
                  StorageServiceUtils::CheckSum(ReadWholeFile(copy)));

        bool answer = false;
        EXPECT_TRUE(Await(service->UploadCurrentSave("desk", [&](bool result) { answer = result; })));
        EXPECT_TRUE(answer);
        EXPECT_EQ(service->RemoteOperationProgress("desk"), 1);
        // A local record's name already carries the extension, and it is used whole as the remote
        // name. The remote list therefore shows "desk", typed without one, beside
        // "before.snapshot".
        EXPECT_TRUE(Await(service->UploadLocalSave(service->LocalProjectMetadata().ProjectSavedMetadatas[0])));
        ProjectMetadata remote = RemoteList();
        EXPECT_EQ(remote.ProjectName, "Vellmoor");
        EXPECT_THAT(NamesIn(remote), ElementsAre("desk", "before.snapshot"));
        const SavedMetadata first = remote.ProjectSavedMetadatas[0];
        EXPECT_EQ(first.FilePath, save);
        EXPECT_EQ(first.GameVersion, Application::Version());

        // Again under a known name: the record keeps its creation date and is renewed otherwise.
        Advance(2);
        // The new row changes the bytes and so the ValidationID; the time that has just passed is
        // what sets the two update dates apart.
        Note(2, "more");
        EXPECT_TRUE(Await(service->UploadCurrentSave("desk")));
        remote = RemoteList();
        EXPECT_THAT(NamesIn(remote), ElementsAre("desk", "before.snapshot"));
        EXPECT_EQ(remote.ProjectSavedMetadatas[0].CreationDate, first.CreationDate);
        EXPECT_NE(remote.ProjectSavedMetadatas[0].LastUpdateDate, first.LastUpdateDate);
        EXPECT_NE(remote.ProjectSavedMetadatas[0].ValidationID, first.ValidationID);

        // What was written before the restore goes into the old file, and the snapshot replaces all of it.
        Note(3, "lost to the restore");
        // An optional tells three outcomes apart: called back with true, called back with false,
        // and not called back.
        std::optional<bool> restored;
        Await(service->SelectRemoteDatabase("before.snapshot", [&](bool result) { restored = result; }));
        EXPECT_EQ(restored, true);
        // Of the notes 1 to 3 only the first was there when the copy was made, so the restored
        // save holds "desk" alone.
        EXPECT_THAT(Notes(save), ElementsAre("desk"));
        EXPECT_EQ(SaveFiles::Problem(save), "");

        restored.reset();
        Await(service->SelectRemoteDatabase("unknown"));
        EXPECT_FALSE(restored) << "A name that is not in the list calls nothing back";

        bool isCalledBack = false;
        EXPECT_TRUE(Await(service->DeleteFileRemote("desk", [&] { isCalledBack = true; })));
        EXPECT_TRUE(isCalledBack);
        EXPECT_THAT(NamesIn(RemoteList()), ElementsAre("before.snapshot"));
        // The remote path is the project path, the name and the extension joined: /saved-state/ +
        // desk + .snapshot. The file must be gone as well as its record.
        EXPECT_EQ(Await(StorageDownloader::FileExistInRemoteServer("/saved-state/desk.snapshot", ProviderType::Cloud)),
                  FileExistsResult::NotExists);
    }

    // Shared with each service that MakeService builds, so a restore by any of them acts on the
    // database that Note writes to.
    Ref<IDatabaseProvider> provider;
    // Path of the live save. It stays the same across a restore, which replaces the content of the
    // file.
    QString save;
};

TEST_F(SavedState, TravelsThroughTheFolderStore) {
    ExpectRoundTrip();
    // The extension is doubled because the uploaded name was "before.snapshot" and the store adds
    // .snapshot to every name.
    EXPECT_TRUE(QFile::exists(StoreFolder() + "/saved-state/before.snapshot.snapshot"));
}

TEST_F(SavedState, TravelsThroughAWebDavServer) {
    const WebDavServer server;
    // Set before the round trip, so that all its requests go to the server; the folder store must
    // not even be created.
    Settings::Set("hosts/file_store", server.Url());
    ExpectRoundTrip();
    EXPECT_TRUE(QFile::exists(server.Root() + "/saved-state/RemoteProjectMetadata.json"));
    EXPECT_FALSE(QDir(StoreFolder()).exists());
}

TEST_F(SavedState, TheLocalListFollowsTheFolder) {
    const auto service = MakeService();
    Await(service->CreateSaveCopy("one"));
    // A copy placed without the service has no record. The refresh gives it one, after those
    // already known, and passes over the .txt file for its extension.
    WriteWholeFile(service->LocalDirectoryPath() + "/by hand.snapshot", ReadWholeFile(save));
    WriteWholeFile(service->LocalDirectoryPath() + "/ignored.txt", "x");
    service->RefreshLocalProjectMetadata();
    EXPECT_THAT(NamesIn(service->LocalProjectMetadata()), ElementsAre("one.snapshot", "by hand.snapshot"));

    service->DeleteFileLocal(service->LocalProjectMetadata().ProjectSavedMetadatas[0]);
    service->RefreshLocalProjectMetadata();
    EXPECT_THAT(NamesIn(service->LocalProjectMetadata()), ElementsAre("by hand.snapshot"));
}

// Typed, or read from a list that someone else wrote, a name never reaches beyond its folder.
TEST_F(SavedState, RefusesNamesThatLeaveTheirFolder) {
    const auto service = MakeService();
    // A real file outside the snapshots' folder, so that a name that climbs out would have
    // something to damage.
    WriteWholeFile(Application::DataFolder() + "/escape.snapshot", ReadWholeFile(save));
    // The names cover an empty one, the folder itself, its parent, and separators of both styles.
    // "a/b" climbs nowhere and is refused all the same.
    for (const QString name : {"", ".", "..", "../escape", "a/b", "..\\escape", "/"}) {
        SCOPED_TRACE(name.toStdString());
        std::optional<bool> answer;
        const auto remember = [&](bool result) { answer = result; };
        EXPECT_FALSE(Await(service->CreateSaveCopy(name)));
        EXPECT_FALSE(Await(service->UploadCurrentSave(name, remember)));
        EXPECT_EQ(answer, false);
        EXPECT_FALSE(Await(service->SelectLocalDatabase({.FileName = name})));
        EXPECT_FALSE(Await(service->FetchRemoteDatabase({.FileName = name})));
        EXPECT_FALSE(Await(service->DeleteFileRemote(name)));
        // A local deletion reports no result, so a refusal shows only in that it does not throw
        // and the file outside survives.
        EXPECT_NO_THROW(service->DeleteFileLocal({.FileName = name}));
    }
    EXPECT_TRUE(QFile::exists(Application::DataFolder() + "/escape.snapshot"));
    EXPECT_FALSE(QDir(StoreFolder()).exists()) << "Nothing was uploaded";

    // One entry points out of the folder and the other has its file in place; after the refresh
    // only the second is left.
    ProjectMetadata listed{"Vellmoor", {{.FileName = "../escape.snapshot"}, {.FileName = "kept.snapshot"}}};
    WriteWholeFile(service->LocalDirectoryPath() + "/kept.snapshot", ReadWholeFile(save));
    WriteWholeFile(service->LocalDirectoryPath() + "/RemoteProjectMetadata.json", JsonText(ToJson(listed)).toUtf8());
    service->RefreshLocalProjectMetadata();
    EXPECT_THAT(NamesIn(service->LocalProjectMetadata()), ElementsAre("kept.snapshot"));
}

// Another device's records are never lost to a list that could not be read.
TEST_F(SavedState, NoListIsUploadedOverOneThatCouldNotBeRead) {
    const auto service = MakeService();
    ASSERT_TRUE(Await(service->UploadCurrentSave("other device")));
    const QString list = StoreFolder() + "/saved-state/RemoteProjectMetadata.json";
    const QByteArray theirs = ReadWholeFile(list);

    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Failure);
    // The edit changes nothing, yet the call must still fail: without the current list there is
    // nothing to base an upload on.
    EXPECT_FALSE(Await(service->UploadRemoteProjectMetadata([](ProjectMetadata&) {})));
    EXPECT_FALSE(Await(service->UploadCurrentSave("mine")));
    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Working);
    EXPECT_EQ(ReadWholeFile(list), theirs);

    // Now the store works but the list is cut off in the middle. Taking it for an empty list would
    // replace the other device's records with one of ours.
    WriteWholeFile(list, "{\"ProjectName\": ");
    EXPECT_FALSE(Await(service->UploadCurrentSave("mine")));
    EXPECT_EQ(ReadWholeFile(list), "{\"ProjectName\": ");
    // One for each refused upload: two while the store was failing and one for the cut list.
    EXPECT_EQ(Logged("Could not fetch remote version from Project Metadata").size(), 3);
    ExpectError("FileStore|cannot be read|Reached Timeout");
}

// The server's slow door serves files but takes no deletion.
TEST_F(SavedState, ARemoteSnapshotThatCannotBeDeletedKeepsItsRecord) {
    const WebDavServer server;
    Settings::Set("hosts/file_store", server.Url());
    const auto service = MakeService();
    ASSERT_TRUE(Await(service->UploadCurrentSave("stuck")));
    // The upload went through the ordinary address; from here on requests take the one that
    // refuses deletions.
    Settings::Set("hosts/file_store", server.Url() + "/slow");
    bool isCalledBack = false;
    EXPECT_FALSE(Await(service->DeleteFileRemote("stuck", [&] { isCalledBack = true; })));
    // The callback tells that the attempt is over, not that it succeeded. Success is in the
    // awaited result, which is false here.
    EXPECT_TRUE(isCalledBack);
    Settings::Set("hosts/file_store", server.Url());
    // Had the record gone while the file stayed, the snapshot would still fill the store with no
    // list naming it.
    EXPECT_THAT(NamesIn(RemoteList()), ElementsAre("stuck"));
    EXPECT_TRUE(QFile::exists(server.Root() + "/saved-state/stuck.snapshot"));
    ExpectError("DELETE /saved-state/stuck.snapshot failed|Could not delete the remote snapshot stuck");
}

// A snapshot that is no sound save is refused, and the game goes on with its own.
TEST_F(SavedState, ADamagedSnapshotLeavesTheSaveInPlace) {
    Note(1, "mine");
    const auto service = MakeService();
    Await(service->CreateSaveCopy("good"));
    // The first 1000 bytes of a genuine save, so it begins like a database but is not whole.
    WriteWholeFile(service->LocalDirectoryPath() + "/cut.snapshot", ReadWholeFile(save).first(1000));
    WriteWholeFile(service->LocalDirectoryPath() + "/empty.snapshot", "");
    service->RefreshLocalProjectMetadata();
    for (const QString name : {"cut.snapshot", "empty.snapshot"}) {
        std::optional<bool> answer;
        EXPECT_FALSE(Await(service->SelectLocalDatabase({.FileName = name}, [&](bool result) { answer = result; })));
        EXPECT_EQ(answer, false);
    }
    Note(2, "still written");
    // Both notes are there, so the database still takes writes and answers queries after two
    // refused restores.
    EXPECT_EQ(Await(GameDatabase()->GetTable<NoteDao>()).size(), 2);
    ExpectError("The snapshot is not put in place");
    Step();
    EXPECT_TRUE(Await(service->SelectLocalDatabase(*service->LocalProjectMetadata().Find("good.snapshot"))));
    // "good" was copied before the second note, so a successful restore takes "still written" away
    // again.
    EXPECT_THAT(Notes(save), ElementsAre("mine"));
}

}  // namespace
}  // namespace vellmoor
