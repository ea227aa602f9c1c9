#include "platform/assets/archive.h"

#include <QFontDatabase>

#include "platform/assets/archive_format.h"
#include "platform/assets/asset_types.h"
#include "platform/system/application.h"
#include "platform/system/files.h"

namespace vellmoor {
namespace {

using Manifest = std::map<QString, QStringList>;

QHash<QString, Ref<Archive>> opened;
QHash<QString, Ref<Archive>> provided;
QHash<QString, QString> providedFiles;

// By archive checksum and address. Assets may refer to each other in circles, so they are never freed.
QHash<QString, Ref<Asset>>& ParsedAssets() {
    static auto* assets = new QHash<QString, Ref<Asset>>;
    return *assets;
}

// Copies the files out of a verified resource, which is mounted for just that long.
Archive::Files Unpack(const QString& name, const QByteArray& resource) {
    const QString prefix = "/archives/" + name;
    const auto* data = reinterpret_cast<const uchar*>(resource.constData());
    Archive::Files files;
    if (resource.isEmpty()) return files;
    if (!QResource::registerResource(data, prefix)) throw Error(QString("The archive \"%1\" is unreadable").arg(name));
    for (const QFileInfo& file : QDir(':' + prefix).entryInfoList(QDir::Files)) {
        const QByteArray bytes = QResource(file.filePath()).uncompressedData();
        files[file.fileName()] = QByteArray(bytes.constData(), bytes.size());
    }
    QResource::unregisterResource(data, prefix);
    return files;
}

QString ShippedPath(const QString& name) {
    return Application::ShippedFolder() + '/' + ArchiveFormat::kFolder + '/' + name + ArchiveFormat::kExtension;
}

// Empty when the archive is not on the device.
QString Locate(const QString& name) {
    if (name.contains("..")) return {};
    if (providedFiles.contains(name)) return providedFiles.value(name);
    for (const QString& path : {ShippedPath(name), Archives::DownloadPath(name)}) {
        if (QFile::exists(path)) return path;
    }
    return {};
}

Manifest& TheManifest() {
    static Manifest manifest = [] {
        const QString name = ArchiveFormat::kManifestArchive;
        const auto file = Archive::Read(name, ShippedPath(name))->Load<FileAsset>("Manifest");
        if (!file) throw Error("The manifest is missing from " + ShippedPath(name));
        return FromJsonText<Manifest>(file->Text(), {"The manifest"});
    }();
    return manifest;
}

QString ArchiveOf(const QString& address) {
    return address.section('/', 0, -2);
}

QString NameOf(const QString& address) {
    return address.section('/', -1);
}

}  // namespace

Archive::Archive(QString name, const Files& files, const QByteArray& checksum)
    : name_(std::move(name)), checksum_(checksum.toHex()) {
    for (const auto& [fileName, bytes] : files.asKeyValueRange()) {
        entries_[ArchiveFormat::AssetNameOf(fileName)] = {fileName, bytes};
    }
}

DamagedInstallationError::DamagedInstallationError(const QString& archive, const QString& path)
    : PlayerError(
          "startup_installation_damaged", {archive, path},
          QString("The archive \"%1\" is damaged: %2, a file of the installation, which reinstalling the game mends")
              .arg(archive, path)),
      archive(archive),
      path(path) {}

Ref<Archive> Archive::Read(const QString& name, const QString& path) {
    const QByteArray bytes = ReadWholeFile(path);
    if (!ArchiveFormat::IsIntact(bytes)) {
        // One of the installation comes back sound only with the game itself.
        if (path == Archives::DownloadPath(name)) {
            throw Error(QString("The archive \"%1\" is damaged: %2").arg(name, path));
        }
        throw DamagedInstallationError(name, path);
    }
    return std::make_shared<Archive>(name, Unpack(name, bytes.sliced(ArchiveFormat::kHeaderSize)),
                                     ArchiveFormat::StoredChecksum(bytes));
}

Ref<Asset> Archive::Load(const QString& assetName) {
    const auto entry = entries_.find(assetName);
    if (entry == entries_.end()) return nullptr;
    if (ArchiveFormat::IsTypedJson(entry->fileName)) return Parse(assetName, *entry);

    if (!entry->file) {
        entry->file = std::make_shared<FileAsset>();
        entry->file->assetName_ = assetName;
        entry->file->typeName_ = "FileAsset";
        entry->file->FileName = entry->fileName;
        entry->file->Bytes = entry->bytes;
    }
    return entry->file;
}

Ref<Asset> Archive::Parse(const QString& assetName, const Entry& entry) {
    const QString address = name_ + '/' + assetName;
    const QString key = checksum_ + address;
    if (Ref<Asset> known = ParsedAssets().value(key)) return known;

    const JsonSource source{.name = address, .strict = true, .resolve = [this](const QString& reference) {
                                if (!reference.contains('/')) return Load(reference);
                                return Archives::Exists(reference) ? Archives::Load(reference) : nullptr;
                            }};
    const JsonReader json(ParseJson(entry.bytes, address), source);
    const Ref<Asset> asset = AssetTypes::Create(json, assetName);

    // When this one fails, those parsed on its behalf go too: they may refer back to it. They are emptied, or else
    // those that refer to each other in a circle would never be freed.
    static QStringList parseOrder;
    auto forget = qScopeGuard([first = parseOrder.size()] {
        while (parseOrder.size() > first) {
            if (const Ref<Asset> dropped = ParsedAssets().take(parseOrder.takeLast())) AssetTypes::Clear(*dropped);
        }
    });
    parseOrder << key;
    ParsedAssets()[key] = asset;
    AssetTypes::Fill(*asset, json);
    forget.dismiss();
    return asset;
}

Ref<Archive> Archives::Open(const QString& name) {
    if (Ref<Archive> archive = provided.value(name, opened.value(name))) return archive;
    const QString path = Locate(name);
    if (path.isEmpty()) {
        const bool isKnown = TheManifest().contains(name);
        throw Error(
            QString(isKnown ? "The archive \"%1\" is not on this device" : "There is no archive \"%1\"").arg(name));
    }
    return *opened.insert(name, Archive::Read(name, path));
}

Ref<Asset> Archives::Load(const QString& address) {
    Ref<Asset> asset = Open(ArchiveOf(address))->Load(NameOf(address));
    if (!asset) throw Error(QString("There is no asset \"%1\"").arg(address));
    return asset;
}

QByteArray Archives::Bytes(const QString& address) {
    const auto file = Load<FileAsset>(address);
    if (!file) throw Error(QString("The asset \"%1\" is not a file").arg(address));
    return file->Bytes;
}

bool Archives::Exists(const QString& address) {
    const QString archive = ArchiveOf(address);
    const bool isOnDevice = provided.contains(archive) || opened.contains(archive) || !Locate(archive).isEmpty();
    return isOnDevice && !Open(archive)->FileName(NameOf(address)).isEmpty();
}

void Archives::Release(const QString& name) {
    opened.remove(name);
}

QStringList Archives::Names() {
    QStringList names;
    for (const auto& [name, dependencies] : TheManifest()) names << name;
    return names;
}

QStringList Archives::Dependencies(const QString& name) {
    const auto entry = TheManifest().find(name);
    return entry == TheManifest().end() ? QStringList() : entry->second;
}

QString Archives::DownloadPath(const QString& name) {
    return Application::DataFolder() + '/' + ArchiveFormat::kFolder + '/' + ArchiveFormat::FlatName(name) +
           ArchiveFormat::kExtension;
}

void Archives::Provide(const QString& name, const Archive::Files& files, const QStringList& dependencies) {
    static int serial = 0;
    provided[name] = std::make_shared<Archive>(name, files, QByteArray::number(++serial));
    TheManifest()[name] = dependencies;
}

void Archives::ProvideFile(const QString& name, const QString& path) {
    opened.remove(name);
    providedFiles[name] = path;
}

void Archives::RegisterFonts() {
    for (const Ref<FileAsset>& font : Open(ArchiveFormat::kFontArchive)->LoadAll<FileAsset>()) {
        if (QFontDatabase::addApplicationFontFromData(font->Bytes) < 0) throw Error("Cannot use " + font->FileName);
    }
}

}  // namespace vellmoor
