/*
 * Keeps archives loaded for as long as their reference counters stay above zero, and unloads
 * dependencies along with the last archive that needs them.
 */
#include "content/archives/archive_cache.h"

#include "core/logging/i_logger.h"

namespace vellmoor {

void ArchiveCache::AddBundle(const Ref<Archive>& archive, bool isDependency) {
    const QString& name = archive->Name();
    if (IsBundleLoaded(name)) return LogError("Can not load two bundles with the same name!");
    loadedBundles_[name] = archive;
    // Asking for A, which needs B, counts 1 for each. B then comes in as a dependency and adds
    // nothing for itself, so removing A unloads both.
    if (!isDependency) ++referenceCounters_[name];
    for (const QString& dependency : Archives::Dependencies(name)) ++referenceCounters_[dependency];
}

void ArchiveCache::RemoveBundle(const QString& name) {
    if (!IsBundleLoaded(name)) return LogWarning(name + " is already unloaded!");
    if (referenceCounters_.contains(name)) RemoveReferenceToBundle(name);
}

void ArchiveCache::RemoveReferenceToBundle(const QString& name) {
    if (!referenceCounters_.contains(name)) return LogError("There isn't a reference counter for " + name);
    if (--referenceCounters_[name] > 0) return;

    referenceCounters_.remove(name);
    // A dependency that failed to load has a counter but no archive. It never took references on
    // its own dependencies, so none are released.
    if (!loadedBundles_.remove(name)) return LogWarning(name + " is already unloaded!");
    Archives::Release(name);
    for (const QString& dependency : Archives::Dependencies(name)) RemoveReferenceToBundle(dependency);
}

}  // namespace vellmoor
