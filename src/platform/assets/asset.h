#pragma once

#include <QString>

#include "platform/async/lifetime.h"
#include "platform/records/record.h"

namespace vellmoor {

// The base of authored content. An asset's JSON names its class in "type"; a `Ref<SomeAsset>` field holds either
// another asset written in place or a reference to one: "@name" in the same archive, "@archive/name" elsewhere.
//
//     struct PackConfig : Asset {
//         int Weight = 1;
//         RECORD(PackConfig, Weight)
//     };
//     REGISTER_ASSETS(PackConfig);  // in the .cpp file; see asset_types.h
class Asset : public Shared {
public:
    // The file's name up to its first dot; empty for an asset written inside another.
    const QString& AssetName() const { return assetName_; }
    const QString& TypeName() const { return typeName_; }

private:
    friend class Archive;
    friend class AssetTypes;
    QString assetName_;
    QString typeName_;
};

}  // namespace vellmoor
