/*
 * Keeps the local databases and the player's cloud save in step. A conflict check folds the local
 * metadata into one Save, reads the cloud side, hands both to the resolver and notes the account
 * whose cloud it read; that note is what later permits uploads. Applying the outcome either
 * uploads the local databases or writes the cloud's bytes over them. The transfers suspend, and
 * the player can change accounts meanwhile, so the account is copied before a wait and compared
 * after it.
 */
#include "cloud/sync/remote_database_service.h"

#include "cloud/sync/sync_errors.h"
#include "core/logging/i_logger.h"
#include "platform/async/time.h"
#include "storage/data_migration.h"
#include "storage/save_files.h"

namespace vellmoor {
namespace {

constexpr auto kTag = kRemoteDatabaseTag;

// Pulls the metadata of one side of a sync towards the oldest lineage and the latest write.
struct MetadataFold {
    FileMetadata oldest = FileMetadata::CreateFresh();
    FileMetadata mostRecent = FileMetadata::CreateFresh();

    // Given a starting CreationDate above 100, adding the written entries {CreationDate 100,
    // TimeStamp 500, Id a} and then {80, 300, b} leaves b as oldest and a as mostRecent, so Result
    // is {80, 500, a}. On equal stamps the one added first stays, which lets the order of
    // registration decide the Id.
    void Add(const FileMetadata& metadata) {
        if (metadata.CreationDate < oldest.CreationDate) oldest = metadata;
        if (mostRecent.IsFresh() || mostRecent.TimeStamp < metadata.TimeStamp) mostRecent = metadata;
    }

