/*
 * Loads archives and their dependencies into one cache shared by the whole program, and reads
 * assets out of them. Both ways of loading look in the cache, ask the remote provider for a
 * request, and let LoadFile take the archive from that request or from the installation. The
 * archive goes in first and its dependencies follow. The asynchronous way waits for the downloads
 * before it reads anything, while the synchronous one uses what has already been fetched.
 */
#include "content/archives/bundle_resources.h"

#include "content/archives/archive_cache.h"
#include "content/archives/i_remote_bundle_provider.h"
#include "core/logging/i_logger.h"

namespace vellmoor {
namespace {

ArchiveCache archiveCache;
// Held weakly, so that this global does not keep the provider alive after its owner lets go.
std::weak_ptr<IRemoteBundleProvider> remoteProvider;

// Null for a built-in archive. Asking starts the download of one that is not on the device.
Ref<IBundleDownloadRequest> RemoteRequest(const QString& name) {
    const auto provider = remoteProvider.lock();
    // The false leaves the loading to LoadFile, which calls LoadBundle on the request when the
    // archive is due.
    return provider && provider->IsRemoteBundle(name) ? provider->DownloadBundle(name, false) : nullptr;
}

// Reads an archive that is on the device into the cache. Only the loads that wait for it say so in the log.
Ref<Archive> LoadFile(const QString& name, const Ref<IBundleDownloadRequest>& remote, bool isDependency,
                      bool isWaitedFor = false) {
    // Looked up again although the callers have done so: an asynchronous load may have been
    // suspended since, and adding a name twice is an error.
    if (Ref<Archive> cached = archiveCache.TryGetBundle(name)) return cached;
    // Nothing is cached for an archive that has not been fetched, so a later load by its name
    // starts afresh.
    if (remote && !remote->IsBundleFetched()) return nullptr;
    if (isWaitedFor) LogInfo("Loading bundle: " + name);

    Ref<Archive> archive;
    if (remote) {
        remote->LoadBundle();
        archive = remote->Bundle();
    } else {
        try {
            archive = Archives::Open(name);
        } catch (const DamagedInstallationError& error) {
            // No feature can play on without its content, and an empty archive would pass for one that has none.
            LogError(error.what());
            throw;
        } catch (const Error& error) {
            LogError(error.what());
        }
    }
    if (archive) archiveCache.AddBundle(archive, isDependency);
    return archive;
}

using Requests = QHash<QString, Ref<IBundleDownloadRequest>>;

// Asks for everything missing before anyone waits, so the downloads run side by side. A built-in
// archive stays in the result with a null request, which tells LoadFile to open it from the
// installation.
Requests RequestsForMissing(const QStringList& names) {
    Requests requests;
    for (const QString& name : names) {
        if (!archiveCache.IsBundleLoaded(name)) requests[name] = RemoteRequest(name);
    }
    return requests;
}

void LoadDependencies(const Requests& dependencies) {
    for (const auto& [name, remote] : dependencies.asKeyValueRange()) LoadFile(name, remote, true);
}

}  // namespace

Ref<Archive> BundleResources::LoadBundle(const QString& name) {
    if (Ref<Archive> cached = archiveCache.TryGetBundle(name)) return cached;
    const Ref<IBundleDownloadRequest> remote = RemoteRequest(name);
    if (remote && !remote->IsBundleFetched()) LogError("Remote bundle is not fetched locally");

    const Ref<Archive> archive = LoadFile(name, remote, false, true);
    // Dependencies are loaded only once the archive is in, because adding it is what counts the
    // references to them. After a failed load they would sit in the cache with no reference to
    // release.
    if (archive) LoadDependencies(RequestsForMissing(GetBundleDependencies(name)));
    return archive;
}

// Of several loads that overlap, the first to resume reads the file and the others find it in the cache.
Task<Ref<Archive>> BundleResources::LoadBundleAsync(QString name) {
    if (Ref<Archive> cached = archiveCache.TryGetBundle(name)) co_return cached;
    const Ref<IBundleDownloadRequest> remote = RemoteRequest(name);
    if (remote) co_await remote->DownloadEnded();
    if (remote && !remote->IsBundleFetched()) co_return nullptr;

    const Requests dependencies = RequestsForMissing(GetBundleDependencies(name));
    for (const Ref<IBundleDownloadRequest>& dependency : dependencies) {
        if (dependency) co_await dependency->DownloadEnded();
    }
    co_await NextFrameIfBusy();
    // Nothing suspends between this step and the next, so another coroutine on this thread does
    // not find the archive before its dependencies have been tried.
    const Ref<Archive> archive = LoadFile(name, remote, false);
    if (archive) LoadDependencies(dependencies);
    co_return archive;
}

Ref<Asset> BundleResources::AssetOf(const Ref<Archive>& archive, const QString& assetName) {
    try {
        return archive ? archive->Load(assetName) : nullptr;
    } catch (const Error& error) {
        LogError(error.what());
        return nullptr;
    }
}

Task<Ref<QQuickItem>> BundleResources::LoadScene(QString bundleName, QString sceneName, LoadSceneMode mode) {
    if (!bundleName.isEmpty()) co_await LoadBundleAsync(bundleName);
    co_return co_await Scenes::Load(sceneName, mode);
}

Task<> BundleResources::UnloadScene(QString bundleName, QString sceneName) {
    co_await Scenes::Unload(sceneName);
    UnloadBundle(bundleName);
}

void BundleResources::UnloadBundle(const QString& bundleName) {
    // UnloadScene passes an empty name for a scene without an archive, and there is then no
    // reference to release.
    if (bundleName.isEmpty()) return;
    LogInfo("Unloading bundle: " + bundleName);
    archiveCache.RemoveBundle(bundleName);
}

bool BundleResources::IsBundleLoaded(const QString& bundleName) {
    return archiveCache.IsBundleLoaded(bundleName);
}

QStringList BundleResources::GetBundleDependencies(const QString& bundleName) {
    return Archives::Dependencies(bundleName);
}

void BundleResources::SetRemoteProvider(const Ref<IRemoteBundleProvider>& provider) {
    remoteProvider = provider;
}

}  // namespace vellmoor
