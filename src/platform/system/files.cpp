#include "platform/system/files.h"

#include <QDir>
#include <QSaveFile>

#include "platform/system/error.h"

namespace vellmoor {

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void WriteWholeFile(const QString& path, const QByteArray& bytes, FileReaders readers) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Unbuffered: bytes that waited in a buffer would meet a full disk only as the file is committed, which would put
    // an empty or cut file in the old one's place; written at once, the write itself fails, and says why.
    const bool isOpen =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        (readers == FileReaders::Everyone || file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const qint64 written = isOpen ? file.write(bytes) : -1;
    if (written == bytes.size() && file.flush() && file.commit()) return;
    // A write cut short leaves no error of the file's own: the system's last one says why.
    const bool isCut = written >= 0 && written < bytes.size();
    throw Error(QString("Cannot write %1: %2").arg(path, isCut ? qt_error_string(errno) : file.errorString()));
}

}  // namespace vellmoor
