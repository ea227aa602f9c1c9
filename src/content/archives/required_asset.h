#pragma once

#include "content/archives/bundle_resources.h"

namespace vellmoor {

// For content that the game cannot do without: a missing asset is an Error that names it.
template <class T>
Task<Ref<T>> LoadRequiredAsset(QString bundleName, QString assetName) {
    Ref<T> asset = co_await BundleResources::LoadAssetAsync<T>(bundleName, assetName);
    if (!asset) throw Error(QString("The asset \"%1/%2\" could not be loaded").arg(bundleName, assetName));
    co_return asset;
}

}  // namespace vellmoor
