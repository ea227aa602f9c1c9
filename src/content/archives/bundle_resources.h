#pragma once

#include "platform/assets/archive.h"
#include "platform/scene/scenes.h"

namespace vellmoor {

class IRemoteBundleProvider;

// The door to all content. It loads an archive together with those it depends on, fetches downloadable ones, and
// counts references. What is missing, damaged or of another type comes back as null; damage is also logged. An archive
// of the installation that is damaged throws its DamagedInstallationError instead: no feature can do without it.
// Pictures, sounds, text tables and `*.data.json` files are of the type FileAsset.
class BundleResources {
public:
    template <class T>
    static Ref<T> LoadAsset(const QString& bundleName, const QString& assetName) {
        return std::dynamic_pointer_cast<T>(AssetOf(LoadBundle(bundleName), assetName));
    }

    // In the order of their names.
    template <class T>
    static std::vector<Ref<T>> LoadAllAssets(const QString& bundleName) {
        return AssetsOf<T>(LoadBundle(bundleName));
    }

    // These complete on a later frame (while the game loads on the real clock, in this one if it has time to spare),
    // and first download an archive that is not on the device.
    template <class T>
    static Task<Ref<T>> LoadAssetAsync(QString bundleName, QString assetName) {
        const Ref<Archive> archive = co_await LoadBundleAsync(bundleName);
        co_await NextFrameIfBusy();
        co_return std::dynamic_pointer_cast<T>(AssetOf(archive, assetName));
    }

    template <class T>
    static Task<std::vector<Ref<T>>> LoadAllAssetsAsync(QString bundleName) {
        const Ref<Archive> archive = co_await LoadBundleAsync(bundleName);
        co_await NextFrameIfBusy();
        co_return AssetsOf<T>(archive);
    }

    // A scene is a QML file, and its archive holds only its art. A scene without one passes an empty `bundleName`.
    static Task<Ref<QQuickItem>> LoadScene(QString bundleName, QString sceneName,
                                           LoadSceneMode mode = LoadSceneMode::Additive);
    // Releases the archive once the scene is gone.
    static Task<> UnloadScene(QString bundleName, QString sceneName);

    // Releases one reference. Only the load that brought the archive in took one.
    static void UnloadBundle(const QString& bundleName);
    static bool IsBundleLoaded(const QString& bundleName);
    static QStringList GetBundleDependencies(const QString& bundleName);

    // Without one, every archive that is on the device counts as built in. The caller keeps the provider alive.
    static void SetRemoteProvider(const Ref<IRemoteBundleProvider>& provider);

private:
    static Ref<Archive> LoadBundle(const QString& name);
    static Task<Ref<Archive>> LoadBundleAsync(QString name);
    static Ref<Asset> AssetOf(const Ref<Archive>& archive, const QString& assetName);

    template <class T>
    static std::vector<Ref<T>> AssetsOf(const Ref<Archive>& archive) {
        std::vector<Ref<T>> assets;
        for (const QString& name : archive ? archive->AssetNames() : QStringList()) {
            if (auto asset = std::dynamic_pointer_cast<T>(AssetOf(archive, name))) assets.push_back(std::move(asset));
        }
        return assets;
    }
};

}  // namespace vellmoor
