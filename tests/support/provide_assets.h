#pragma once

#include "platform/assets/archive.h"
#include "platform/records/json.h"

namespace vellmoor {

// Puts an archive in place of the packed one, from text in the form of a `*.assets.json` file.
inline void ProvideAssets(const QString& archive, const QByteArray& json) {
    const QJsonObject assets = ParseJson(json, archive).toObject();
    Archive::Files files;
    for (const QString& name : assets.keys()) files[name + ".json"] = JsonText(assets[name]).toUtf8();
    Archives::Provide(archive, files);
}

}  // namespace vellmoor
