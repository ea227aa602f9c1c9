/*
 * Decides which archives have to be downloaded, downloads them and hands them out as requests. A
 * fetch first waits for the store's datasheet, then picks the archive's metadata, fetches missing
 * dependencies, downloads the archive if it is out of date and marks the request as fetched.
 * Progress and failures are shared through currentDownloadInfos_: an entry leaves the list on
 * success and stays, no longer downloading, on failure. Requests are kept by archive name, so that
 * overlapping loads meet in the same object.
 */
#include "content/dlc/dlc_fetcher.h"

#include "content/archives/bundle_resources.h"
#include "content/dlc/dlc_cloud_async_downloader.h"
#include "core/logging/i_logger.h"
#include "platform/async/time.h"

namespace vellmoor {
namespace {

constexpr auto kTag = PackageLogTags::DLC;

// Compares only the length with the datasheet; versions and integrity values are compared by the
// callers.
bool HasFileOfRightSize(const DLCMetadata& metadata) {
    const QFileInfo file(Archives::DownloadPath(metadata.dlcName));
    return file.exists() && file.size() == metadata.dlcSize;
}

// Turns a fetch into a task that ends normally even when the fetch throws. Whoever waits for
// DownloadEnded therefore learns of a failure from the request not being fetched, not from an
// exception.
Task<> EndOf(Task<Ref<IBundleDownloadRequest>> fetch) {
    try {
        co_await fetch;
    } catch (const Error& error) {
        LogError(kTag, error.what());
    }
}

}  // namespace

class BundleDownloadRequest : public IBundleDownloadRequest {
public:
    explicit BundleDownloadRequest(QString bundleName) : bundleName_(std::move(bundleName)) {}

    QString ArchivePath() const override { return archivePath_; }
    Ref<Archive> Bundle() const override { return archive_.lock(); }
    Task<> DownloadEnded() const override { return download; }

    // The path is set first, so that ArchivePath already answers when OnBundleFetched runs.
    void MarkFetched() {
        archivePath_ = Archives::DownloadPath(bundleName_);
        OnBundleFetched();
    }

    // Needs the path that MarkFetched sets, because a failed load deletes that file. With the file
    // gone, HasFileOfRightSize is false and the next fetch downloads the archive again, although
    // its metadata is still there.
    void LoadBundle() override {
        try {
            archive_ = Archives::Open(bundleName_);
        } catch (const Error& error) {
            LogError(kTag, QString("Could not load the archive %1: %2").arg(bundleName_, error.what()));
            // Left in place, a damaged file of the right size would count as downloaded for ever.
            QFile::remove(archivePath_);
            return;
        }
        OnBundleLoaded();
    }

