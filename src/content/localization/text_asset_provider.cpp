/*
 * Loads the two text tables and the languages map from the localization bundle, and fails as a
 * whole if one is absent.
 */
#include "content/localization/text_asset_provider.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/languages_map.h"

namespace vellmoor {
namespace {

// The name is taken by value because the coroutine still needs it for the error after it resumes.
template <class T>
Task<Ref<T>> Load(QString name) {
    const Ref<T> asset = co_await BundleResources::LoadAssetAsync<T>("localization", name);
    if (!asset) throw Error("Cannot load localization/" + name);
    co_return asset;
}

}  // namespace

Task<TextAssetProvider> TextAssetProvider::Instantiate() {
    const auto general = Load<FileAsset>("General");
    const auto cards = Load<FileAsset>("Cards");
    const auto languagesMap = Load<LanguagesMap>("LanguagesMap");

    TextAssetProvider provider;
    // Merging keeps the text that came first, so General wins over Cards for a shared key.
    provider.localizationStrings.push_back({"General", (co_await general)->Bytes});
    provider.localizationStrings.push_back({"Cards", (co_await cards)->Bytes});
    provider.languagesMap = co_await languagesMap;
    co_return provider;
}

}  // namespace vellmoor
