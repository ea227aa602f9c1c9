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

void WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        throw Error(QString("Cannot write %1: %2").arg(path, file.errorString()));
    }
}

}  // namespace vellmoor
