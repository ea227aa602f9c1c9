#include "platform/system/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vellmoor::Application {
namespace {

QString dataFolderOverride;
bool isQuitRequested = false;
bool isRestartRequested = false;

}  // namespace

QString Version() {
    return VELLMOOR_VERSION;
}

bool IsDevelopmentBuild() {
    return VELLMOOR_DEVELOPMENT;
}

QString DataFolder() {
    if (!dataFolderOverride.isEmpty()) return dataFolderOverride;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vellmoor";
}

QString CacheFolder() {
    if (!dataFolderOverride.isEmpty()) return dataFolderOverride + "/cache";
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/vellmoor";
}

QString ShippedFolder() {
    const QDir programs(QCoreApplication::applicationDirPath());
    const bool isBuildTree = programs.exists("share/vellmoor");
    return QDir::cleanPath(programs.filePath(isBuildTree ? "share/vellmoor" : "../share/vellmoor"));
}

void Quit(int exitCode) {
    isQuitRequested = true;
    QCoreApplication::exit(exitCode);
}

bool IsQuitRequested() {
    return isQuitRequested;
}

void Restart() {
    isRestartRequested = true;
    Quit();
}

bool IsRestartRequested() {
    return isRestartRequested;
}

void OverrideDataFolder(const QString& folder) {
    dataFolderOverride = QDir(folder).absolutePath();
}

}  // namespace vellmoor::Application
