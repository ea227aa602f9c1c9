#include "platform/assets/archive.h"

#include <sys/mman.h>
#include <cerrno>
#include <map>

#include <QFontDatabase>
#include <QMutex>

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

// The archives' files as they are mapped, never undone (see MapIfIntact).
struct Mappings {
    QMutex guard;
    // From its start, each one's size.
    std::map<const char*, qsizetype> byStart;
    QHash<QByteArray, QByteArrayView> byChecksum;
};

Mappings& TheMappings() {
    static auto* mappings = new Mappings;
    return *mappings;
}

// Lets the pages of a range go from this process, if it lies in a mapped archive: they are read from the file again if
// they are read again. When a page is read, the kernel maps those of its aligned 64 kB around it that are cached, so
// those go too, as far as the mapping goes.
void DropPages(QByteArrayView range) {
    if (range.isEmpty()) return;
    Mappings& mappings = TheMappings();
    const QMutexLocker locked(&mappings.guard);
    auto mapping = mappings.byStart.upper_bound(range.data());
    if (mapping == mappings.byStart.begin()) return;
    --mapping;
    const auto first = reinterpret_cast<quintptr>(mapping->first);
    const quintptr last = first + mapping->second;
    if (reinterpret_cast<quintptr>(range.data() + range.size()) > last) return;
    constexpr quintptr kAround = quintptr(1) << 16;
    const quintptr start = std::max(first, reinterpret_cast<quintptr>(range.data()) & ~(kAround - 1));
    const quintptr end =
        std::min(last, (reinterpret_cast<quintptr>(range.data() + range.size()) + kAround - 1) & ~(kAround - 1));
    madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

// Maps an archive's file read-only once it is found sound, and gives its checksum; null when it is cut or damaged.
//
// Its files stored without compression, the sounds above all, are handed out as views of the mapping instead of
// copies, so that only the pages that a voice reads are held, and those views may outlive the archive: so the mapping
// is never undone, and it is shared by every archive read with the same checksum, so that an archive released and
// opened again maps nothing more. Reading a mapping whose file has been cut faults, but no archive file is ever cut or
// written over where it lies: those of the installation change only with the game, and a download is written beside
// the old copy and renamed over it (WriteWholeFile) or removed, either of which leaves the mapped file as it was.
// The file is checked by reading it, not through the mapping, which would hold every page of it.
QByteArrayView MapIfIntact(const QString& path, QByteArray& checksum) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()));
    }
    const QByteArray header = file.read(ArchiveFormat::kHeaderSize);
    QCryptographicHash hash(ArchiveFormat::kChecksumAlgorithm);
    QByteArray chunk(qsizetype(1) << 16, Qt::Uninitialized);
    qint64 size = header.size();
    for (qint64 read = 0; (read = file.read(chunk.data(), chunk.size())) != 0; size += read) {
        if (read < 0) return {};
        hash.addData(QByteArrayView(chunk).first(read));
    }
    checksum = hash.result();
    if (!ArchiveFormat::IsSealedAs(header, checksum)) return {};

    Mappings& mappings = TheMappings();
    const QMutexLocker locked(&mappings.guard);
    if (const auto known = mappings.byChecksum.constFind(checksum); known != mappings.byChecksum.cend()) return *known;
    void* mapping = mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, file.handle(), 0);
    if (mapping == MAP_FAILED) throw Error(QString("Cannot read %1: %2").arg(path, qt_error_string(errno)));
    mappings.byStart[static_cast<const char*>(mapping)] = size;
    return *mappings.byChecksum.insert(checksum, QByteArrayView(static_cast<const char*>(mapping), size));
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
    QByteArray checksum;
    const QByteArrayView file = MapIfIntact(path, checksum);
    if (file.isNull()) {
        // One of the installation comes back sound only with the game itself.
        if (path == Archives::DownloadPath(name)) {
            throw Error(QString("The archive \"%1\" is damaged: %2").arg(name, path));
        }
        throw DamagedInstallationError(name, path);
    }
    const auto archive = std::make_shared<Archive>(name, Files(), checksum);
    const QByteArrayView resource = file.sliced(ArchiveFormat::kHeaderSize);
    if (resource.isEmpty()) return archive;

    // The resource is mounted only for as long as its files are listed.
    const QString prefix = "/archives/" + name;
    const auto* data = reinterpret_cast<const uchar*>(resource.data());
    if (!QResource::registerResource(data, prefix)) throw Error(QString("The archive \"%1\" is unreadable").arg(name));
    for (const QFileInfo& info : QDir(':' + prefix).entryInfoList(QDir::Files)) {
        const QResource stored(info.filePath());
        Entry& entry = archive->entries_[ArchiveFormat::AssetNameOf(info.fileName())];
        entry.fileName = info.fileName();
        const QByteArrayView bytes(reinterpret_cast<const char*>(stored.data()), stored.size());
        if (stored.compressionAlgorithm() == QResource::NoCompression) {
            entry.bytes = QByteArray::fromRawData(bytes.data(), bytes.size());
        } else if (stored.compressionAlgorithm() == QResource::ZlibCompression) {
            entry.packed = bytes;
        } else {
            entry.bytes = stored.uncompressedData();
        }
    }
    QResource::unregisterResource(data, prefix);
    // Listing them read a page of each.
    DropPages(file);
    return archive;
}

QByteArray Archive::BytesOf(const Entry& entry) {
    if (entry.packed.isEmpty()) return entry.bytes;
    const QByteArray bytes = qUncompress(reinterpret_cast<const uchar*>(entry.packed.data()), entry.packed.size());
    DropPages(entry.packed);
    return bytes;
}

QByteArray Archive::FileBytes(const QString& assetName) const {
    const auto entry = entries_.find(assetName);
    if (entry == entries_.end()) return {};
    return entry->file ? entry->file->Bytes : BytesOf(*entry);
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
        entry->file->Bytes = BytesOf(*entry);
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
    const JsonReader json(ParseJson(BytesOf(entry), address), source);
    DropPages(entry.bytes);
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

void Archives::LetGo(const QByteArray& bytes) {
    DropPages(bytes);
}

void Archives::RegisterFonts() {
    for (const Ref<FileAsset>& font : Open(ArchiveFormat::kFontArchive)->LoadAll<FileAsset>()) {
        if (QFontDatabase::addApplicationFontFromData(font->Bytes) < 0) throw Error("Cannot use " + font->FileName);
    }
}

}  // namespace vellmoor
