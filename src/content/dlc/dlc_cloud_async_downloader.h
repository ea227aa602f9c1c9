#pragma once

#include "content/dlc/dlc_metadata_persistence.h"

namespace vellmoor {

// One download from the file store. It logs and reports its own failures.
class DLCCloudAsyncDownloader : public Shared {
public:
    DLCCloudAsyncDownloader(Ref<DLCConfig> config, Ref<DLCMetadataPersistence> persistence)
        : dlcConfig_(std::move(config)), dlcMetadataPersistence_(std::move(persistence)) {}

    static bool IsMetadataChanged(const std::optional<DLCMetadata>& local, const DLCMetadata& remote) {
        return !local || local->version < remote.version;
    }

    Task<std::optional<DLCVersionDatasheet>> FetchRemoteDLCVersionDatasheet(QString version);
    // Whether the archive is now on the device. After a failure the device holds what it held before.
    Task<bool> FetchArchiveRemoteAsync(DLCMetadata metadata);
    float DownloadPercentage() const { return progress_; }

private:
    // Cut at `maxBytes`: the size that the datasheet gives an archive, or a datasheet's own bound.
    Task<std::optional<QByteArray>> Download(const QString& pathInApplication, qint64 maxBytes);

    Ref<DLCConfig> dlcConfig_;
    Ref<DLCMetadataPersistence> dlcMetadataPersistence_;
    float progress_ = 0;
};

}  // namespace vellmoor
