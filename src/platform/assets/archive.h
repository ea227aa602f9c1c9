#pragma once

#include <QMap>
#include <QStringList>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/system/error.h"

namespace vellmoor {

// An asset that is just its bytes: a picture, a figure, a sound (Ogg Vorbis), a text table, any `*.data.json`.
struct FileAsset : Asset {
    QString Text() const { return QString::fromUtf8(Bytes); }

    // With its extensions, such as "goblin.figure.svg".
    QString FileName;
    // A file stored without compression is a view of its archive's file, which stays mapped for the rest of the run.
    QByteArray Bytes;
};

// An archive of the installation whose file is cut or damaged. Nothing in it can be trusted, and only installing the
// game again brings a sound copy back, so the player is told just that.
class DamagedInstallationError : public PlayerError {
public:
    DamagedInstallationError(const QString& archive, const QString& path);

    QString archive;
    QString path;
};

// The assets of one archive. An asset is parsed when it is first asked for, and from then on is the same object for
// the rest of the run. A malformed one throws an Error that names it and the field.
class Archive {
public:
    // File name to contents.
    using Files = QMap<QString, QByteArray>;

    Archive(QString name, const Files& files, const QByteArray& checksum);
    // Throws when the file is missing, cut or damaged, before any of its contents is read: for a downloaded archive an
    // Error, for one of the installation a DamagedInstallationError.
    static Ref<Archive> Read(const QString& name, const QString& path);

    const QString& Name() const { return name_; }
    QStringList AssetNames() const { return entries_.keys(); }
    // Empty when there is no such asset.
    QString FileName(const QString& assetName) const { return entries_.value(assetName).fileName; }
    // Its file as it is packed; empty when there is no such asset. For content made from the packed one.
    QByteArray FileBytes(const QString& assetName) const;

    // Null when there is no such asset, or it is not a T.
    Ref<Asset> Load(const QString& assetName);
    template <class T>
    Ref<T> Load(const QString& assetName) {
        return std::dynamic_pointer_cast<T>(Load(assetName));
    }

    // In the order of their names.
    template <class T = Asset>
    std::vector<Ref<T>> LoadAll() {
        std::vector<Ref<T>> assets;
        for (const QString& assetName : AssetNames()) {
            if (Ref<T> asset = Load<T>(assetName)) assets.push_back(std::move(asset));
        }
        return assets;
    }

private:
    struct Entry {
        QString fileName;
        QByteArray bytes;
        // A compressed file, in the archive's mapping: it is inflated only when it is asked for, and a typed asset's
        // bytes are let go once it is parsed.
        QByteArrayView packed;
        Ref<FileAsset> file;
    };

    static QByteArray BytesOf(const Entry& entry);
    Ref<Asset> Parse(const QString& assetName, const Entry& entry);

    QString name_;
    QString checksum_;
    QMap<QString, Entry> entries_;
};

// The archives on this device, built-in or downloaded, with no reference counts and no downloading. Features load
// their content through BundleResources; this is for what is addressed as "archive/name", such as pictures and figures.
namespace Archives {

// These throw an Error that names what is missing or damaged.
Ref<Archive> Open(const QString& name);
Ref<Asset> Load(const QString& address);
QByteArray Bytes(const QString& address);

// Null when the asset is of another type.
template <class T>
Ref<T> Load(const QString& address) {
    return std::dynamic_pointer_cast<T>(Load(address));
}

// Whether the address names an asset of an archive that is on the device.
bool Exists(const QString& address);

// Gives up the archive's memory. It is read again when it is next opened.
void Release(const QString& name);
// Lets the memory of bytes that are a view of an archive's file go until they are next read, for what is read once in
// a while: a sound once its length is known, a picture once it is drawn. Other bytes are left as they are.
void LetGo(const QByteArray& bytes);

// From the manifest: every archive, downloadable ones included, and all that an archive refers to, however indirectly.
QStringList Names();
QStringList Dependencies(const QString& name);

// Where a downloadable archive lies once it has been fetched.
QString DownloadPath(const QString& name);

// Puts an archive in place of the packed one of that name, if any, so that a test can bring its own content:
//     Archives::Provide("packs", {{"Small.json", R"({"type": "PackConfig", "Weight": 2})"}});
void Provide(const QString& name, const Archive::Files& files, const QStringList& dependencies = {});
// Reads the archive of that name from the file at `path`, as one of the installation, in place of the packed one.
void ProvideFile(const QString& name, const QString& path);

// Makes the packed fonts known to Qt. The engine does this when it starts.
void RegisterFonts();

}  // namespace Archives
}  // namespace vellmoor
