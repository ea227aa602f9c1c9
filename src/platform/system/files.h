#pragma once

#include <QString>

namespace vellmoor {

// Both throw an Error that names the file.
QByteArray ReadWholeFile(const QString& path);
// Makes the folder if need be. The file is replaced whole or not at all.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace vellmoor