    // Stays a default task until DownloadBundle sets it; the code relies on such a task counting
    // as completed.
    Task<> download;

private:
    QString bundleName_;
    QString archivePath_;
    // Does not keep the archive open: Bundle returns null before a load and again once the last
    // owner has let go.
    std::weak_ptr<Archive> archive_;
};

Task<Ref<DLCFetcher>> DLCFetcher::Create() {
    const auto config = co_await BundleResources::LoadAssetAsync<DLCConfig>("dlc/config", "DLCConfig");
    if (!config) throw Error("The content configuration, dlc/config/DLCConfig, cannot be loaded");
    const auto fetcher = std::make_shared<DLCFetcher>(config);
    BundleResources::SetRemoteProvider(fetcher);
    // A datasheet still on its way goes on coming, and a fetch of an archive waits for it.
    const Task<> datasheet = fetcher->FetchDLCVersionDatasheetFromServer();
    const double giveUpAt = Time::RealNow() + kStartWaitSeconds;
    // The task is polled instead of awaited, so that the time limit can end the wait while the
    // download goes on.
    co_await Until([datasheet, giveUpAt] { return datasheet.IsCompleted() || Time::RealNow() >= giveUpAt; });
    if (!datasheet.IsCompleted()) {
        LogWarning(kTag, "The content datasheet is slow to come: the game starts with the one it has");
    }
    co_return fetcher;
}

// Members are initialised in the order of their declaration, and this depends on it: the built-in
// datasheet is read from dlcConfig_, and its version then decides whether the datasheet kept on
// the device belongs to this release.
DLCFetcher::DLCFetcher(Ref<DLCConfig> config)
    : dlcConfig_(std::move(config)),
      builtInDatasheet_(dlcConfig_->CurrentPlatformDatasheet()),
      latestDatasheet_(DLCMetadataPersistence::LoadDatasheet(builtInDatasheet_.version)),
      dlcMetadataPersistence_(std::make_shared<DLCMetadataPersistence>(dlcConfig_->dlcInfo.metadataExtension)) {
    for (const DLCGroupData& group : builtInDatasheet_.groupDatas) {
        for (const DLCMetadata& metadata : group.remoteBundlesMetada) allRemoteBundles_ << metadata.dlcName;
    }
}

// Lets one datasheet download run at a time and hands its task to every caller meanwhile. After a
// failure the next call tries again; after a success there is no further download in this run.
Task<> DLCFetcher::FetchDLCVersionDatasheetFromServer() {
    if (!hasRemoteDatasheet_ && fetchDLCVersionDatasheetTask_.IsCompleted() &&
        StorageServiceUtils::IsNetworkAvailable()) {
        fetchDLCVersionDatasheetTask_ = DownloadDatasheet();
    }
    return fetchDLCVersionDatasheetTask_;
}

Task<> DLCFetcher::DownloadDatasheet() {
    const QString release = dlcConfig_->dlcInfo.currentRemoteVersion;
    const auto downloader = std::make_shared<DLCCloudAsyncDownloader>(dlcConfig_, dlcMetadataPersistence_);
    const std::optional<DLCVersionDatasheet> datasheet = co_await downloader->FetchRemoteDLCVersionDatasheet(release);
    if (!datasheet) co_return LogError(kTag, "Could not find dlc version " + release + " in remote server");

    LogInfo(kTag, "Successfully downloaded DLC datasheet version " + release + " from the remote server");
    hasRemoteDatasheet_ = true;
    latestDatasheet_ = datasheet;
    // Comes last and logs its own write errors, so the new datasheet is in use even when it cannot
    // be kept.
    DLCMetadataPersistence::SaveDatasheet(*datasheet);
}

const DLCVersionDatasheet& DLCFetcher::GetReliableDatasheet() const {
    return latestDatasheet_ ? *latestDatasheet_ : builtInDatasheet_;
}

// A downloaded datasheet can neither add archives nor, by leaving one out, make a world impossible to complete.
std::optional<DLCMetadata> DLCFetcher::MetadataOf(const QString& name) const {
    // If the built-in datasheet has version 2 and the latest has 3, the answer is 3; if the latest
    // lacks the archive, it is 2. The result is a copy, because a datasheet that arrives later
    // replaces the one pointed into.
    const DLCMetadata* builtIn = builtInDatasheet_.FindMetadata(name);
    if (!builtIn) return std::nullopt;
    const DLCMetadata* latest = GetReliableDatasheet().FindMetadata(name);
    return latest ? *latest : *builtIn;
}

// Missing metadata counts as version 0. A local version above the listed one is accepted too, as
// long as the size matches.
bool DLCFetcher::IsBundleDownloaded(const QString& name) {
    const std::optional<DLCMetadata> metadata = MetadataOf(name);
    if (!metadata || !HasFileOfRightSize(*metadata)) return false;
    return dlcMetadataPersistence_->GetMetadata(name).value_or(DLCMetadata()).version >= metadata->version;
}

// The built-in datasheet alone says which archives a group has. A group without archives counts as
// downloaded.
bool DLCFetcher::IsBundleGroupDownloaded(const QString& groupId) {
    const DLCGroupData* group = builtInDatasheet_.FindGroup(groupId);
    if (!group) throw Error(QString("There is no download group \"%1\"").arg(groupId));
    return std::ranges::all_of(group->remoteBundlesMetada,
                               [&](const DLCMetadata& metadata) { return IsBundleDownloaded(metadata.dlcName); });
}

bool DLCFetcher::NeedsDownload(const DLCMetadata& metadata) {
    const std::optional<DLCMetadata> local = dlcMetadataPersistence_->GetMetadata(metadata.dlcName);
    if (DLCCloudAsyncDownloader::IsMetadataChanged(local, metadata)) return true;
    // Here `local` has a value, since IsMetadataChanged is true without one. With equal integrity
    // values only a missing file or a wrong size calls for a download.
    if (local->integrityValue == metadata.integrityValue) return !HasFileOfRightSize(metadata);
    LogError(kTag,
             "local DLC metadata " + metadata.dlcName +
                 " has same version but different integrity value from remote metadata. Overriding local metadata.");
    return true;
}

// Copies the progress into the shared entry once a frame. The final co_await does not wait any
// more; it passes on the result or the exception.
Task<bool> DLCFetcher::Download(DLCMetadata metadata, Ref<DownloadInfo> info) {
    const auto downloader = std::make_shared<DLCCloudAsyncDownloader>(dlcConfig_, dlcMetadataPersistence_);
    const Task<bool> download = downloader->FetchArchiveRemoteAsync(metadata);
    while (!download.IsCompleted()) {
        info->DownloadProgress = downloader->DownloadPercentage();
        co_await NextFrame();
    }
    co_return co_await download;
}

Task<Ref<IBundleDownloadRequest>> DLCFetcher::FetchDLC(QString dlcName, bool loadBundle, bool fetchRemoteDependencies) {
    // Has to come before MetadataOf, or the archive could be fetched by an outdated version.
    co_await FetchDLCVersionDatasheetFromServer();
    const std::optional<DLCMetadata> metadata = MetadataOf(dlcName);
    if (!metadata) throw DLCDownloadException(dlcName + " is not downloadable content");

    const auto info = std::make_shared<DownloadInfo>(dlcName, 0.f, static_cast<double>(metadata->dlcSize));
    RemoveDownloadInfo(dlcName);
    currentDownloadInfos_.push_back(info);
    // Runs on every way out, also when a dependency throws. An entry still listed then reads as an
    // error in HasAnyErrors.
    const auto markEnded = qScopeGuard([info] { info->IsDownloading = false; });

    // Dependencies come one after another and before the archive itself, so that they are loaded
    // first when loadBundle is set. Passing false keeps them from fetching dependencies of their
    // own.
    for (const QString& name :
         fetchRemoteDependencies ? BundleResources::GetBundleDependencies(dlcName) : QStringList()) {
        if (IsRemoteBundle(name) && !IsBundleDownloaded(name)) co_await FetchDLC(name, loadBundle, false);
    }
    if (NeedsDownload(*metadata) && !co_await Download(*metadata, info)) {
        // The entries may have been cleared meanwhile, and whoever waits for this archive has to see the failure.
        RemoveDownloadInfo(dlcName);
        currentDownloadInfos_.push_back(info);
        throw DLCDownloadException("Could not fetch asset bundle " + dlcName);
    }
    info->DownloadProgress = 1;
    RemoveDownloadInfo(dlcName);
    co_return HandOut(dlcName, loadBundle);
}

Ref<IBundleDownloadRequest> DLCFetcher::DownloadBundle(const QString& name, bool loadBundle) {
    if (IsBundleDownloaded(name)) return HandOut(name, loadBundle);
    // Loads that overlap share the request: one that was replaced would never hear of its file.
    if (!RequestFor(name)->download.IsCompleted()) return RequestFor(name);

    // The request must be in the map before the fetch starts: HandOut finds it there by name at
    // the end and marks this very object as fetched.
    const auto request = localDownloadRequests_[name] = std::make_shared<BundleDownloadRequest>(name);
    request->download = EndOf(FetchDLC(name, loadBundle, true));
    return request;
}

// operator[] inserts a null entry for an unknown name, which is filled at once.
Ref<BundleDownloadRequest> DLCFetcher::RequestFor(const QString& name) {
    Ref<BundleDownloadRequest>& request = localDownloadRequests_[name];
    if (!request) request = std::make_shared<BundleDownloadRequest>(name);
    return request;
}

// Marks a request as fetched only once, but loads the archive on each call that asks for it.
Ref<BundleDownloadRequest> DLCFetcher::HandOut(const QString& name, bool loadBundle) {
    const Ref<BundleDownloadRequest> request = RequestFor(name);
    if (!request->IsBundleFetched()) request->MarkFetched();
    if (loadBundle) request->LoadBundle();
    return request;
}

void DLCFetcher::RemoveDownloadInfo(const QString& name) {
    std::erase_if(currentDownloadInfos_, [&](const Ref<DownloadInfo>& info) { return info->BundleName == name; });
}

// An empty list has no errors, so clearing the entries also clears the error state.
bool DLCFetcher::HasAnyErrors() const {
    return !std::ranges::all_of(currentDownloadInfos_, &DownloadInfo::IsDownloading);
}

void DLCFetcher::DeleteAllDownloadedBundles() {
    int deleted = 0;
    for (const QString& name : std::as_const(allRemoteBundles_)) {
        deleted += QFile::remove(Archives::DownloadPath(name));
        dlcMetadataPersistence_->DeleteMetadata(name);
    }
    // Requests still downloading stay, because their fetch will look them up by name when it ends.
    localDownloadRequests_.removeIf([](const auto& request) { return request.value()->download.IsCompleted(); });
    LogInfo(kTag, QString("Deleted all %1 bundles found in local folder.").arg(deleted));
}

}  // namespace vellmoor
