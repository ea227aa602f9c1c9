/*
 * Keeps the process-wide state in file-level variables: the data folder override, the quit and
 * restart flags, and the command line. The folder functions work out their paths on each call, so
 * an override counts from the moment it is set, and the log and cache paths move with it. Restart
 * only sets its flag and quits; the new copy starts when StartAgainIfRequested runs, provided that
 * StartedWith gave a command line.
 */
#include "platform/system/application.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system/error.h"

namespace vellmoor::Application {
namespace {

QString dataFolderOverride;
bool isQuitRequested = false;
bool isRestartRequested = false;
std::vector<std::string> commandLine;

// The same process id, so a terminal or a launcher that started the game still holds it.
[[noreturn]] void ReplaceThisProcess(const std::vector<std::string>& arguments) {
    // The pointers lead into the strings of the arguments, which outlive the call; execv needs the
    // null at the end.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // This link leads to the running executable, whatever the first argument or the working
    // directory is. execv returns only when it fails.
    execv("/proc/self/exe", argv.data());
    std::fprintf(stderr, "Vellmoor cannot start itself again: %s\n", std::strerror(errno));
    std::exit(1);
}

ProgramStart programStart = ReplaceThisProcess;

}  // namespace

QString Version() {
    return VELLMOOR_VERSION;
}

QString Identifier() {
    return "com.halvik.dadovudad.rpg.vellmoor";
}

bool IsDevelopmentBuild() {
    return VELLMOOR_DEVELOPMENT;
}

QString DataFolder() {
    if (!dataFolderOverride.isEmpty()) return dataFolderOverride;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vellmoor";
}

QString LogPath() {
    return DataFolder() + "/vellmoor.log";
}

QString CacheFolder() {
    if (!dataFolderOverride.isEmpty()) return dataFolderOverride + "/cache";
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/vellmoor";
}

QString ShippedFolder() {
    // A program in /usr/bin gets /usr/share/vellmoor, unless a share/vellmoor folder lies beside
    // the program itself.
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

void RequireHomeFolder() {
    // Without a home, the system would place the saves at the root of the file system.
    const bool hasHome = QDir::isAbsolutePath(qEnvironmentVariable("HOME"));
    // An absolute HOME satisfies both. Without one, both variables must hold absolute paths:
    // XDG_DATA_HOME=/data alone still throws, naming XDG_CACHE_HOME.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        if (hasHome || QDir::isAbsolutePath(qEnvironmentVariable(variable))) continue;
        throw Error(QString("Vellmoor has no home folder to keep its saves in: HOME is %1, and %2 is not set. Set "
                            "HOME, or name a folder with --data-dir.")
                        .arg(qEnvironmentVariableIsEmpty("HOME") ? "empty" : "not a full path", variable));
    }
}

void Restart() {
    isRestartRequested = true;
    Quit();
}

bool IsRestartRequested() {
    return isRestartRequested;
}

void StartedWith(std::vector<std::string> arguments) {
    commandLine = std::move(arguments);
}

void SetProgramStart(ProgramStart start) {
    programStart = std::move(start);
}

void StartAgainIfRequested() {
    if (isRestartRequested && !commandLine.empty()) programStart(commandLine);
}

void OverrideDataFolder(const QString& folder) {
    // Made absolute now, so that a later change of the working directory cannot move it.
    dataFolderOverride = QDir(folder).absolutePath();
}

}  // namespace vellmoor::Application
