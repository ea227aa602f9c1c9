#pragma once

#include <QtCore>

#include "platform/system/error.h"
#include "platform/system/files.h"

namespace vellmoor::packer {

// File name to contents.
using Files = QMap<QString, QByteArray>;

// These throw an Error that names the file, also for a key that is written twice in one object.
QJsonObject ReadJsonObject(const QString& path);
QJsonDocument ReadJson(const QString& path);

// Leaves a file alone that already holds these bytes.
void WriteFile(const QString& path, const QByteArray& bytes);

QByteArray Compact(const QJsonObject& object);

// Throws what the program printed when it fails.
void RunProgram(const QString& program, const QStringList& arguments, const QString& folder = {});

// Runs the jobs on every core, then throws one Error that lists all their failures.
void RunInParallel(const std::vector<std::function<void()>>& jobs);

}  // namespace vellmoor::packer
