/*
 * Moves the save database between the device and the cloud store. An upload sends the database's
 * bytes stamped with an id and a timestamp, and the matching check compares those stamps to tell
 * whether the cloud already holds that save. A download passes its checks in steps, first on the
 * bytes and then on a temporary file, before it is opened as a database apart from the local one.
 * Null means there is no copy to use, while an unclear, damaged or newer copy throws.
 * RemoteDatabase ties both directions to one local database and passes on its update event.
 */
#include "cloud/sync/database_transfer.h"

#include <QtEndian>

#include "cloud/sync/sync_errors.h"
#include "core/logging/i_logger.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "storage/database_provider.h"
#include "storage/save_files.h"

namespace vellmoor {
namespace {

constexpr auto kTag = kRemoteDatabaseTag;

// What the bytes' own header says against them, or empty. A file that was cut short is shorter than the pages its
// header counts, which the database would only find out on reading the missing ones.
QString HeaderProblem(const QByteArray& bytes) {
    // The length is given because the signature ends in a zero byte, at which a length found by
    // scanning would stop.
    constexpr QByteArrayView kMagic("SQLite format 3\0", 16);
    // An SQLite header is 100 bytes long, so this test also keeps the reads below, the last at
    // offset 92, inside the data.
    if (bytes.size() < 100 || !bytes.startsWith(kMagic)) return "it is not a database";
    const auto at = [&](int offset) { return qFromBigEndian<quint32>(bytes.constData() + offset); };
    // The field has 16 bits and cannot hold 65536, so the format writes 1 for that size; a stored
    // 4096 is taken as it is.
    const quint32 pageSize =
        qFromBigEndian<quint16>(bytes.constData() + 16) == 1 ? 65536 : qFromBigEndian<quint16>(bytes.constData() + 16);
    const quint32 pages = at(28);
    // The count is only kept by writers that also stamp it with the change counter.
    if (pages == 0 || at(92) != at(24)) return {};
    // With 4096-byte pages and a count of 10 the file must hold exactly 40960 bytes; one cut to
    // 36864 is reported, and so is a longer one. The product is taken in 64 bits because 65536
    // pages of 65536 bytes would wrap to 0 in 32.
    if (static_cast<qint64>(pageSize) * pages != bytes.size()) {
        return QString("it holds %1 bytes where its header counts %2").arg(bytes.size()).arg(qint64(pageSize) * pages);
    }
    // Empty means only that the header has nothing against the file; its contents are examined
    // later, once it is on disk.
    return {};
}

}  // namespace

DatabaseUploader::DatabaseUploader(Ref<StorageWrapper> storageService, QString saveFileName,
                                   Ref<IDatabaseProvider> databaseProvider)
    : saveFileName_(std::move(saveFileName)),
      storageService_(std::move(storageService)),
      databaseProvider_(std::move(databaseProvider)) {}

Task<> DatabaseUploader::Upload(QString id, qint64 timestamp, QString forAccount) {
    LogInfo(kTag, "Uploading database " + saveFileName_ + "...");
    const QByteArray bytes = co_await databaseProvider_->GetDatabase()->GetBytes();
    // The task ends normally here and nothing is sent, so the log is the only sign that the upload
    // was skipped.
    if (bytes.isEmpty()) {
        LogError(kTag, "Did not upload, because couldn't retrieve valid metadata from database.");
        co_return;
    }
    // HasMatchingMetadataAsync looks up these two keys and compares the date as decimal text, so
    // keys and format must change in both places together.
    metadata_["guid"] = id;
    metadata_["save_date"] = QString::number(timestamp);
    co_await storageService_->UploadUserDataAsync(saveFileName_, bytes, metadata_, forAccount);
}

DatabaseDownloader::DatabaseDownloader(Ref<StorageWrapper> storageWrapper, QString saveFileName, QString remoteFileName)
    : saveFileName_(std::move(saveFileName)),
      remoteFileName_(std::move(remoteFileName)),
      storageWrapper_(std::move(storageWrapper)) {}

QString DatabaseDownloader::RemoteFileTempLocation() const {
    return Application::CacheFolder() + "/" + remoteFileName_;
}

// True only when the cloud file surely exists and both stamps agree. An unknown existence, missing
// metadata or a missing key all give false, so false does not prove that the saves differ. A
// timestamp of 1700 matches the text "1700" and nothing else.
Task<bool> DatabaseDownloader::HasMatchingMetadataAsync(QString id, qint64 timestamp) {
    if (co_await storageWrapper_->UserFileExists(saveFileName_) != FileExistsResult::Exists) co_return false;
    const std::optional<CloudFileMetadata> metadata =
        co_await storageWrapper_->DownloadUserFileMetadataAsync(saveFileName_);
    if (!metadata) co_return false;
    const std::optional<QString> guid = metadata->TryGetCustomMetadata("guid");
    if (!guid) {
        LogInfo(kTag, "No custom metadata found with key 'guid'");
        co_return false;
    }
    const std::optional<QString> saveDate = metadata->TryGetCustomMetadata("save_date");
    if (!saveDate) {
        LogInfo(kTag, "No custom metadata found with key 'save_date'");
        co_return false;
    }
    co_return *guid == id && *saveDate == QString::number(timestamp);
}

Task<Ref<DatabaseWithMetadata>> DatabaseDownloader::DownloadRemoteDatabase() {
    const FileExistsResult exists = co_await storageWrapper_->UserFileExists(saveFileName_);
    if (exists == FileExistsResult::NotExists) {
        LogInfo(kTag, "Remote database " + saveFileName_ + " doesn't exist.");
        co_return nullptr;
    }
    // Kept apart from NotExists, since returning null here would let a failed check pass for a
    // cloud without a save.
    if (exists == FileExistsResult::Unknown) {
        throw Error("A problem occurred and we could not verify if the remote database " + saveFileName_ + " exists.");
    }
    const QByteArray bytes = co_await storageWrapper_->DownloadUserDataAsync(saveFileName_);
    if (bytes.isEmpty()) {
        LogInfo(kTag,
                "Downloaded empty data, something went wrong when downloading remote database " + saveFileName_ + ".");
        co_return nullptr;
    }
    // Checked before anything on disk is touched, so a truncated download leaves the earlier copy
    // open and its file in place.
    if (const QString problem = HeaderProblem(bytes); !problem.isEmpty()) {
        throw DamagedCloudCopyError("The downloaded " + saveFileName_ + " is damaged: " + problem);
    }

    const QString path = RemoteFileTempLocation();
    // Each download uses the same path, so connections to the previous copy must be closed before
    // its file is overwritten. A database returned by an earlier call should no longer be in use
    // by then.
    CloseEarlierCopy();
    // A journal left by an earlier copy would be played back into this one.
    QFile::remove(path + "-journal");
    WriteWholeFile(path, bytes);
    // This check works on a file, which is why the bytes are written first. A rejected file is
    // removed before the throw, so no bad copy stays at the path.
    if (const QString problem = SaveFiles::Problem(path); !problem.isEmpty()) {
        QFile::remove(path);
        throw DamagedCloudCopyError("The downloaded " + saveFileName_ + " is damaged: " + problem);
    }
    // Comes after the damage check, so the version is read only from a file that passed it.
    if (const QString version = SaveFiles::NewerVersion(path); !version.isEmpty()) {
        QFile::remove(path);
        throw NewerCloudCopyError("The downloaded " + saveFileName_ + " was written by version " + version +
                                      " of the game, newer than this one",
                                  version);
    }

    // Opened as a cache: it is only a copy of what the store holds. Its recorded version is left as it came: were this
    // game's version written into it, the migrations that run once it replaces the save would take an older game's copy
    // for an up-to-date one and leave its tables as they were.
    const Ref<DatabaseProvider> provider =
        DatabaseProvider::Create(remoteFileName_, path, DataMigrationOptions::Ignore, SQLDatabase::Kind::Cache);
    // Remembered before the next wait, so a later download can close this copy even if opening its
    // metadata fails.
    openCopy_ = provider;
    const Ref<DatabaseWithMetadataProvider> copy = co_await DatabaseWithMetadataProvider::Create(provider, false);
    co_return copy->TrackedDatabase();
}

void DatabaseDownloader::CloseEarlierCopy() {
    // The member is emptied before the close; on the first download it is null and nothing
    // happens.
    if (const Ref<IDatabaseProvider> earlier = std::exchange(openCopy_, nullptr)) earlier->CloseCachedConnections();
}

// The second member is read from the first, not from the parameter, which has been moved from by
// then. This relies on localDatabaseProvider_ being declared before localDatabase_.
RemoteDatabase::RemoteDatabase(Ref<DatabaseWithMetadataProvider> provider, Ref<StorageWrapper> storage)
    : localDatabaseProvider_(std::move(provider)), localDatabase_(localDatabaseProvider_->TrackedDatabase()) {
    const QString name = localDatabaseProvider_->DatabaseName();
    localDatabase_->OnDatabaseUpdated.Subscribe(this, [this] {
        if (OnDatabaseUpdated) OnDatabaseUpdated();
    });
    // The cloud file carries the local database's name, while the temporary file gets a suffix:
    // for "save" the download lands in "save_Remote".
    databaseDownloader_ = std::make_shared<DatabaseDownloader>(storage, name, name + "_Remote");
    uploader_ = std::make_shared<DatabaseUploader>(storage, name, localDatabaseProvider_);
}

// Not a coroutine, so the id and timestamp are read at the call itself, before the uploader
// fetches the bytes.
Task<> RemoteDatabase::UploadLocalDatabase(QString forAccount) {
    const FileMetadata metadata = localDatabase_->Metadata();
    return uploader_->Upload(metadata.Id, metadata.TimeStamp, std::move(forAccount));
}

Task<Ref<DatabaseWithMetadata>> RemoteDatabase::DownloadRemoteDatabaseAsync() {
    // Gives the same null as a missing cloud copy, so a caller cannot tell the two apart by the
    // result.
    if (!databaseDownloader_->CanDownload()) return Task<Ref<DatabaseWithMetadata>>::Completed(nullptr);
    return databaseDownloader_->DownloadRemoteDatabase();
}

Task<bool> RemoteDatabase::HasMatchingMetadataAsync(QString id, qint64 timestamp) {
    return databaseDownloader_->HasMatchingMetadataAsync(std::move(id), timestamp);
}

void RemoteDatabase::SetLocalDatabaseMetadata(const FileMetadata& metadata) {
    localDatabase_->UpdateMetadata(metadata);
}

}  // namespace vellmoor
