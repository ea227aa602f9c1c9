#pragma once

#include <QCryptographicHash>
#include <QString>

// What the packer and the game agree on. An archive file is a mark, a checksum, and the Qt binary resource it covers.
namespace vellmoor::ArchiveFormat {

constexpr char kExtension[] = ".vma";
// Under the shipped folder for built-in archives, under the data folder for downloaded ones.
constexpr char kFolder[] = "Bundles/Android";
// The file store that ships with the game, under the shipped folder.
constexpr char kStoreFolder[] = "store";
// Holds "Manifest": every archive's name with all the archives that it depends on.
constexpr char kManifestArchive[] = "Android";
constexpr char kFontArchive[] = "fonts";

constexpr QByteArrayView kMark = "VMA1";
constexpr qsizetype kChecksumSize = 16;
constexpr qsizetype kHeaderSize = kMark.size() + kChecksumSize;

// It guards against damage, not against forgery.
constexpr auto kChecksumAlgorithm = QCryptographicHash::Md5;
inline QByteArray Checksum(QByteArrayView resource) {
    return QCryptographicHash::hash(resource, kChecksumAlgorithm);
}

inline QByteArray Seal(const QByteArray& resource) {
    return kMark.toByteArray() + Checksum(resource) + resource;
}

inline QByteArray StoredChecksum(const QByteArray& file) {
    return file.mid(kMark.size(), kChecksumSize);
}

// Whether a file's first bytes seal a resource of that checksum.
inline bool IsSealedAs(QByteArrayView header, QByteArrayView checksum) {
    return header.size() >= kHeaderSize && header.startsWith(kMark) &&
           header.sliced(kMark.size(), kChecksumSize) == checksum;
}

inline bool IsIntact(const QByteArray& file) {
    return file.size() >= kHeaderSize && IsSealedAs(file, Checksum(QByteArrayView(file).sliced(kHeaderSize)));
}

inline QString AssetNameOf(const QString& fileName) {
    return fileName.section('.', 0, 0);
}

// Other JSON files hold a typed asset; these are handed out as they are.
inline bool IsTypedJson(const QString& fileName) {
    return fileName.endsWith(".json") && !fileName.endsWith(".data.json");
}

// An archive's name as a single file name, as it is kept in the store and in the download folder.
inline QString FlatName(QString archive) {
    return archive.replace('\\', '_').replace('/', '_');
}

}  // namespace vellmoor::ArchiveFormat
