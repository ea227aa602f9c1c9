#pragma once

#include <QSet>
#include <vector>

#include "platform/assets/archive.h"
#include "storage/files/storage_client.h"

namespace vellmoor {

// One downloadable archive.
struct DLCMetadata {
    // The name as a single file name: "enemy/configs/world-2" is "enemy_configs_world-2".
    QString ProcessedDLCName() const;
    // The keys in the order of the fields.
    QByteArray ToJsonText() const;

    QString dlcName;
    qint64 dlcSize = 0;
    int version = 0;
    // Changes whenever the content does.
    QString integrityValue;
    RECORD(DLCMetadata, dlcName, dlcSize, version, integrityValue)
};

struct DLCGroupData {
    QString groupID;
    std::vector<DLCMetadata> remoteBundlesMetada;
    RECORD(DLCGroupData, groupID, remoteBundlesMetada)
};

// What can be downloaded for one release.
struct DLCVersionDatasheet {
    // Throws when the text is no datasheet.
    static DLCVersionDatasheet Parse(const QByteArray& json, const QString& sourceName);
    // Compact, the keys in the order of the fields and the platform as its number.
    QByteArray ToJsonText() const;

    // Null when it is not listed, with a warning the first time.
    const DLCMetadata* FindMetadata(const QString& archive) const;
    const DLCGroupData* FindGroup(const QString& groupId) const;

    QString version;
    // The number of a BundleTargetPlatforms.
    int platform = 0;
    std::vector<DLCGroupData> groupDatas;
    RECORD(DLCVersionDatasheet, version, platform, groupDatas)

    mutable QSet<QString> reportedMissing;
};

NAMED_ENUM(BundleTargetPlatforms, Android, iOS);

// Where downloads lie in the file store. The packer reads the same values to fill the default store.
struct CloudDLCInfo {
    // Under the application's folder.
    QString PathOf(const DLCMetadata& archive) const;

    QString applicationName;
    QString metadataExtension = ".json";
    QString bundleDirectoryPath;
    QString previousRemoteVersion;
    QString currentRemoteVersion;
    BundleTargetPlatforms bundlesTargetPlatform = BundleTargetPlatforms::Android;
    RECORD(CloudDLCInfo, applicationName, metadataExtension, bundleDirectoryPath, previousRemoteVersion,
           currentRemoteVersion, bundlesTargetPlatform)
};

// "DLCConfig" in the archive "dlc/config". The packer writes its two datasheets.
struct DLCConfig : Asset {
    // Linux counts as Android.
    DLCVersionDatasheet CurrentPlatformDatasheet() const;
    DLCVersionDatasheet SelectedPlatformDatasheet() const;

    Ref<StorageConfig> storageConfig;
    CloudDLCInfo dlcInfo;
    Ref<FileAsset> androidDlcVersionDatasheet;
    Ref<FileAsset> iosDlcVersionDatasheet;
    RECORD(DLCConfig, storageConfig, dlcInfo, androidDlcVersionDatasheet, iosDlcVersionDatasheet)
};

}  // namespace vellmoor
