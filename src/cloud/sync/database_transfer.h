#pragma once

#include "cloud/sync/storage_wrapper.h"
#include "storage/database_with_metadata.h"

namespace vellmoor {

// Sends one local database file to the player's cloud file, with the metadata that tells which version it is: "guid",
// the metadata's id, and "save_date", its time stamp in decimal digits.
class DatabaseUploader : public Shared {
public:
    DatabaseUploader(Ref<StorageWrapper> storageService, QString saveFileName, Ref<IDatabaseProvider> databaseProvider);

    // Errors of the transfer reach the caller. Sends nothing once the player is signed in to an account other than
    // `forAccount`, when one is given.
    Task<> Upload(QString id, qint64 timestamp, QString forAccount = {});

private:
    QString saveFileName_;
    CloudFileMetadata::Values metadata_{{"guid", ""}, {"save_date", ""}};
    Ref<StorageWrapper> storageService_;
    Ref<IDatabaseProvider> databaseProvider_;
};

// Reads the player's cloud file: whether its metadata matches a local version, and the file itself, opened from a
// copy in the cache folder. The copy is opened as it came, with no migration: it keeps the versions that wrote it.
class DatabaseDownloader : public Shared {
public:
    DatabaseDownloader(Ref<StorageWrapper> storageWrapper, QString saveFileName, QString remoteFileName);

    bool CanDownload() const { return storageWrapper_->IsEnabled(); }
    QString RemoteFileTempLocation() const;

    // Null when there is no cloud file, or the store gave no bytes. Fails when its existence cannot be told, and when
    // the bytes are no whole, sound database: such a copy is never opened.
    Task<Ref<DatabaseWithMetadata>> DownloadRemoteDatabase();
    Task<bool> HasMatchingMetadataAsync(QString id, qint64 timestamp);

private:
    // Lets go of the copy that the last download opened, whose file the next one writes again.
    void CloseEarlierCopy();

    QString saveFileName_;
    QString remoteFileName_;
    Ref<StorageWrapper> storageWrapper_;
    Ref<IDatabaseProvider> openCopy_;
};

// One synced database as the sync engine sees it: the local one with its metadata, and the way to its cloud file.
class RemoteDatabase : public Shared {
public:
    RemoteDatabase(Ref<DatabaseWithMetadataProvider> provider, Ref<StorageWrapper> storage);

    const Ref<DatabaseWithMetadataProvider>& Provider() const { return localDatabaseProvider_; }
    const Ref<DatabaseWithMetadata>& LocalDatabase() const { return localDatabase_; }

    Task<> UploadLocalDatabase(QString forAccount = {});
    // Null when the player has no account to read from, or there is nothing to read.
    Task<Ref<DatabaseWithMetadata>> DownloadRemoteDatabaseAsync();
    Task<bool> HasMatchingMetadataAsync(QString id, qint64 timestamp);
    FileMetadata GetLocalDatabaseMetadata() const { return localDatabase_->Metadata(); }
    // Takes these values at once; their row is written in the database's queue.
    void SetLocalDatabaseMetadata(const FileMetadata& metadata);

    // Called after every write to the local database.
    std::function<void()> OnDatabaseUpdated;

private:
    Ref<DatabaseDownloader> databaseDownloader_;
    Ref<DatabaseUploader> uploader_;
    Ref<DatabaseWithMetadataProvider> localDatabaseProvider_;
    Ref<DatabaseWithMetadata> localDatabase_;
};

}  // namespace vellmoor
