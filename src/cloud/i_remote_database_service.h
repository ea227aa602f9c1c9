#pragma once

#include <map>

#include "platform/async/task.h"
#include "storage/database_with_metadata.h"

namespace vellmoor {

// One side of a sync: the synced databases by name, and the metadata that stands for all of them. On the cloud side a
// database may be null: it had no copy to offer (none in the cloud, or the same as the local one).
class Save : public Shared {
public:
    using DatabaseMap = std::map<QString, Ref<IDatabase>>;

    Save(DatabaseMap databases, FileMetadata metadata)
        : databases_(std::move(databases)), metadata_(std::move(metadata)) {}

    virtual const FileMetadata& Metadata() const { return metadata_; }
    const DatabaseMap& Databases() const { return databases_; }
    // Null when there is none under that name, or it had no copy.
    Ref<IDatabase> Database(const QString& name) const {
        auto found = databases_.find(name);
        return found == databases_.end() ? nullptr : found->second;
    }

private:
    DatabaseMap databases_;
    FileMetadata metadata_;
};

// What a comparison of two saves found. A conflict that is auto-resolvable is settled: `Chosen` is the one to keep, and
// it is the very object `Local` or `Remote` holds. Any of the three may be null.
template <class T>
class IConflictInfo : public virtual Shared {
public:
    virtual Ref<T> Local() const = 0;
    virtual Ref<T> Remote() const = 0;
    virtual Ref<T> Chosen() const = 0;
    virtual bool HasConflict() const = 0;
    virtual bool IsAutoResolvable() const = 0;
};

template <class T>
class ConflictInfo final : public IConflictInfo<T> {
public:
    // The player has to choose.
    static Ref<ConflictInfo> CreateConflict(Ref<T> local, Ref<T> remote) {
        return Ref<ConflictInfo>(new ConflictInfo(std::move(local), std::move(remote), nullptr, true, false));
    }
    // Settled: keep `preferred`, which is `local` or `remote` (or null for neither).
    static Ref<ConflictInfo> CreateResolve(Ref<T> local, Ref<T> remote, Ref<T> preferred) {
        return Ref<ConflictInfo>(
            new ConflictInfo(std::move(local), std::move(remote), std::move(preferred), true, true));
    }
    // Nothing to do: the two are the same.
    static Ref<ConflictInfo> CreateNonConflict() {
        return Ref<ConflictInfo>(new ConflictInfo(nullptr, nullptr, nullptr, false, false));
    }

    Ref<T> Local() const override { return local_; }
    Ref<T> Remote() const override { return remote_; }
    Ref<T> Chosen() const override { return chosen_; }
    bool HasConflict() const override { return hasConflict_; }
    bool IsAutoResolvable() const override { return isAutoResolvable_; }

private:
    ConflictInfo(Ref<T> local, Ref<T> remote, Ref<T> chosen, bool hasConflict, bool isAutoResolvable)
        : local_(std::move(local)),
          remote_(std::move(remote)),
          chosen_(std::move(chosen)),
          hasConflict_(hasConflict),
          isAutoResolvable_(isAutoResolvable) {}

    Ref<T> local_;
    Ref<T> remote_;
    Ref<T> chosen_;
    bool hasConflict_ = false;
    bool isAutoResolvable_ = false;
};

// Decides whether two saves conflict and, when a fixed rule can, which one to keep. `remote` may be null.
template <class T>
class IConflictResolver : public virtual Shared {
public:
    virtual Task<Ref<IConflictInfo<T>>> GetConflictInfo(Ref<T> local, Ref<T> remote) = 0;
};

// Keeps the synced databases in step with their copies under the player's account in the cloud file store.
class IRemoteDatabaseService : public Service {
public:
    // Compares the local save with the cloud one. With firstSync, the local side is the save as it stood when the
    // service was made at start-up; forceDownload downloads the cloud copy even when its metadata matches. A cloud copy
    // that cannot be read counts as none, and uploads stay off until a check reads the cloud again.
    virtual Task<Ref<IConflictInfo<Save>>> CheckForSaveConflicts(bool firstSync, bool forceDownload) = 0;
    // Uploads now, or once about 5 seconds after the last upload; refused before a check has read the cloud. A failed
    // transfer is only reported to analytics.
    virtual Task<> Upload(bool ignoreMinimumUploadInterval) = 0;
    // Carries out a settled conflict: uploads the local save, or replaces the local databases by the cloud copies
    // (the running game then still holds what it read from the old ones).
    virtual Task<> ApplyConflictResolve(Ref<IConflictInfo<Save>> resolvedConflict) = 0;
    // True when the information was a settled conflict, and it has been carried out.
    virtual Task<bool> TryAutoResolveConflict(Ref<IConflictInfo<Save>> conflictInfo) = 0;
    // The last check of the signed-in account downloaded a cloud copy that is no sound database. Unlike a transfer that
    // failed, it will not mend itself: every later check downloads the same copy.
    virtual bool IsCloudCopyDamaged() const = 0;
    // Uploads the local save over that copy; true when it reached the store. Uploads are then on again.
    virtual Task<bool> ReplaceDamagedCloudCopy() = 0;
};

// Whether the conflict was settled on the cloud's save, which the running game then no longer holds: it starts again.
inline bool TakesTheCloudSave(const Ref<IConflictInfo<Save>>& solution) {
    return solution && solution->IsAutoResolvable() && solution->Chosen() && solution->Chosen() == solution->Remote();
}

}  // namespace vellmoor
