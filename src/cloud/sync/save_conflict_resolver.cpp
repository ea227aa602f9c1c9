/*
 * Decides between two saves from their metadata alone and returns each verdict as an already
 * completed task, since nothing here waits. The tests run from certain to doubtful: no cloud save,
 * same version, a side never written, then age and last write; what is left over goes to the
 * player.
 */
#include "cloud/sync/save_conflict_resolver.h"

#include "cloud/sync/storage_wrapper.h"
#include "core/logging/i_logger.h"
#include "platform/async/time.h"

namespace vellmoor {
namespace {

constexpr auto kTag = kRemoteDatabaseTag;

}  // namespace

Task<Ref<IConflictInfo<Save>>> SaveConflictResolver::GetConflictInfo(Ref<Save> local, Ref<Save> remote) {
    // The service passes null for a cloud without a file, one that already matches and a failed
    // read alike, so local is chosen; whether an upload may follow is decided there.
    if (!remote) {
        LogInfo(kTag, "Conflict detected: Remote database is null");
        return Task<Ref<IConflictInfo<Save>>>::Completed(ConflictInfo<Save>::CreateResolve(local, nullptr, local));
    }
    if (AreExactMatches(*local, *remote)) {
        LogInfo(kTag, "No save conflict detected because remote save and local save are exact matches");
        return Task<Ref<IConflictInfo<Save>>>::Completed(ConflictInfo<Save>::CreateNonConflict());
    }
    if (const Ref<Save> preferred = GetPreferred(local, remote)) {
        return Task<Ref<IConflictInfo<Save>>>::Completed(ConflictInfo<Save>::CreateResolve(local, remote, preferred));
    }
    return Task<Ref<IConflictInfo<Save>>>::Completed(ConflictInfo<Save>::CreateConflict(local, remote));
}

Ref<Save> SaveConflictResolver::GetPreferred(const Ref<Save>& local, const Ref<Save>& remote) const {
    const FileMetadata& mine = local->Metadata();
    const FileMetadata& theirs = remote->Metadata();
    if (mine.IsFresh() && theirs.IsFresh()) {
        LogInfo(kTag, "Save conflict auto resolved: Both save files are fresh");
        return local;
    }
    if (theirs.IsFresh()) {
        LogInfo(kTag, "Save conflict auto resolved: Remote save is a fresh file. Uploading local save...");
        return local;
    }
    if (mine.IsFresh()) {
        LogInfo(kTag, "Save conflict auto resolved: Local save is fresh. Overwriting with remote...");
        return remote;
    }
    // With local {CreationDate 100, TimeStamp 500} against cloud {80, 400}, the older cloud
    // lineage is enough to ask the player, though the local write is later. Equal values on both
    // sides pass on towards local.
    if (mine.CreationDate > theirs.CreationDate || mine.TimeStamp < theirs.TimeStamp) return nullptr;
    // A local last write stamped by a clock ahead says nothing of whether this save was played after one that another
    // device stamped with a right clock, so the player chooses.
    const qint64 now = Time::UtcNow().toSecsSinceEpoch();
    // A cloud stamp that is later than now as well does not stop here, and local wins on the
    // comparison above.
    if (mine.IsStampedAhead(now) && theirs.TimeStamp <= now) {
        LogWarning(kTag,
                   QString("The local save was stamped %1 s later than now: the player chooses which save to keep")
                       .arg(mine.TimeStamp - now));
        return nullptr;
    }
    LogInfo(kTag, "Save conflict auto resolved: Local save is more up-to-date. Uploading local save...");
    return local;
}

bool SaveConflictResolver::AreExactMatches(const Save& local, const Save& remote) const {
    return local.Metadata().Id == remote.Metadata().Id && local.Metadata().TimeStamp == remote.Metadata().TimeStamp;
}

}  // namespace vellmoor