    FileMetadata Result() const { return {oldest.CreationDate, mostRecent.TimeStamp, mostRecent.Id}; }
};

// The cause beneath a failure of the transfer, for the log.
QString CauseOf(const std::exception& error) {
    const auto* sync = dynamic_cast<const SyncError*>(&error);
    return sync && !sync->InnerMessage().isEmpty() ? sync->InnerMessage() : QString(error.what());
}

// The version of the game that wrote the cloud copy, when it is newer than this one.
std::optional<QString> NewerVersionOf(const std::exception_ptr& failure) {
    // An exception_ptr does not show its type, so it is thrown again and caught by type. Only the
    // failure itself is matched, not a cause wrapped inside it; other kinds and a null pointer end
    // in nullopt.
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const NewerCloudCopyError& error) {
        return error.version;
    } catch (...) {
    }
    return std::nullopt;
}

bool IsDamage(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const DamagedCloudCopyError&) {
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace

// Members are built in the order the class declares them: storageWrapper_ copies authService
// before authentication_ moves it away. Swapping those two declarations would hand the wrapper an
// empty reference.
RemoteDatabaseService::RemoteDatabaseService(Ref<IAuthenticationService> authService,
                                             std::vector<Ref<DatabaseWithMetadataProvider>> providers,
                                             Ref<IConflictResolver<Save>> conflictResolver, Ref<IAnalytics> analytics)
    : storageWrapper_(std::make_shared<StorageWrapper>(authService)),
      conflictResolver_(std::move(conflictResolver)),
      analytics_(std::move(analytics)),
      authentication_(std::move(authService)) {
    for (const Ref<DatabaseWithMetadataProvider>& provider : providers) RegisterProvider(provider);
    initializationMetadata_ = GetLocalSave()->Metadata();
}

// Called from the constructor alone. The list stays unchanged after that, which lets the
// coroutines below suspend in the middle of a loop over it.
void RemoteDatabaseService::RegisterProvider(const Ref<DatabaseWithMetadataProvider>& provider) {
    databasesDict_.push_back(
        {provider->TrackedDatabase(), std::make_shared<RemoteDatabase>(provider, storageWrapper_)});
}

Ref<Save> RemoteDatabaseService::GetLocalSave() const {
    Save::DatabaseMap databases;
    MetadataFold fold;
    for (const Synced& synced : databasesDict_) {
        databases[synced.remote->Provider()->DatabaseName()] = synced.database;
        fold.Add(synced.database->Metadata());
    }
    return std::make_shared<Save>(databases, fold.Result());
}

Task<Ref<Save>> RemoteDatabaseService::GetRemoteSave(bool forceDownload) {
    Save::DatabaseMap remotes;
    MetadataFold fold;
    qint64 bytesDownloaded = 0;
    try {
        for (const Synced& synced : databasesDict_) {
            const QString name = synced.remote->Provider()->DatabaseName();
            const FileMetadata local = synced.database->Metadata();
            // A database whose cloud metadata agrees is entered as null and counts with its local
            // metadata, as does one without a cloud copy, so the fold still covers every database.
            // With forceDownload the question is not asked.
            if (!forceDownload && co_await synced.remote->HasMatchingMetadataAsync(local.Id, local.TimeStamp)) {
                LogInfo(kTag, "Matching metadata in remote database " + name + ". No need to download remote.");
                remotes[name] = nullptr;
                fold.Add(local);
                continue;
            }
            const Ref<DatabaseWithMetadata> copy = co_await synced.remote->DownloadRemoteDatabaseAsync();
            if (!copy) {
                remotes[name] = nullptr;
                fold.Add(local);
                continue;
            }
            bytesDownloaded += (co_await copy->GetBytes()).size();
            fold.Add(copy->Metadata());
            remotes[name] = copy;
        }
    } catch (const std::exception& error) {
        analytics_.LogDownloadFailedAnalytics(error.what());
        // One failure discards the copies already fetched, so a save made of only some of the
        // databases is not judged. The original exception travels inside, for
        // CheckForSaveConflicts to tell its kind.
        throw SaveDownloadFailedException(std::current_exception());
    }
    if (bytesDownloaded > 0) analytics_.LogDownloadSuccessAnalytics(static_cast<int>(bytesDownloaded));
    if (std::ranges::all_of(remotes, [](const auto& entry) { return entry.second == nullptr; })) co_return nullptr;
    co_return std::make_shared<Save>(remotes, fold.Result());
}

Task<Ref<IConflictInfo<Save>>> RemoteDatabaseService::CheckForSaveConflicts(bool firstSync, bool forceDownload) {
    Ref<Save> local = GetLocalSave();
    const QString account = storageWrapper_->AccountId();
    Ref<Save> remote;
    try {
        // On a failure remote stays null, which the resolver settles in favour of the local save;
        // the upload that would follow is held back by isSafeToUpload_ being false.
        remote = co_await GetRemoteSave(forceDownload);
        // What was read belongs to the account the check began with.
        isSafeToUpload_ = storageWrapper_->AccountId() == account;
        safeAccount_ = account;
        damagedAccount_.clear();
        newerAccount_.clear();
    } catch (const SaveDownloadFailedException& error) {
        isSafeToUpload_ = false;
        if (const std::optional<QString> version = NewerVersionOf(error.Inner())) {
            // Taken, it would lose what the newer game keeps in it; uploaded over, so would the cloud.
            newerAccount_ = account;
            LogWarning(kTag, error.InnerMessage() + ". It is not taken, and nothing is uploaded over it.");
            SaveFiles::OnNewerCopyRefused("the cloud save", *version);
        } else if (IsDamage(error.Inner())) {
            // Only the player can lift this one: the next check would download the same bytes.
            damagedAccount_ = account;
            LogWarning(kTag, "The cloud save cannot be read: " + error.InnerMessage() +
                                 ". Nothing is uploaded until the player replaces it with this device's save.");
        } else {
            LogInfo(kTag,
                    "Something went wrong when downloading the remote save. Disabling upload until a successful sync "
                    "is completed.");
            LogInfo(kTag, "The download failed with: " + error.InnerMessage());
        }
    }
    // The first check judges the save by the metadata kept at construction, so that writes made
    // since then do not make the local side look more recent.
    if (firstSync) local = std::make_shared<Save>(local->Databases(), initializationMetadata_);
    const Ref<IConflictInfo<Save>> info = co_await conflictResolver_->GetConflictInfo(local, remote);
    if (info->HasConflict()) analytics_.LogConflictDetected();
    co_return info;
}

bool RemoteDatabaseService::IsSafeToUpload() const {
    return isSafeToUpload_ && safeAccount_ == storageWrapper_->AccountId();
}

bool RemoteDatabaseService::CheckSafeToUpload() {
    // Lowering the flag makes the loss lasting: after a check for account A and an attempt while B
    // is signed in, going back to A needs a new check as well.
    if (isSafeToUpload_ && !IsSafeToUpload()) {
        LogInfo(kTag, "The player is signed in to another account since the last sync; uploads wait for a new one.");
        isSafeToUpload_ = false;
    }
    return isSafeToUpload_;
}

double RemoteDatabaseService::TimeSinceLastUpload() const {
    // lastUploadTime_ starts at -5, so at game time 0 this gives 5, which is not below the
    // minimum, and the first upload need not wait.
    return Time::Now() - lastUploadTime_;
}

Task<> RemoteDatabaseService::Upload(bool ignoreMinimumUploadInterval) {
    // Tested before CheckSafeToUpload, because a refused newer save also leaves uploads disallowed
    // and would otherwise be logged as an error. The empty test keeps a cleared mark from matching
    // an empty account id.
    if (!newerAccount_.isEmpty() && newerAccount_ == storageWrapper_->AccountId()) {
        LogInfo(kTag, "Not uploading: the cloud save was written by a newer version of the game.");
        co_return;
    }
    if (!CheckSafeToUpload()) {
        LogError(kTag,
                 "Tried to upload before completing a successful save sync. Make sure that a remote save download "
                 "operation completes successfully at least once before trying to upload.");
        co_return;
    }
    if (!ignoreMinimumUploadInterval && TimeSinceLastUpload() < kMinimumUploadInterval) {
        ScheduleUpload();
        co_return;
    }
    co_await UploadInternal();
}

Task<> RemoteDatabaseService::ScheduleUpload() {
    // Requests that come while one is waiting are folded into it. Asked 1 s and 2 s after an
    // upload, the first waits its full 5 s and starts just after 6 s; the second returns here.
    if (isUploadScheduled_) co_return;
    isUploadScheduled_ = true;
    // The flag drops on each way out, the early return and a throw included; left up, it would
    // block later scheduled uploads.
    const auto done = qScopeGuard([this] { isUploadScheduled_ = false; });
    LogInfo(kTag, "Scheduling save file upload...");
    co_await Seconds(kMinimumUploadInterval);
    co_await NextFrame();
    // The account may have changed while it waited.
    if (!CheckSafeToUpload()) {
        LogInfo(kTag, "Dropped the scheduled upload: no sync has read the cloud of this account.");
        co_return;
    }
    co_await UploadInternal();
}

Task<bool> RemoteDatabaseService::UploadInternal() {
    if (!authentication_->IsAuthenticated()) {
        LogInfo(kTag, "Skipping upload request because user isn't authenticated.");
        co_return false;
    }
    const QString account = safeAccount_;
    try {
        // Set before the transfers, so the interval counts from start to start and a failed pass
        // uses it up too.
        lastUploadTime_ = Time::Now();
        for (const Synced& synced : databasesDict_) co_await synced.remote->UploadLocalDatabase(account);
        analytics_.LogUploadSuccessAnalytics();
    } catch (const std::exception& error) {
        LogWarning(kTag, QString("%1 %2").arg(error.what(), CauseOf(error)));
        analytics_.LogUploadFailAnalytics(error.what());
        co_return false;
    }
    // Sent for another account than the one signed in by now, it did not go.
    co_return storageWrapper_->AccountId() == account;
}

bool RemoteDatabaseService::IsCloudCopyDamaged() const {
    return !damagedAccount_.isEmpty() && damagedAccount_ == storageWrapper_->AccountId() &&
           authentication_->IsAuthenticated();
}

// The check read the cloud file, and the player has chosen to put this device's save in its place: that is the upload
// that keeping this device's save in a conflict makes.
Task<bool> RemoteDatabaseService::ReplaceDamagedCloudCopy() {
    if (!IsCloudCopyDamaged()) co_return false;
    const QString account = damagedAccount_;
    isSafeToUpload_ = true;
    // UploadInternal sends for safeAccount_, so it has to name this account before the call.
    safeAccount_ = account;
    LogInfo(kTag, "Replacing the damaged cloud save with this device's save...");
    const bool isReplaced = co_await UploadInternal();
    // The flag is left alone here: a check of the new account may have set it meanwhile, and
    // lowering it would undo that.
    if (storageWrapper_->AccountId() != account) co_return false;
    if (!isReplaced) {
        // The store may hold the damaged copy still, or part of ours: nothing goes up over it until it is read again or
        // replaced whole.
        isSafeToUpload_ = false;
        co_return false;
    }
    damagedAccount_.clear();
    co_return true;
}

// True says that the outcome was applied, not that an upload has finished, since
// ApplyConflictResolve does not wait for one.
Task<bool> RemoteDatabaseService::TryAutoResolveConflict(Ref<IConflictInfo<Save>> conflictInfo) {
    if (!conflictInfo || !conflictInfo->HasConflict() || !conflictInfo->IsAutoResolvable()) co_return false;
    co_await ApplyConflictResolve(conflictInfo);
    co_return true;
}

Task<> RemoteDatabaseService::ApplyConflictResolve(Ref<IConflictInfo<Save>> resolvedConflict) {
    if (!resolvedConflict || !resolvedConflict->IsAutoResolvable()) {
        LogError(kTag, "Conflict is not resolved!");
        co_return;
    }
    const Ref<Save> chosen = resolvedConflict->Chosen();
    // Compared by reference, so Chosen() has to be one of the two Save objects themselves, not an
    // equal copy.
    if (chosen && chosen == resolvedConflict->Local()) {
        // The test comes first because the local save is also chosen after a failed read, when
        // Upload would log an error.
        if (CheckSafeToUpload()) Upload(false);
    } else if (chosen && chosen == resolvedConflict->Remote()) {
        // Awaited, so a failed overwrite throws past the analytics call and is not counted as a
        // resolution.
        co_await OverwriteDatabases(chosen, resolvedConflict->Local());
    }
    analytics_.LogConflictResolution();
}

Task<> RemoteDatabaseService::OverwriteDatabases(Ref<Save> preferredSave, Ref<Save> saveToOverwrite) {
    for (const auto& [name, preferred] : preferredSave->Databases()) {
        if (!saveToOverwrite->Databases().contains(name)) continue;
        const Ref<IDatabase> local = saveToOverwrite->Database(name);
        const auto synced =
            std::ranges::find_if(databasesDict_, [&](const Synced& entry) { return entry.database == local; });
        if (synced == databasesDict_.end()) throw Error(name + " is not a database that is synced");
        // Null stands for a database that needs no new bytes; it still takes the shared metadata
        // and the migration below.
        if (preferred) {
            const QByteArray bytes = co_await preferred->GetBytes();
            // An empty file is a sound, empty database, and would pass for a save.
            if (bytes.isEmpty()) throw Error("The cloud copy of " + name + " could not be read");
            co_await local->RewriteDatabase(bytes);
        }
        // Comes after the rewrite, which replaces the database's content and with it a metadata
        // row written earlier. Each database gets the save's folded metadata, not that of its own
        // copy, so that they carry one version.
        synced->remote->SetLocalDatabaseMetadata(preferredSave->Metadata());
        const Ref<DatabaseWithMetadataProvider>& provider = synced->remote->Provider();
        // The downloaded bytes keep the versions that wrote them, so they are migrated before the
        // next database is handled.
        co_await DataMigration::Run(provider, provider->MigrationOptions());
    }
}

}  // namespace vellmoor
