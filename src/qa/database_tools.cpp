/*
 * Deletes the saves in the data folder, copies them into numbered snapshot folders and puts such a
 * copy back. DatabaseTools does the work on files, and the DatabaseQATools commands put it in
 * order: wait for the frame to end, close the databases, change the files, quit. Saving a snapshot
 * only flushes the databases, and the game goes on. Loading builds and checks a full copy aside
 * before it touches the live files. The file helpers throw on failure, so a failed step stops the
 * steps after it.
 */
#include "qa/database_tools.h"

#include <QDir>
#include <QDirIterator>

#include "core/logging/i_logger.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "platform/system/data_folder.h"
#include "qa/tools_panel/qa_tools.h"
#include "storage/save_files.h"
#include "storage/sql_database.h"

namespace vellmoor {
namespace {

constexpr auto kSnapshots = "Snapshots";
// Where a snapshot is copied to before it replaces anything, so that a copy that fails half-way loses nothing.
constexpr auto kIncoming = "Snapshots/.incoming";

QString DataPath() {
    return Application::DataFolder();
}

void Require(bool isDone, const QString& what) {
    if (!isDone) throw Error(what);
}

// The log and the claim on the folder belong to the game that is running, not to its saves.
bool IsTheRunningGames(const QFileInfo& file) {
    // Both sides are made absolute, since a comparison of strings would miss one file written in
    // two ways.
    const QString path = file.absoluteFilePath();
    return path == QFileInfo(Application::LogPath()).absoluteFilePath() ||
           path == QFileInfo(DataFolderLock::PathIn(DataPath())).absoluteFilePath();
}

// QDir leaves out hidden and system entries unless asked, and a copy or a wipe would then miss
// them. Leaving out "." and ".." keeps the recursion in CopyFolder from running in circles.
QFileInfoList Entries(const QString& folder, QDir::Filters kind) {
    return QDir(folder).entryInfoList(kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The top-level folders that a snapshot takes in and a wipe deletes. The snapshots are left out,
// or saving one would copy the snapshots into it and a wipe would delete them.
QFileInfoList FoldersOfTheSave() {
    QFileInfoList folders;
    for (const QFileInfo& folder : Entries(DataPath(), QDir::Dirs)) {
        if (!folder.absoluteFilePath().contains(kSnapshots)) folders << folder;
    }
    return folders;
}

QFileInfoList FilesOfTheSave() {
    QFileInfoList files;
    for (const QFileInfo& file : Entries(DataPath(), QDir::Files)) {
        if (!IsTheRunningGames(file)) files << file;
    }
    return files;
}

// QFile::copy does not overwrite: it fails when the target exists, and that throws here. Callers
// therefore copy into a folder they have just emptied or made.
void CopyFile(const QString& from, const QString& to) {
    Require(QFile::copy(from, to), QString("Cannot copy %1 to %2").arg(from, to));
}

void MakeFolder(const QString& path) {
    // mkpath also makes missing parents and succeeds when the folder is already there, so the
    // first snapshot needs no "Snapshots" folder beforehand.
    Require(QDir().mkpath(path), "Cannot make the folder " + path);
}

void RemoveFolder(const QString& path) {
    Require(QDir(path).removeRecursively(), "Cannot delete the folder " + path);
}

// The target is made before its content, so empty folders are copied too. For a folder holding
// "a/x.db" it makes the target, then its "a", then copies "x.db" into that.
void CopyFolder(const QString& from, const QString& to) {
    MakeFolder(to);
    for (const QFileInfo& folder : Entries(from, QDir::Dirs))
        CopyFolder(folder.filePath(), to + '/' + folder.fileName());
    for (const QFileInfo& file : Entries(from, QDir::Files)) CopyFile(file.filePath(), to + '/' + file.fileName());
}

// Why a save in the folder cannot be trusted, or empty. Saves kept aside as damaged are what they are.
QString DamageIn(const QString& folder) {
    // Nested and hidden folders are searched as well, and the search ends at the first problem
    // found.
    QDirIterator files(folder, {"*.db"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(".damaged")) continue;
        try {
            // An exception while a file is examined counts as damage, so LoadSnapshot gets a
            // reason it can log and refuses the snapshot before any live file has changed.
            if (const QString problem = SaveFiles::Problem(path); !problem.isEmpty()) return path + ": " + problem;
        } catch (const std::exception& error) {
            return path + ": " + error.what();
        }
    }
    return {};
}

void FlushAll() {
    for (const Ref<SQLDatabase>& database : SQLDatabase::Instances()) database->Flush();
}

Task<> AtTheEndOfTheFrame() {
    co_await NextFrame();
}

using QaTools::ButtonTag;
using QaTools::LabelTag;
using QaTools::MakeCommand;
using QaTools::Values;

// The clearing buttons, then, for each snapshot, its label and its "Save", "Clear" and "Load" buttons.
[[maybe_unused]] const bool kDeclared = [] {
    QaTools::Declare(MakeCommand<&DatabaseQATools::ClearDbQaTool>("ClearDbQaTool"),
                     {ButtonTag{"database", "clear databases", std::nullopt, 1, 1, 1}});
    QaTools::Declare(MakeCommand<&DatabaseQATools::ClearPreferencesQaTool>("ClearPreferencesQaTool"),
                     {ButtonTag{"database", "clear Preferences", std::nullopt, 1, 1, 1}});
    QaTools::Declare(MakeCommand<&DatabaseQATools::ClearPersistentDataQaTool>("ClearPersistentDataQaTool"),
                     {ButtonTag{"database", "clear All Persistent Data", std::nullopt, 1, 0.46f, 0.46f}});
    // Numbers run from 1 to 5 and are the same in the caption, the argument and the folder's name:
    // "Save 2" passes 2 and writes "Snapshot_2".
    for (int number = 1; number <= DatabaseTools::kSnapshotCount; ++number) {
        QaTools::Declare(MakeCommand<&DatabaseQATools::SnapshotQAToolsLabel>("SnapshotQAToolsLabel"),
                         {LabelTag{"database", Values{number}, 0.03f, 0, 0.24f, 0.5f}});
        QaTools::Declare(MakeCommand<&DatabaseQATools::SaveSnapQaTool>("SaveSnapQaTool"),
                         {ButtonTag{"database", QString("Save %1").arg(number), Values{number}, 0.88f, 1, 0.76f}});
        QaTools::Declare(MakeCommand<&DatabaseQATools::ClearSnapQaTool>("ClearSnapQaTool"),
                         {ButtonTag{"database", QString("Clear %1").arg(number), Values{number}, 1, 0.86f, 0.86f}});
        QaTools::Declare(MakeCommand<&DatabaseQATools::LoadSnapQaTool>("LoadSnapQaTool"),
                         {ButtonTag{"database", QString("Load %1\n(And quit)").arg(number), Values{number}, 1, 1, 1}});
    }
    return true;
}();

}  // namespace

// Needs the databases closed first, as ClearDbQaTool does: a file still open may refuse deletion
// on Windows, and elsewhere would go on being written without a name. A file that cannot be
// deleted ends the loop, with those before it already gone.
void DatabaseTools::ClearDB() {
    for (const QFileInfo& file : Entries(DataPath(), QDir::Files)) {
        if (!file.fileName().endsWith(".db")) continue;
        LogInfo(file.filePath());
        Require(QFile::remove(file.filePath()), "Cannot delete " + file.filePath());
    }
}

void DatabaseTools::ClearPersistentFiles() {
    // The cache has a path of its own and is removed first. Should it lie in the data folder, the
    // listing made afterwards no longer contains it.
    if (const QString cache = Application::CacheFolder(); QDir(cache).exists()) RemoveFolder(cache);
    for (const QFileInfo& folder : FoldersOfTheSave()) RemoveFolder(folder.filePath());
    for (const QFileInfo& file : FilesOfTheSave()) {
        Require(QFile::remove(file.filePath()), "Cannot delete " + file.filePath());
    }
    LogInfo("Cleared all data with success!");
}

void DatabaseTools::ClearPreferences() {
    // The emptied preferences are saved at once, because the commands that call this quit soon
    // after.
    Preferences::DeleteAll();
    Preferences::Save();
}

// Number 3 gives "Snapshots/Snapshot_3" under the data folder. The path is only put together; the
// folder need not exist.
QString DatabaseTools::GetSnapshotPath(int number) {
    return QString("%1/%2/Snapshot_%3").arg(DataPath(), kSnapshots).arg(number);
}

bool DatabaseTools::HasSnapshot(int number) {
    return QFileInfo(GetSnapshotPath(number)).isDir();
}

// The path relative to the data folder is kept below the snapshot: "saves/a.db" in the data folder
// becomes "Snapshots/Snapshot_2/saves/a.db" for number 2.
QString DatabaseTools::PathInSnapshot(const QString& path, int number) {
    return GetSnapshotPath(number) + '/' + QDir(DataPath()).relativeFilePath(path);
}

QString DatabaseTools::PathInDataPath(const QString& path, int number) {
    return DataPath() + '/' + QDir(GetSnapshotPath(number)).relativeFilePath(path);
}

void DatabaseTools::CopyRecursivelyToSnapshot(int number, const QString& sourceFolder) {
    CopyFolder(sourceFolder, PathInSnapshot(sourceFolder, number));
}

void DatabaseTools::SaveSnapshot(int number) {
    FlushAll();
    const QString snapshot = GetSnapshotPath(number);
    // The old snapshot goes first, since copying does not overwrite and files deleted from the
    // saves since then would otherwise stay in it.
    if (QDir(snapshot).exists()) RemoveFolder(snapshot);
    MakeFolder(snapshot);
    for (const QFileInfo& folder : FoldersOfTheSave()) CopyRecursivelyToSnapshot(number, folder.filePath());
    for (const QFileInfo& file : FilesOfTheSave()) CopyFile(file.filePath(), PathInSnapshot(file.filePath(), number));
}

bool DatabaseTools::LoadSnapshot(int number) {
    if (!HasSnapshot(number)) {
        LogWarning(QString("There is no snapshot %1 to load; the saves were left as they are").arg(number));
        return false;
    }
    const QString incoming = DataPath() + '/' + kIncoming;
    // A load that was cut short can leave this folder behind, and its files would make the copy
    // below fail.
    if (QDir(incoming).exists()) RemoveFolder(incoming);
    CopyFolder(GetSnapshotPath(number), incoming);
    // The copy is checked rather than the snapshot, so the check covers the very files that will
    // be moved into place. On damage only the copy is removed, and the snapshot stays.
    if (const QString damage = DamageIn(incoming); !damage.isEmpty()) {
        RemoveFolder(incoming);
        LogWarning(QString("Snapshot %1 is not loaded, since a save in it is damaged (%2); the saves were left as they "
                           "are")
                       .arg(number)
                       .arg(damage));
        return false;
    }
    // From here on the live files change. The databases are closed before their files go, and the
    // wipe spares the snapshots' folder, where the checked copy waits.
    DatabaseQATools::CloseAllDbConnections();
    ClearPersistentFiles();
    for (const QFileInfo& entry : Entries(incoming, QDir::AllEntries)) {
        const QString target = DataPath() + '/' + entry.fileName();
        // Both paths lie in the data folder, so a top-level folder is moved whole, with its
        // content. The rename does not overwrite an existing file, so the wipe has to come before
        // it.
        Require(QFile::rename(entry.filePath(), target), QString("Cannot move %1 to %2").arg(entry.filePath(), target));
    }
    RemoveFolder(incoming);
    LogInfo(QString("Loaded snapshot %1").arg(number));
    return true;
}

void DatabaseTools::ClearSnapshot(int number) {
    RemoveFolder(GetSnapshotPath(number));
}

void DatabaseQATools::CloseAllDbConnections() {
    for (const Ref<SQLDatabase>& database : SQLDatabase::Instances()) database->Retire();
}

void DatabaseQATools::QuitApplication() {
    Application::Quit();
}

// The order matters: the frame may still queue writes, closing runs them, and only then can the
// files go. Closed databases stay closed, so quitting is the last step.
Task<> DatabaseQATools::ClearDbQaTool() {
    co_await AtTheEndOfTheFrame();
    CloseAllDbConnections();
    DatabaseTools::ClearDB();
    QuitApplication();
}

// No save is deleted here, but closing the databases still runs their queued writes before the
// game quits.
Task<> DatabaseQATools::ClearPreferencesQaTool() {
    co_await AtTheEndOfTheFrame();
    CloseAllDbConnections();
    DatabaseTools::ClearPreferences();
    QuitApplication();
}

Task<> DatabaseQATools::ClearPersistentDataQaTool() {
    co_await AtTheEndOfTheFrame();
    CloseAllDbConnections();
    DatabaseTools::ClearPreferences();
    DatabaseTools::ClearPersistentFiles();
    QuitApplication();
}

// Without the snapshot the game goes on as it was.
Task<> DatabaseQATools::LoadSnapQaTool(int number) {
    co_await AtTheEndOfTheFrame();
    // The databases are not closed here: LoadSnapshot does that itself once the snapshot has
    // passed its checks, so a refused load leaves them open and the game running.
    if (DatabaseTools::LoadSnapshot(number)) QuitApplication();
}

// The databases stay open and the game does not quit, as the saves are only read.
void DatabaseQATools::SaveSnapQaTool(int number) {
    DatabaseTools::SaveSnapshot(number);
}

void DatabaseQATools::ClearSnapQaTool(int number) {
    if (DatabaseTools::HasSnapshot(number)) DatabaseTools::ClearSnapshot(number);
}

Task<QString> DatabaseQATools::SnapshotQAToolsLabel(int number) {
    // Only the folder's presence decides, so "OK" says nothing about the saves in it; they are
    // checked on loading.
    co_return DatabaseTools::HasSnapshot(number) ? QString("snapshot %1\n<color=\"green\">OK</color>").arg(number)
                                                 : QString("snapshot %1\n<color=\"red\">EMPTY</color>").arg(number);
}

}  // namespace vellmoor
