#pragma once

#include <functional>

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

// Puts the shipped archive in place again with the file of one asset changed by `change`, the rest as shipped.
inline void ProvideShippedWith(const QString& archive, const QString& asset,
                               const std::function<QByteArray(const QByteArray&)>& change) {
    const auto shipped = Archives::Open(archive);
    Archive::Files files;
    for (const QString& name : shipped->AssetNames()) files[shipped->FileName(name)] = shipped->FileBytes(name);
    const QString file = shipped->FileName(asset);
    files[file] = change(files[file]);
    Archives::Provide(archive, files);
}

}  // namespace vellmoor
