#pragma once

#include "packer/support.h"

namespace vellmoor::packer {

// Renders scores and recipes into a cache that is keyed by content, so that presets and checkouts can share it.
class Sounds {
public:
    Sounds(const QString& sourceTree, const QString& cacheFolder);

    static bool IsSource(const QString& path) { return path.endsWith(".abc") || path.endsWith(".sox"); }
    // What every sound may depend on.
    QStringList SharedInputs() const;
    // Gives the path of the Ogg file.
    QString Render(const QString& source) const;

private:
    void AddWithBases(QCryptographicHash& hash, const QString& source, QStringList& seen) const;

    QString script_;
    QDir bases_;
    QDir cache_;
};

}  // namespace vellmoor::packer
