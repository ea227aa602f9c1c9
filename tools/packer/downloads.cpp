/*
 * Derives from two JSON files where the downloadable archives lie in the store and what the
 * datasheet says of them. The constructor flattens the groups into one map from archive to
 * version, and the paths come from that map and the content configuration. The datasheet reads the
 * archives back from those paths for their sizes and checksums, so they must have been written
 * before it is asked for.
 */
#include "packer/downloads.h"

#include "platform/assets/archive_format.h"

namespace vellmoor::packer {

// applicationFolder_ is made from info_, so info_ must stay declared before it in the class.
Downloads::Downloads(const QString& sourceTree, const QString& shippedFolder)
    : groups_(ReadJsonObject(sourceTree + "/assets/_packer/downloads.json")),
      info_(ReadJsonObject(sourceTree + "/assets/" + kConfigArchive + "/DLCConfig.json")["dlcInfo"].toObject()),
      applicationFolder_(shippedFolder + '/' + ArchiveFormat::kStoreFolder + '/' +
                         info_["applicationName"].toString()) {
    for (const QJsonValue group : std::as_const(groups_)) {
        const QJsonObject archives = group.toObject();
        for (const QString& name : archives.keys()) versions_[name] = archives[name].toInt();
    }
}

QString Downloads::StorePath(const QString& archive) const {
    // With bundle directory "b", flat name "x" and version 3 this ends in "/b/Android/x/3/x", so a
    // new version gets a new folder. An archive that no group lists counts as version 0.
    return QString("%1/%2/Android/%3/%4/%3")
        .arg(applicationFolder_, info_["bundleDirectoryPath"].toString(), ArchiveFormat::FlatName(archive),
             QString::number(versions_[archive]));
}

QString Downloads::DatasheetPath() const {
    return applicationFolder_ + "/DLCVersionDatasheet" + info_["currentRemoteVersion"].toString() + "Android.json";
}

QByteArray Downloads::Datasheet(int platform) const {
    QJsonArray groups;
    for (const QString& id : groups_.keys()) {
        QJsonArray archives;
        for (const QString& name : groups_[id].toObject().keys()) {
            const QByteArray file = ReadWholeFile(StorePath(name));
            archives << QJsonObject{{"dlcName", name},
                                    {"dlcSize", file.size()},
                                    {"version", versions_[name]},
                                    {"integrityValue", QString(ArchiveFormat::StoredChecksum(file).toHex())}};
        }
        groups << QJsonObject{{"groupID", id}, {"remoteBundlesMetada", archives}};
    }
    return Compact({{"version", info_["currentRemoteVersion"]}, {"platform", platform}, {"groupDatas", groups}});
}

}  // namespace vellmoor::packer
