/*
 * Reads asset references from JSON and hands over the asset that LoadAndCache stored. Both record
 * types raise OnRead last, once their fields are filled.
 */
#include "content/archives/asset_loader_serialized.h"

#include <boost/core/demangle.hpp>

#include "core/logging/verbose_log.h"
#include "platform/records/json.h"

namespace vellmoor {

void AssetLoaderSerialized::FromJson(const JsonReader& json) {
    if (json.Value().isString()) {
        const auto address = json.As<QString>();
        if (address.startsWith('@') || !address.contains('/')) json.Fail("expected \"archive/name\"");
        // The last slash divides the address: "ui/icons/sword" gives the bundle "ui/icons" and the
        // name "sword".
        bundle = address.section('/', 0, -2);
        name = address.section('/', -1);
    } else {
        json.ReadFields(*this);
    }
    OnRead(*this, json);
}

// Expects the object form, since a plain address has no place for cardId. The base's FromJson is
// not called, so OnRead is raised here.
void CardLoaderSerialized::FromJson(const JsonReader& json) {
    json.ReadFields(*this);
    OnRead(*this, json);
}

Ref<Asset> AssetLoaderSerialized::TakeCached() const {
    if (!*cachedAsset)
        LogWarning(LoggerTags::AssetsAndConfigs, "Cached asset is null, run LoadAndCache before calling");
    // This empties the slot that copies share, so a second call on this loader or a copy finds
    // null.
    return std::exchange(*cachedAsset, nullptr);
}

void AssetLoaderSerialized::LogRequest() const {
    VerboseLog::TryLog(VerboseLoggingGroup::AssetLoading, LoggerTags::Combat,
                       QString("<color=#FFEB04FF>Bundle: %1 | Name: %2</color>").arg(bundle, name));
}

void AssetLoaderSerialized::LogCantLoad() const {
    LogError(LoggerTags::AssetsAndConfigs,
             "Cant load " + name + " in " + bundle +
                 " bundle. Tip: two different type assets with the same name can cause issues in Editor");
}

// By now TakeCached has already emptied the slot.
void AssetLoaderSerialized::LogWrongType(const std::type_info& type) {
    const QString typeName = QString::fromStdString(boost::core::demangle(type.name())).section("::", -1);
    LogInfo(LoggerTags::AssetsAndConfigs, "Cached asset is not of type " + typeName + ". Clearing cached");
}

}  // namespace vellmoor
