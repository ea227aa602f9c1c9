#pragma once

#include "platform/records/record.h"
#include "storage/files/storage_client.h"
#include "storage/i_database_provider.h"

namespace vellmoor {

// Where the testers' snapshots of a save are kept on the file store, and how their files are named.
struct SavedStateConfig {
    StorageConfig storageConfig;
    // Put in front of every remote file name as it stands, with no separator added.
    QString remoteProjectPath;
    QString saveExtension;
    QString metadataExtension = ".json";
};

// One snapshot in a list.
struct SavedMetadata {
    // Locally the file name with its extension; remotely the name given at upload.
    QString FileName;
    QString GameVersion;
    // The store's checksum of the bytes.
    QString ValidationID;
    // In kilobytes.
    double Size = 0;
    // Locally the snapshot's file; remotely the save that was uploaded, on the device that uploaded it.
    QString FilePath;
    QString CreationDate;
    QString LastUpdateDate;
    RECORD(SavedMetadata, FileName, GameVersion, ValidationID, Size, FilePath, CreationDate, LastUpdateDate)
};

// The snapshots of one place: the device's folder, or the file store.
struct ProjectMetadata {
    QString ProjectName;
    std::vector<SavedMetadata> ProjectSavedMetadatas;
    RECORD(ProjectMetadata, ProjectName, ProjectSavedMetadatas)

    const SavedMetadata* Find(const QString& name) const;
};

// Testers' snapshots of one save file: byte-for-byte copies, kept by name in the folder "SavedState" and on the file
// store, each place with its list. A snapshot can be taken of the save or uploaded, and put back in place of the save.
//
// A name that is empty, "." or "..", or holds a slash or a backslash, is refused wherever it comes from, typed or read
// from a list, so no name reaches beyond its folder. Refused and failed operations answer false.
class SavedStateService : public Shared {
public:
    using Callback = std::function<void(bool)>;

    static constexpr auto remoteProjectMetadataFileName = "RemoteProjectMetadata";
    static constexpr auto kProgressOfTheList = "RemoteProjectMetadata";

    // The service made last, which the saved-state menu works with; null when there is none.
    static Ref<SavedStateService> Create(SavedStateConfig config, Ref<IDatabaseProvider> databaseProvider);
    static Ref<SavedStateService> Instance();

    static bool IsValidName(const QString& name);

    SavedStateService(SavedStateConfig config, Ref<IDatabaseProvider> databaseProvider);
    ~SavedStateService() override;

    // Copies the save, with every write queued so far, into the local snapshot of that name.
    Task<bool> CreateSaveCopy(QString name);

    void RefreshLocalProjectMetadata();
    ProjectMetadata CreateLocalProjectMetadata();
    ProjectMetadata CreateRemoteProjectMetadataLocally(std::optional<QByteArray> bytes);
    const ProjectMetadata& LocalProjectMetadata() const { return localProjectMetadata_; }
    void SetLocalProjectMetadata(ProjectMetadata metadata) { localProjectMetadata_ = std::move(metadata); }
    const ProjectMetadata& RemoteProjectMetadata() const { return remoteProjectMetadata_; }

    Task<bool> FetchRemoteProjectMetadata(Callback callback = {});
    // Applies the edit to the list as the store has it, and uploads it. When that list cannot be read, nothing is
    // uploaded, so records that others made are never lost.
    Task<bool> UploadRemoteProjectMetadata(std::function<void(ProjectMetadata&)> edit);

    Task<bool> UploadSave(QString name, QByteArray bytes, QDateTime creationTime, Callback callback = {});
    Task<bool> UploadCurrentSave(QString name, Callback callback = {});
    Task<bool> UploadLocalSave(SavedMetadata record, Callback callback = {});

    // These put a snapshot in place of the save, once every write queued so far has been run, and leave the save's
    // connections closed: the game must be restarted. A snapshot that is no sound database is refused, and the save
    // stays as it was.
    Task<bool> SelectLocalDatabase(SavedMetadata record, Callback callback = {});
    // Does nothing, and does not call back, when the remote list has no snapshot of that name.
    Task<> SelectRemoteDatabase(QString name, Callback callback = {});
    Task<bool> FetchRemoteDatabase(SavedMetadata record, Callback callback = {});

    void DeleteFileLocal(const SavedMetadata& record);
    // Drops the record only once the snapshot is gone. Calls back in every case.
    Task<bool> DeleteFileRemote(QString name, std::function<void()> callback = {});

    // By operation: the list's transfers, and a snapshot's upload under its name. 0 until the operation reports.
    float RemoteOperationProgress(const QString& operation) const;

    QString LocalDirectoryPath() const { return localDirectoryPath_; }
    QString RemoteSnapshotPath(const QString& name) const;
    QString RemoteProjectMetadataPath() const;

private:
    ProjectMetadata NewList() const;
    SavedMetadata RecordOf(const QString& name, const QByteArray& bytes, const QString& filePath,
                           const QString& creationDate) const;
    DownloadProperties Download(QString progressEntry, QString logText, qint64 maxBytes);
    Task<bool> Upload(QString path, QByteArray bytes, QString progressEntry);
    Task<bool> Restore(QByteArray bytes);
    bool Refuses(const QString& name) const;

    SavedStateConfig savedStateConfig_;
    Ref<IDatabaseProvider> databaseProvider_;
    QString localDirectoryPath_;
    QString remoteProjectMetadataLocalPath_;
    QString localProjectMetadataLocalPath_;
    ProjectMetadata remoteProjectMetadata_;
    ProjectMetadata localProjectMetadata_;
    std::map<QString, float> remoteOperationProgress_;
};

}  // namespace vellmoor
