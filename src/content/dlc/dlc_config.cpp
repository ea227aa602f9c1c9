/*
 * Reads the lists of downloadable archives from JSON, writes them back, and finds archives and
 * groups in them. The datasheets built into the configuration and the one kept on the device go
 * through the same Parse, which throws on a list without a version. Lookups return pointers into
 * the datasheet itself, so they hold only while it lives unchanged.
 */
#include "content/dlc/dlc_config.h"

#include "core/logging/i_logger.h"
#include "platform/assets/archive_format.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(DLCConfig);

QString DLCMetadata::ProcessedDLCName() const {
    return ArchiveFormat::FlatName(dlcName);
}

DLCVersionDatasheet DLCVersionDatasheet::Parse(const QByteArray& json, const QString& sourceName) {
    auto datasheet = FromJson<DLCVersionDatasheet>(ParseJson(json, sourceName), {sourceName});
    if (datasheet.version.isEmpty()) throw Error(sourceName + ": the version is missing");
    return datasheet;
}

namespace {

// Compact JSON whose keys keep the order of the fields, as the datasheet's and the metadata's files are written.
template <class T>
QString InFieldOrder(const T& value);

// Overload resolution prefers this one for lists; the declaration above lets it reach the general
// template for the elements.
template <class T>
QString InFieldOrder(const std::vector<T>& list) {
    QStringList elements;
    for (const T& element : list) elements << InFieldOrder(element);
    return '[' + elements.join(',') + ']';
}

template <class T>
QString InFieldOrder(const T& value) {
    if constexpr (Record<T>) {
        QStringList members;
        // Only the fields named in RECORD are visited, so reportedMissing is not written. A group
        // "g" without archives becomes {"groupID":"g","remoteBundlesMetada":[]}.
        ForEachField(value, [&](const char* name, const auto& field) {
            members << JsonText(QString(name)) + ':' + InFieldOrder(field);
        });
        return '{' + members.join(',') + '}';
    } else {
        return JsonText(ToJson(value));
    }
}

}  // namespace

QByteArray DLCMetadata::ToJsonText() const {
    return InFieldOrder(*this).toUtf8();
}

QByteArray DLCVersionDatasheet::ToJsonText() const {
    return InFieldOrder(*this).toUtf8();
}

const DLCMetadata* DLCVersionDatasheet::FindMetadata(const QString& archive) const {
    for (const DLCGroupData& group : groupDatas) {
        const auto found = std::ranges::find(group.remoteBundlesMetada, archive, &DLCMetadata::dlcName);
        if (found != group.remoteBundlesMetada.end()) return &*found;
    }
    if (!reportedMissing.contains(archive)) {
        reportedMissing << archive;
        LogWarning("Remote bundle " + archive + " do not exist in DLCVersionDatasheet " + version);
    }
    return nullptr;
}

const DLCGroupData* DLCVersionDatasheet::FindGroup(const QString& groupId) const {
    const auto found = std::ranges::find(groupDatas, groupId, &DLCGroupData::groupID);
    return found == groupDatas.end() ? nullptr : &*found;
}

// With the directory "dlc", version 3 of "enemy/a" lies at dlc/Android/enemy_a/3/enemy_a. The
// version is part of the path, so two versions of an archive never share one.
QString CloudDLCInfo::PathOf(const DLCMetadata& archive) const {
    return QString("%1/Android/%2/%3/%2")
        .arg(bundleDirectoryPath, archive.ProcessedDLCName(), QString::number(archive.version));
}

DLCVersionDatasheet DLCConfig::CurrentPlatformDatasheet() const {
    return DLCVersionDatasheet::Parse(androidDlcVersionDatasheet->Bytes, "The built-in datasheet");
}

// Every platform but iOS gets the Android datasheet. The text is parsed anew on each call.
DLCVersionDatasheet DLCConfig::SelectedPlatformDatasheet() const {
    if (dlcInfo.bundlesTargetPlatform != BundleTargetPlatforms::iOS) return CurrentPlatformDatasheet();
    return DLCVersionDatasheet::Parse(iosDlcVersionDatasheet->Bytes, "The built-in datasheet");
}

}  // namespace vellmoor
