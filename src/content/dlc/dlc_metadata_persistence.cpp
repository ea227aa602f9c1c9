#include "content/dlc/dlc_metadata_persistence.h"

#include "core/logging/i_logger.h"
#include "platform/assets/archive_format.h"
#include "platform/records/json.h"
#include "platform/system/application.h"
#include "platform/system/files.h"

namespace vellmoor {
namespace {

constexpr auto kTag = PackageLogTags::DLC;

QString InDownloadFolder(const QString& fileName) {
    return Application::DataFolder() + '/' + ArchiveFormat::kFolder + '/' + fileName;
}

// A damaged file is only a copy of what the server holds: without it the archive counts as not downloaded, and is
// fetched again.
std::optional<DLCMetadata> ReadMetadata(const QString& path) {
    if (!QFile::exists(path)) return std::nullopt;
    try {
        const auto metadata = FromJson<DLCMetadata>(ParseJson(ReadWholeFile(path), path), {path});
        LogInfo(kTag, QString("fetched metadata (%1) from (Persistent Data)").arg(metadata.dlcName));
        return metadata;
    } catch (const Error& error) {
        LogError(kTag, QString("no valid metadata (%1) found in (%2).").arg("", path));
        return std::nullopt;
    }
}

}  // namespace

QString DLCMetadataPersistence::PathOf(const QString& archive) const {
    return InDownloadFolder(ArchiveFormat::FlatName(archive) + metadataExtension_);
}

std::optional<DLCMetadata> DLCMetadataPersistence::GetMetadata(const QString& archive) {
    if (!persistedMetadataCache_.contains(archive)) persistedMetadataCache_[archive] = ReadMetadata(PathOf(archive));
    return persistedMetadataCache_[archive];
}

void DLCMetadataPersistence::SaveMetadata(const DLCMetadata& metadata) {
    if (metadataExtension_ == ".json") WriteWholeFile(PathOf(metadata.dlcName), metadata.ToJsonText());
    persistedMetadataCache_[metadata.dlcName] = metadata;
}

void DLCMetadataPersistence::DeleteMetadata(const QString& archive) {
    QFile::remove(PathOf(archive));
    persistedMetadataCache_.remove(archive);
}

QString DLCMetadataPersistence::DatasheetPath() {
    return InDownloadFolder("LatestDLCVersionDatasheet.json");
}

std::optional<DLCVersionDatasheet> DLCMetadataPersistence::LoadDatasheet(const QString& release) {
    const QString path = DatasheetPath();
    if (!QFile::exists(path)) return std::nullopt;
    try {
        const auto datasheet = DLCVersionDatasheet::Parse(ReadWholeFile(path), path);
        if (datasheet.version == release) {
            LogInfo(kTag, QString("fetched DLC VERSION DATASHEET from (%1).").arg(path));
            return datasheet;
        }
        LogInfo(kTag, QString("discarted DLC VERSION DATASHEET from (%1) because it's outdated.").arg(path));
    } catch (const Error& error) {
        // The copy that ships with the game stands in for it until the server's is fetched again.
        LogError(kTag,
                 QString("failed to fetch DLC VERSION DATASHEET from (%1) with error %2.").arg(path, error.what()));
    }
    return std::nullopt;
}

// The game can do without the file, so a full disk must not stop start-up here.
void DLCMetadataPersistence::SaveDatasheet(const DLCVersionDatasheet& datasheet) {
    try {
        WriteWholeFile(DatasheetPath(), datasheet.ToJsonText());
    } catch (const Error& error) {
        LogError(kTag, error.what());
    }
}

}  // namespace vellmoor
