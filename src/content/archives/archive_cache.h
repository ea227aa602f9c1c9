#pragma once

#include <QHash>

#include "platform/assets/archive.h"

namespace vellmoor {

// The loaded archives. One that was asked for holds a reference to itself, and each holds one to all it depends on.
class ArchiveCache {
public:
    // Null when it is not loaded.
    Ref<Archive> TryGetBundle(const QString& name) const { return loadedBundles_.value(name); }
    bool IsBundleLoaded(const QString& name) const { return loadedBundles_.contains(name); }

    void AddBundle(const Ref<Archive>& archive, bool isDependency);
    // Releases one reference, and unloads the archive when none is left.
    void RemoveBundle(const QString& name);

private:
    void RemoveReferenceToBundle(const QString& name);

    QHash<QString, Ref<Archive>> loadedBundles_;
    QHash<QString, int> referenceCounters_;
};

}  // namespace vellmoor
