#pragma once

#include "content/archives/bundle_resources.h"

namespace vellmoor {

class JsonReader;

// Names an asset without loading it or depending on its archive, which may be a downloadable one.
// In JSON it is "archive/name", or {"bundle": ..., "name": ...}.
struct AssetLoaderSerialized {
    template <class T>
    Task<Ref<T>> GetLoadRequest() const {
        LogRequest();
        return BundleResources::LoadAssetAsync<T>(bundle, name);
    }

    // Null, with an error in the log, when there is no such T.
    template <class T>
    Task<Ref<T>> Load() const {
        return LoadChecked<T>(*this);
    }

    // Keeps the asset for GetCachedAndClear.
    template <class T>
    Routine LoadAndCache() const {
        return LoadInto<T>(*this);
    }

    template <class T>
    Ref<T> GetCachedAndClear() const {
        const Ref<Asset> asset = TakeCached();
        Ref<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) LogWrongType(typeid(T));
        return typed;
    }

    void FromJson(const JsonReader& json);

    QString bundle;
    QString name;
    // Copies share it, so that a load outlives the record that began it.
    Ref<Ref<Asset>> cachedAsset = std::make_shared<Ref<Asset>>();
    RECORD(AssetLoaderSerialized, bundle, name)

    // Raised with every reference that is read from JSON, and its place.
    static inline Event<const AssetLoaderSerialized&, const JsonReader&> OnRead;

private:
    template <class T>
    static Task<Ref<T>> LoadChecked(AssetLoaderSerialized loader) {
        Ref<T> asset = co_await loader.GetLoadRequest<T>();
        if (!asset) loader.LogCantLoad();
        co_return asset;
    }

    template <class T>
    static Routine LoadInto(AssetLoaderSerialized loader) {
        *loader.cachedAsset = co_await loader.Load<T>();
    }

    Ref<Asset> TakeCached() const;
    void LogRequest() const;
    void LogCantLoad() const;
    static void LogWrongType(const std::type_info& type);
};

// A card pool's entry: {"bundle": ..., "name": ..., "cardId": ...}.
struct CardLoaderSerialized : AssetLoaderSerialized {
    void FromJson(const JsonReader& json);

    int cardId = 0;
    DERIVED_RECORD(CardLoaderSerialized, AssetLoaderSerialized, cardId)
};

}  // namespace vellmoor
