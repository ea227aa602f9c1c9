#pragma once

#include "cloud/i_authentication_service.h"
#include "cloud/i_remote_database_service.h"
#include "cloud/sync/database_transfer.h"
#include "cloud/sync/remote_database_analytics.h"

namespace vellmoor {

// The cloud sync of the metadata-tracked databases. It uploads only after a conflict check has read the player's
// cloud file, and only to the account that check was for: once the player is signed in to another account, nothing is
// uploaded until a check of the new one has read its cloud.
class RemoteDatabaseService : public IRemoteDatabaseService {
public:
    // Game seconds between the starts of two upload passes asked for without haste.
    static constexpr double kMinimumUploadInterval = 5;

    RemoteDatabaseService(Ref<IAuthenticationService> authService,
                          std::vector<Ref<DatabaseWithMetadataProvider>> providers,
                          Ref<IConflictResolver<Save>> conflictResolver, Ref<IAnalytics> analytics);

    Task<Ref<IConflictInfo<Save>>> CheckForSaveConflicts(bool firstSync, bool forceDownload) override;
    Task<> Upload(bool ignoreMinimumUploadInterval) override;
    Task<> ApplyConflictResolve(Ref<IConflictInfo<Save>> resolvedConflict) override;
    Task<bool> TryAutoResolveConflict(Ref<IConflictInfo<Save>> conflictInfo) override;
    bool IsCloudCopyDamaged() const override;
    Task<bool> ReplaceDamagedCloudCopy() override;

    // The last conflict check read the cloud of the account that is signed in now.
    bool IsSafeToUpload() const;

private:
    struct Synced {
        Ref<DatabaseWithMetadata> database;
        Ref<RemoteDatabase> remote;
    };

    void RegisterProvider(const Ref<DatabaseWithMetadataProvider>& provider);
    Ref<Save> GetLocalSave() const;
    // Null when the cloud has nothing to offer that differs from the local databases.
    Task<Ref<Save>> GetRemoteSave(bool forceDownload);
    Task<> ScheduleUpload();
    // True when every database reached the store.
    Task<bool> UploadInternal();
    Task<> OverwriteDatabases(Ref<Save> preferredSave, Ref<Save> saveToOverwrite);
    double TimeSinceLastUpload() const;
    // Forgets a check that was made for another account than the one signed in now.
    bool CheckSafeToUpload();

    Ref<StorageWrapper> storageWrapper_;
    // In the order of registration.
    std::vector<Synced> databasesDict_;
    Ref<IConflictResolver<Save>> conflictResolver_;
    RemoteDatabaseAnalytics analytics_;
    double lastUploadTime_ = -kMinimumUploadInterval;
    bool isUploadScheduled_ = false;
    FileMetadata initializationMetadata_;
    Ref<IAuthenticationService> authentication_;
    bool isSafeToUpload_ = false;
    // The account whose cloud the check that allowed uploads read.
    QString safeAccount_;
    // The account whose cloud copy the last check found damaged; empty when it was not.
    QString damagedAccount_;
    // The account whose cloud save a newer game wrote, as the last check found: nothing goes up over it.
    QString newerAccount_;
};

}  // namespace vellmoor
