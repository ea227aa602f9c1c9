#pragma once

#include "content/archives/i_remote_bundle_provider.h"

namespace vellmoor {

class DLCDownloadException : public Error {
    using Error::Error;
};

// A fetch that is running, or that has failed.
struct DownloadInfo {
    QString BundleName;
    float DownloadProgress = 0;
    double BundleTotalSize = 0;
    bool IsDownloading = true;
};

// Knows which downloadable archives are on the device and current, and fetches the others.
class IDLCFetcher : public Service {
public:
    virtual bool IsBundleDownloaded(const QString& name) = 0;
    virtual bool IsBundleGroupDownloaded(const QString& groupId) = 0;
    // Archives that are loaded stay loaded.
    virtual void DeleteAllDownloadedBundles() = 0;
    // Downloads only what is missing or outdated. Fails with a DLCDownloadException.
    virtual Task<Ref<IBundleDownloadRequest>> FetchDLC(QString dlcName, bool loadBundle = false,
                                                       bool fetchRemoteDependencies = false) = 0;

    // A failure is remembered until ClearDownloadingContent.
    virtual bool HasAnyErrors() const = 0;
    virtual void ClearDownloadingContent() = 0;
    // Oldest first.
    virtual const std::vector<Ref<DownloadInfo>>& CurrentDownloadInfos() const = 0;
};

}  // namespace vellmoor
