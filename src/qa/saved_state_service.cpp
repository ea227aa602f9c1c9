/*
 * Keeps snapshots of the save in a local folder and a remote store, each with a JSON list of
 * records, and can put one in place of the live database file. The local list is reconciled with
 * its folder whenever it is made; the remote one is fetched, edited and uploaded again for a
 * change. Names given by callers are checked before they enter a path. Both ways of selecting a
 * snapshot end in Restore, which checks the bytes, closes the connections and replaces the file,
 * after which the game must restart. The service's owner must hold it, as only a weak reference is
 * kept here.
 */
#include "qa/saved_state_service.h"

#include <QDir>
#include <QScopeGuard>

#include "core/logging/i_logger.h"
#include "platform/async/time.h"
#include "platform/records/json.h"
#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/text/format.h"
#include "storage/save_files.h"
#include "storage/sql_database.h"

namespace vellmoor {
namespace {

constexpr auto kTag = "Saved State";
constexpr auto kUploadTag = "Save State";
constexpr auto kProductName = "Vellmoor";
// DateText writes this format and UploadLocalSave parses it, so a change here would leave dates in
// existing lists unreadable. It holds local time without a zone, to the second.
constexpr auto kDateFormat = "yyyy-MM-dd HH:mm:ss";
// A snapshot is one save, which a tester's long play may take past the million bytes that the cloud save holds; the
// list of them is a few lines each.
constexpr qint64 kMaxSnapshotBytes = 16 * 1024 * 1024;
constexpr qint64 kMaxListBytes = 1024 * 1024;

// Weak, so that it does not prolong the service's life: Instance gives null once the last owner
// has let go.
std::weak_ptr<SavedStateService> instance;

QString DateText(const QDateTime& moment) {
    return moment.toLocalTime().toString(kDateFormat);
}

// Some file systems record no time of birth; the last modification stands in for it there.
QDateTime CreationTimeOf(const QString& path) {
    const QFileInfo file(path);
    return file.birthTime().isValid() ? file.birthTime() : file.lastModified();
}

// Why the bytes are no save that the game could trust, or empty.
QString DamageOf(const QByteArray& bytes, const QString& besidePath) {
    if (bytes.isEmpty()) return "it is empty";
    const QString trial = besidePath + ".snapshot-check";
    // Set before the write, so the trial file is removed even when writing it fails halfway.
    const auto cleanUp = qScopeGuard([&] { QFile::remove(trial); });
    // The check works on a file, not on bytes, hence the trial copy. The write stands outside the
    // try block, so a failure to write is thrown to the caller and not taken for damage in the
    // snapshot.
    WriteWholeFile(trial, bytes);
    try {
        return SaveFiles::Problem(trial);
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

// The pointer leads into the vector and is good only until the list is changed or replaced. Null
// means that no record has exactly this name.
const SavedMetadata* ProjectMetadata::Find(const QString& name) const {
    const auto found = std::ranges::find(ProjectSavedMetadatas, name, &SavedMetadata::FileName);
    return found == ProjectSavedMetadatas.end() ? nullptr : &*found;
}

// The newest service takes over as the instance, even while an older one is still held. It has to
// be owned by a shared pointer, because transfers take a weak reference to it for their progress.
Ref<SavedStateService> SavedStateService::Create(SavedStateConfig config, Ref<IDatabaseProvider> databaseProvider) {
    const auto service = std::make_shared<SavedStateService>(std::move(config), std::move(databaseProvider));
    instance = service;
    return service;
}

Ref<SavedStateService> SavedStateService::Instance() {
    return instance.lock();
}

// Keeps a name to a single path component: "boss.1" passes, while "a/b" would reach into another
// folder and ".." would name the parent.
bool SavedStateService::IsValidName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}

// Members are initialised in the order of their declaration, so savedStateConfig_ and
// localDirectoryPath_ must be declared before the list paths that are built from them.
SavedStateService::SavedStateService(SavedStateConfig config, Ref<IDatabaseProvider> databaseProvider)
    : savedStateConfig_(std::move(config)),
      databaseProvider_(std::move(databaseProvider)),
      localDirectoryPath_(Application::DataFolder() + "/SavedState"),
      remoteProjectMetadataLocalPath_(Application::DataFolder() + '/' + remoteProjectMetadataFileName +
                                      savedStateConfig_.metadataExtension),
      localProjectMetadataLocalPath_(localDirectoryPath_ + '/' + remoteProjectMetadataFileName +
                                     savedStateConfig_.metadataExtension) {
    // Starts with an empty remote list and overwrites any copy left on disk by an earlier run; the
    // store itself is not asked until a fetch.
    remoteProjectMetadata_ = CreateRemoteProjectMetadataLocally(std::nullopt);
    localProjectMetadata_ = CreateLocalProjectMetadata();
}

// The copy of the remote list lasts only as long as the service. The local list stays on disk and
// is read again by the next one.
SavedStateService::~SavedStateService() {
    QFile::remove(remoteProjectMetadataLocalPath_);
}

// Upload, download and deletion all build the path here, so one name leads to the same file in
// each. With the testers' menu's configuration, "boss" becomes "/testers/saved-state/boss.sav".
QString SavedStateService::RemoteSnapshotPath(const QString& name) const {
    return savedStateConfig_.remoteProjectPath + name + savedStateConfig_.saveExtension;
}

QString SavedStateService::RemoteProjectMetadataPath() const {
    return savedStateConfig_.remoteProjectPath + remoteProjectMetadataFileName + savedStateConfig_.metadataExtension;
}

// An operation that has reported nothing yet reads as 0, so the popup may ask before the first
// report arrives.
float SavedStateService::RemoteOperationProgress(const QString& operation) const {
    const auto found = remoteOperationProgress_.find(operation);
    return found == remoteOperationProgress_.end() ? 0 : found->second;
}

// True means that the name must not be used; the warning has then been logged, and the caller only
// has to give up.
bool SavedStateService::Refuses(const QString& name) const {
    if (IsValidName(name)) return false;
    LogWarning(kTag, QString("\"%1\" is no snapshot name: it must not be empty, \".\" or \"..\", nor hold \"/\" or "
                             "\"\\\"")
                         .arg(name));
    return true;
}

ProjectMetadata SavedStateService::NewList() const {
    return {kProductName, {}};
}

// The values are given by position and must follow the order of SavedMetadata's fields. The last
// update is the present moment, while the creation date comes from the caller, who knows where the
// bytes are from.
SavedMetadata SavedStateService::RecordOf(const QString& name, const QByteArray& bytes, const QString& filePath,
                                          const QString& creationDate) const {
    return {name,
            Application::Version(),
            StorageServiceUtils::CheckSum(bytes),
            StorageServiceUtils::GetSize(bytes),
            filePath,
            creationDate,
            DateText(Time::LocalNow())};
}

// Without bytes it writes and returns an empty list; with them it stores what was downloaded and
// then parses it. A parse error goes to the caller, and by then the file already holds the new
// bytes.
ProjectMetadata SavedStateService::CreateRemoteProjectMetadataLocally(std::optional<QByteArray> bytes) {
    QFile::remove(remoteProjectMetadataLocalPath_);
    if (!bytes) {
        const ProjectMetadata list = NewList();
        WriteWholeFile(remoteProjectMetadataLocalPath_, JsonText(ToJson(list)).toUtf8());
        return list;
    }
    WriteWholeFile(remoteProjectMetadataLocalPath_, *bytes);
    return FromJsonText<ProjectMetadata>(StorageServiceUtils::BytesToString(*bytes), {RemoteProjectMetadataPath()});
}

// Brings the stored list into line with the folder, writes it back and returns it. If the list
// names a.sav and b.sav and the folder holds b.sav and c.sav, the result is b.sav, then c.sav. The
// member localProjectMetadata_ is not changed; that is left to the caller.
ProjectMetadata SavedStateService::CreateLocalProjectMetadata() {
    ProjectMetadata list = NewList();
    if (!QDir().mkpath(localDirectoryPath_)) throw Error("Cannot make the folder " + localDirectoryPath_);
    if (QFile::exists(localProjectMetadataLocalPath_)) {
        // An unreadable list is no loss of snapshots: list is still empty, and the scan below
        // makes records from the files themselves, with dates taken from the file system.
        try {
            list = FromJsonText<ProjectMetadata>(QString::fromUtf8(ReadWholeFile(localProjectMetadataLocalPath_)),
                                                 {localProjectMetadataLocalPath_});
        } catch (const Error& error) {
            LogWarning(kTag, QString("The list of local snapshots is made anew: %1").arg(error.what()));
        }
    }
    // The name is checked before it is joined to the folder, since the list is a file that may
    // hold anything.
    std::erase_if(list.ProjectSavedMetadatas, [&](const SavedMetadata& record) {
        return !IsValidName(record.FileName) || !QFile::exists(localDirectoryPath_ + '/' + record.FileName);
    });
    const QDir folder(localDirectoryPath_);
    for (const QFileInfo& file :
         folder.entryInfoList({'*' + savedStateConfig_.saveExtension}, QDir::Files, QDir::Name)) {
        // The list lies in the same folder and would pass for a snapshot if both extensions were
        // configured alike.
        if (file.absoluteFilePath() == QFileInfo(localProjectMetadataLocalPath_).absoluteFilePath()) continue;
        // A file that is already listed keeps its record, and with it the creation date and game
        // version noted when the record was made.
        if (list.Find(file.fileName())) continue;
        list.ProjectSavedMetadatas.push_back(RecordOf(file.fileName(), ReadWholeFile(file.filePath()),
                                                      file.absoluteFilePath(),
                                                      DateText(CreationTimeOf(file.filePath()))));
    }
    WriteWholeFile(localProjectMetadataLocalPath_, JsonText(ToJson(list)).toUtf8());
    return list;
}

void SavedStateService::RefreshLocalProjectMetadata() {
    localProjectMetadata_ = CreateLocalProjectMetadata();
}

Task<bool> SavedStateService::CreateSaveCopy(QString name) {
    if (Refuses(name)) co_return false;
    // Read through the queue, so that every write asked for before is in the copy.
    const QByteArray bytes = co_await databaseProvider_->GetDatabase()->GetBytes();
    // From here on the extension is part of the name: a copy called "boss" is listed as
    // "boss.sav". A file of that name is overwritten.
    const QString fileName = name + savedStateConfig_.saveExtension;
    const QString path = localDirectoryPath_ + '/' + fileName;
    WriteWholeFile(path, bytes);
    // Made now, by the game's clock, whatever the file system says of a file that it may have seen before.
    std::erase_if(localProjectMetadata_.ProjectSavedMetadatas,
                  [&](const SavedMetadata& record) { return record.FileName == fileName; });
    localProjectMetadata_.ProjectSavedMetadatas.push_back(
        RecordOf(fileName, bytes, QFileInfo(path).absoluteFilePath(), DateText(Time::LocalNow())));
    // Must be written before the refresh, which reads the list from disk. Otherwise the new record
    // would be lost and made again from the file system's dates.
    WriteWholeFile(localProjectMetadataLocalPath_, JsonText(ToJson(localProjectMetadata_)).toUtf8());
    RefreshLocalProjectMetadata();
    co_return true;
}

// Transfers nothing itself; it only builds the settings for StorageDownloader. The progress
// callback holds the service weakly, so a report that comes after the service has gone is logged
// and otherwise ignored. An empty progressEntry means log only.
DownloadProperties SavedStateService::Download(QString progressEntry, QString logText, qint64 maxBytes) {
    const auto progress = [self = std::weak_ptr(RefTo(this)), progressEntry, logText](float fraction) {
        LogInfo(kTag, Format(logText, fraction));
        if (const auto alive = self.lock(); alive && !progressEntry.isEmpty()) {
            alive->remoteOperationProgress_[progressEntry] = fraction;
        }
    };
    return {.TimeOut = savedStateConfig_.storageConfig.timeOut,
            .MaxRetryCount = savedStateConfig_.storageConfig.retryCount,
            .MaxMbDownloadAmount = maxBytes,
            .OnProgressUpdate = progress};
}

// Turns an Error from the client into false, so callers can join results without catching.
// Progress is recorded under progressEntry, the key that RemoteOperationProgress is asked for.
Task<bool> SavedStateService::Upload(QString path, QByteArray bytes, QString progressEntry) {
    const auto progress = [self = std::weak_ptr(RefTo(this)), progressEntry](float fraction) {
        LogInfo(kUploadTag, Format("uploadPercentage of {0} is {1}", progressEntry, fraction));
        if (const auto alive = self.lock()) alive->remoteOperationProgress_[progressEntry] = fraction;
    };
    const UploadProperties properties{.TimeOut = savedStateConfig_.storageConfig.timeOut,
                                      .MaxRetryCount = savedStateConfig_.storageConfig.retryCount,
                                      .OnProgressUpdate = progress};
    try {
        co_await StorageUploader::UploadData(path, bytes, savedStateConfig_.storageConfig.providerType, properties);
        co_return true;
    } catch (const Error&) {
        // The client has said why.
        co_return false;
    }
}

Task<bool> SavedStateService::FetchRemoteProjectMetadata(Callback callback) {
    // The callback is optional; UploadRemoteProjectMetadata fetches without one. Each way out that
    // goes through here tells the callback and the awaiting caller the same result.
    const auto answer = [&](bool result) {
        if (callback) callback(result);
        return result;
    };
    const ProviderType provider = savedStateConfig_.storageConfig.providerType;
    // Unknown counts as failure here just as a missing list does, and the list held in memory is
    // left alone.
    if (co_await StorageDownloader::FileExistInRemoteServer(RemoteProjectMetadataPath(), provider) !=
        FileExistsResult::Exists) {
        co_return answer(false);
    }
    const std::optional<QByteArray> bytes = co_await StorageDownloader::Download(
        RemoteProjectMetadataPath(), provider,
        Download(kProgressOfTheList, "downloadPercentage of Project Metadata {0}", kMaxListBytes));
    if (!bytes) co_return answer(false);
    try {
        // When parsing throws, the assignment does not happen, so the last readable list stays in
        // memory.
        remoteProjectMetadata_ = CreateRemoteProjectMetadataLocally(bytes);
    } catch (const Error& error) {
        LogError(kTag, QString("The remote list of snapshots cannot be read: %1").arg(error.what()));
        co_return answer(false);
    }
    co_return answer(true);
}

// Fetches the store's list, applies the edit and uploads the whole list again. A store that has no
// list yet starts from an empty one.
Task<bool> SavedStateService::UploadRemoteProjectMetadata(std::function<void(ProjectMetadata&)> edit) {
    const FileExistsResult exists = co_await StorageDownloader::FileExistInRemoteServer(
        RemoteProjectMetadataPath(), savedStateConfig_.storageConfig.providerType);
    // What is held may be older than the store's list, or no copy of it at all.
    ProjectMetadata list = NewList();
    // When it is unknown whether a list exists, or it exists but cannot be fetched, nothing is
    // uploaded: an edited empty list would replace the store's and drop its other records.
    if (exists == FileExistsResult::Unknown ||
        (exists == FileExistsResult::Exists && !co_await FetchRemoteProjectMetadata())) {
        LogWarning(kTag, "Could not fetch remote version from Project Metadata");
        co_return false;
    }
    if (exists == FileExistsResult::Exists) list = remoteProjectMetadata_;
    edit(list);
    const QByteArray bytes = JsonText(ToJson(list)).toUtf8();
    WriteWholeFile(remoteProjectMetadataLocalPath_, bytes);
    if (!co_await Upload(RemoteProjectMetadataPath(), bytes, kProgressOfTheList)) {
        co_return false;
    }
    // Changed only after the upload has succeeded, so memory does not claim an edit that the store
    // has not received.
    remoteProjectMetadata_ = std::move(list);
    co_return true;
}

Task<bool> SavedStateService::UploadSave(QString name, QByteArray bytes, QDateTime creationTime, Callback callback) {
    if (Refuses(name)) {
        if (callback) callback(false);
        co_return false;
    }
    const SavedMetadata uploaded = RecordOf(name, bytes, databaseProvider_->DatabasePath(), DateText(creationTime));
    // Keeps one record for each name. Uploading "boss" again renews its checksum, size, version
    // and last update, but keeps the creation date of the first upload.
    const auto edit = [uploaded](ProjectMetadata& list) {
        auto& records = list.ProjectSavedMetadatas;
        const auto known = std::ranges::find(records, uploaded.FileName, &SavedMetadata::FileName);
        if (known == records.end()) return records.push_back(uploaded);
        SavedMetadata renewed = uploaded;
        renewed.CreationDate = known->CreationDate;
        *known = renewed;
    };
    // Both uploads are started before either is awaited, so they overlap. Both are then awaited,
    // so the callback comes after the two have ended, and it gets true only if both succeeded.
    const Task<bool> snapshot = Upload(RemoteSnapshotPath(name), bytes, name);
    const Task<bool> list = UploadRemoteProjectMetadata(edit);
    const bool isUploaded = co_await snapshot;
    const bool isListed = co_await list;
    if (callback) callback(isUploaded && isListed);
    co_return isUploaded&& isListed;
}

Task<bool> SavedStateService::UploadCurrentSave(QString name, Callback callback) {
    if (Refuses(name)) {
        if (callback) callback(false);
        co_return false;
    }
    // Read through the database, as in CreateSaveCopy, so that writes still queued are included;
    // reading the file directly could miss them.
    const QByteArray bytes = co_await databaseProvider_->GetDatabase()->GetBytes();
    co_return co_await UploadSave(name, bytes, CreationTimeOf(databaseProvider_->DatabasePath()), callback);
}

Task<bool> SavedStateService::UploadLocalSave(SavedMetadata record, Callback callback) {
    if (Refuses(record.FileName)) {
        if (callback) callback(false);
        co_return false;
    }
    const QByteArray bytes = ReadWholeFile(localDirectoryPath_ + '/' + record.FileName);
    // The date from the record is used because the file's own may be later, for instance after it
    // was copied.
    const QDateTime creationTime = QDateTime::fromString(record.CreationDate, kDateFormat);
    co_return co_await UploadSave(record.FileName, bytes, creationTime, callback);
}

// The order matters. The bytes are checked first, so a refused snapshot leaves the running game
// with its database open. Then pending writes are let through, the connections are retired, and
// only then is the file replaced. After a success the provider's database stays closed, so the
// game cannot save again before a restart.
Task<bool> SavedStateService::Restore(QByteArray bytes) {
    const QString path = databaseProvider_->DatabasePath();
    if (const QString damage = DamageOf(bytes, path); !damage.isEmpty()) {
        LogError(kTag, QString("The snapshot is not put in place of %1, which stays as it was: %2").arg(path, damage));
        co_return false;
    }
    // What the frame wrote is queued by its end; all of it goes into the old file, and nothing after it.
    co_await NextFrame();
    // Every connection to the file, the provider's among them, is closed for the rest of the run.
    for (const Ref<SQLDatabase>& database : SQLDatabase::Instances()) {
        // QFileInfo compares the files and not the text of their paths, so a connection opened
        // under another spelling of the path is found too.
        if (QFileInfo(database->DBPath()) == QFileInfo(path)) database->Retire();
    }
    SqlConnection::ReplaceFile(path, bytes);
    LogInfo(kTag, "A snapshot has been put in place of " + path + "; the game must be restarted");
    co_return true;
}

Task<bool> SavedStateService::SelectLocalDatabase(SavedMetadata record, Callback callback) {
    bool isRestored = false;
    if (!Refuses(record.FileName)) {
        isRestored = co_await Restore(ReadWholeFile(localDirectoryPath_ + '/' + record.FileName));
    }
    if (callback) callback(isRestored);
    co_return isRestored;
}

Task<> SavedStateService::SelectRemoteDatabase(QString name, Callback callback) {
    if (Refuses(name)) co_return;
    // Fetched first so that the name is looked up in the store's present list. The result is not
    // tested: if the fetch fails, the search uses the list already held.
    co_await FetchRemoteProjectMetadata();
    if (const SavedMetadata* record = remoteProjectMetadata_.Find(name)) {
        co_await FetchRemoteDatabase(*record, callback);
    }
}

// The record is taken by value because SelectRemoteDatabase passes one from inside
// remoteProjectMetadata_, which may be replaced while the download is awaited.
Task<bool> SavedStateService::FetchRemoteDatabase(SavedMetadata record, Callback callback) {
    bool isRestored = false;
    if (!Refuses(record.FileName)) {
        const std::optional<QByteArray> bytes = co_await StorageDownloader::Download(
            RemoteSnapshotPath(record.FileName), savedStateConfig_.storageConfig.providerType,
            Download({}, "downloadPercentage of database " + record.FileName + " is {0}", kMaxSnapshotBytes));
        // Without bytes nothing is restored, and the callback gets false just as it does for a
        // damaged snapshot.
        if (bytes) isRestored = co_await Restore(*bytes);
    }
    if (callback) callback(isRestored);
    co_return isRestored;
}

// Removes only the file; its record goes when the local list is next made. A file that is already
// missing throws too, since QFile::remove reports failure for it.
void SavedStateService::DeleteFileLocal(const SavedMetadata& record) {
    if (Refuses(record.FileName)) return;
    const QString path = localDirectoryPath_ + '/' + record.FileName;
    if (!QFile::remove(path)) throw Error("Cannot delete " + path);
}

// The snapshot goes first and its record second, so a failed deletion leaves the record in the
// list, still leading to the file. The task gives true only when both steps succeeded; the
// callback just marks the end and carries no result.
Task<bool> SavedStateService::DeleteFileRemote(QString name, std::function<void()> callback) {
    bool isDone = false;
    const ProviderType provider = savedStateConfig_.storageConfig.providerType;
    if (!Refuses(name) && co_await StorageDownloader::FileExistInRemoteServer(RemoteSnapshotPath(name), provider) ==
                              FileExistsResult::Exists) {
        if (co_await StorageDeleter::Delete(RemoteSnapshotPath(name), provider)) {
            // Runs on the freshly fetched list, where the record may already be gone; then there
            // is nothing to erase.
            const auto drop = [name](ProjectMetadata& list) {
                auto& records = list.ProjectSavedMetadatas;
                if (const auto found = std::ranges::find(records, name, &SavedMetadata::FileName);
                    found != records.end()) {
                    records.erase(found);
                }
            };
            isDone = co_await UploadRemoteProjectMetadata(drop);
        } else {
            LogError(kTag, "Could not delete the remote snapshot " + name + "; it stays in the list");
        }
    }
    if (callback) callback();
    co_return isDone;
}

}  // namespace vellmoor
