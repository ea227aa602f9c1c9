/*
 * Maps class names to the functions that make, fill, clear and inspect their assets. Create stamps
 * the type name on a new asset, and Fill and Clear find their functions by that stamp, so Create
 * comes first.
 */
#include "platform/assets/asset_types.h"

namespace vellmoor {

// Built on first use, since registrations in other .cpp files run during static initialization, in
// no fixed order between files.
QMap<QString, AssetTypes::Type>& AssetTypes::Types() {
    static QMap<QString, Type> types;
    return types;
}

void AssetTypes::Add(const char* names, std::initializer_list<Type> types) {
    // Names pair with types by position: "PackConfig, Other" becomes two keys, for the first and
    // second type.
    QStringList list = QString(names).remove(' ').split(',');
    for (const Type& type : types) Types().insert(list.takeFirst(), type);
}

Ref<Asset> AssetTypes::Create(const JsonReader& json, const QString& assetName) {
    const std::optional<JsonReader> typeField = json.Field("type");
    if (!typeField) json.Fail("the \"type\" is missing");
    const auto typeName = typeField->As<QString>();
    if (!Types().contains(typeName)) typeField->Fail(QString("unknown type \"%1\"").arg(typeName));

    Types()[typeName].isUsed = true;
    Ref<Asset> asset = Types()[typeName].create();
    asset->assetName_ = assetName;
    asset->typeName_ = typeName;
    return asset;
}

void AssetTypes::Fill(Asset& asset, const JsonReader& json) {
    Types()[asset.TypeName()].fill(asset, json);
}

void AssetTypes::Clear(Asset& asset) {
    // A copy, because clearing assigns a default object over the asset, its type name included.
    const QString typeName = asset.TypeName();
    Types()[typeName].clear(asset);
    asset.typeName_ = typeName;
}

QJsonObject AssetTypes::PlainFields(const Asset& asset) {
    // Checked first, since operator[] would insert an entry with null functions for an unknown
    // name.
    return Types().contains(asset.TypeName()) ? Types()[asset.TypeName()].plainFields(asset) : QJsonObject();
}

QStringList AssetTypes::Names() {
    return Types().keys();
}

QStringList AssetTypes::UnusedNames() {
    QStringList names = Names();
    names.removeIf([](const QString& name) { return Types()[name].isUsed; });
    return names;
}

}  // namespace vellmoor
