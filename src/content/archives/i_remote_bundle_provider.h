#pragma once

#include "platform/assets/archive.h"
#include "platform/async/event.h"
#include "platform/async/task.h"

namespace vellmoor {

// A downloadable archive that is on the device or on its way there.
class IBundleDownloadRequest : public Shared {
public:
    bool IsBundleFetched() const { return !ArchivePath().isEmpty(); }
    // Empty until it is fetched.
    virtual QString ArchivePath() const = 0;
    virtual void LoadBundle() = 0;
    // Null until it is loaded, and when the file is damaged.
    virtual Ref<Archive> Bundle() const = 0;
    // Completes when the download is over, however it went.
    virtual Task<> DownloadEnded() const = 0;

    Event<> OnBundleLoaded;
    Event<> OnBundleFetched;
};

// How archive loading reaches downloadable content.
class IRemoteBundleProvider : public Service {
public:
    virtual bool IsRemoteBundle(const QString& name) const = 0;
    // Starts the download when the archive is not on the device.
    virtual Ref<IBundleDownloadRequest> DownloadBundle(const QString& name, bool loadBundle) = 0;
};

}  // namespace vellmoor
