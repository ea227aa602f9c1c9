#pragma once

#include "packer/icons.h"
#include "packer/sounds.h"

namespace vellmoor::packer {

// What goes into one archive, and where its file is written.
struct ArchivePlan {
    QString name;
    QString output;
    QStringList sources;
    Files generated;
};

// Writes archives, and remembers from run to run what each was made of.
class ArchiveBuilder {
public:
    ArchiveBuilder(const QString& sourceTree, const QString& cacheFolder, QString stateFile);

    // Packs those whose inputs have changed.
    void Build(const QList<ArchivePlan>& plans);
    // The other archives that a built one refers to by "@archive/name".
    QStringList References(const QString& archive) const;

private:
    QString Stamp(const ArchivePlan& plan) const;
    Files Convert(const QString& source);
    Files Contents(const ArchivePlan& plan);
    void Pack(const ArchivePlan& plan, const QString& stamp);

    Sounds sounds_;
    Icons icons_;
    QString stateFile_;
    QMutex stateMutex_;
    QJsonObject state_;
};

}  // namespace vellmoor::packer
