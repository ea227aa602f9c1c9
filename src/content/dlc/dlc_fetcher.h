#pragma once

#include "content/dlc/dlc_metadata_persistence.h"
#include "content/dlc/i_dlc_fetcher.h"

namespace vellmoor {

class BundleDownloadRequest;

// Also the remote provider of BundleResources, so that loading a downloadable archive fetches it.
class DLCFetcher : public IDLCFetcher, public IRemoteBundleProvider {
public:
    // Real seconds that the start waits for the store's datasheet. Each attempt at it may take minutes on a slow
    // connection; past this the game starts with the datasheet that it has, as it does offline.
    static constexpr double kStartWaitSeconds = 20;

    // Loads the configuration and, with a network, the store's datasheet, waiting for it `kStartWaitSeconds` at most.
    static Task<Ref<DLCFetcher>> Create();
    explicit DLCFetcher(Ref<DLCConfig> config);

    bool IsBundleDownloaded(const QString& name) override;
    bool IsBundleGroupDownloaded(const QString& groupId) override;
    void DeleteAllDownloadedBundles() override;
    Task<Ref<IBundleDownloadRequest>> FetchDLC(QString dlcName, bool loadBundle, bool fetchRemoteDependencies) override;
    bool HasAnyErrors() const override;
    void ClearDownloadingContent() override { currentDownloadInfos_.clear(); }
    const std::vector<Ref<DownloadInfo>>& CurrentDownloadInfos() const override { return currentDownloadInfos_; }

    bool IsRemoteBundle(const QString& name) const override { return allRemoteBundles_.contains(name); }
    Ref<IBundleDownloadRequest> DownloadBundle(const QString& name, bool loadBundle) override;

    // This run's download, or else the one kept on the device, or else the built-in one.
    const DLCVersionDatasheet& GetReliableDatasheet() const;

private:
    Task<> FetchDLCVersionDatasheetFromServer();
    Task<> DownloadDatasheet();
    std::optional<DLCMetadata> MetadataOf(const QString& name) const;
    bool NeedsDownload(const DLCMetadata& metadata);
    Task<bool> Download(DLCMetadata metadata, Ref<DownloadInfo> info);
    Ref<BundleDownloadRequest> RequestFor(const QString& name);
    Ref<BundleDownloadRequest> HandOut(const QString& name, bool loadBundle);
    void RemoveDownloadInfo(const QString& name);

    Ref<DLCConfig> dlcConfig_;
    DLCVersionDatasheet builtInDatasheet_;
    std::optional<DLCVersionDatasheet> latestDatasheet_;
    bool hasRemoteDatasheet_ = false;
    Task<> fetchDLCVersionDatasheetTask_;
    Ref<DLCMetadataPersistence> dlcMetadataPersistence_;
    std::vector<Ref<DownloadInfo>> currentDownloadInfos_;
    QHash<QString, Ref<BundleDownloadRequest>> localDownloadRequests_;
    QSet<QString> allRemoteBundles_;
};

}  // namespace vellmoor
