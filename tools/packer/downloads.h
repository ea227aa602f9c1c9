#pragma once

#include "packer/support.h"

namespace vellmoor::packer {

// The downloadable archives: their groups, their places in the default file store, and the datasheet that lists them.
class Downloads {
public:
    static constexpr char kConfigArchive[] = "dlc/config";

    Downloads(const QString& sourceTree, const QString& shippedFolder);

    QStringList Archives() const { return versions_.keys(); }
    bool Contains(const QString& archive) const { return versions_.contains(archive); }
    QString StorePath(const QString& archive) const;
    QString DatasheetPath() const;

    // Once the archives are written. The platform is 0 for Android, which Linux counts as, and 1 for iOS.
    QByteArray Datasheet(int platform) const;

private:
    QJsonObject groups_;
    QMap<QString, int> versions_;
    QJsonObject info_;
    QString applicationFolder_;
};

}  // namespace vellmoor::packer
