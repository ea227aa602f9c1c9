/*
 * Prepares the data folders and the file store for simulated installs of the game, and reads back
 * what their saves hold. ReadSave queries the SQLite file directly and reports an unsound file in
 * `problem`; ReadStoredSave writes a store object to a scratch file and hands it to ReadSave. The
 * other functions write an install's settings, link the shipped downloads into the server's root
 * and replace one folder with another.
 */
#include "support/cloud_devices.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include "platform/records/sql_connection.h"
#include "platform/system/files.h"
#include "storage/save_files.h"

namespace vellmoor {
namespace {

// Settings by "section/name", written as the ini file that the game reads at start.
QByteArray SettingsFile(const std::map<QString, QString>& settings) {
    // Grouping first gives each section a single header: "hosts/file_store" becomes the line
    // "file_store=..." under [hosts].
    std::map<QString, QStringList> sections;
    for (const auto& [key, value] : settings) {
        // The key is split at its first slash only, so "a/b/c" is the key "b/c" in section a. A
        // value with a semicolon is quoted, because a bare one would begin a comment.
        sections[key.section('/', 0, 0)] << key.section('/', 1) + '=' +
                                                (value.contains(';') ? '"' + value + '"' : value);
    }
    QString text;
    for (const auto& [section, lines] : sections) text += '[' + section + "]\n" + lines.join('\n') + "\n\n";
    return text.toUtf8();
}

// Without a row the result is T{}, so a missing number reads as 0.
template <class T>
T FirstValue(SqlConnection& connection, const QString& statement, const SqlValues& arguments = {}) {
    const SqlResult result = connection.Execute(statement, arguments);
    return result.rows.empty() ? T{} : result.rows.front().at(0).As<T>();
}

}  // namespace

SaveFileFigures ReadSave(const QString& path) {
    SaveFileFigures figures;
    figures.exists = QFileInfo(path).isFile();
    if (!figures.exists) return figures;
    figures.problem = SaveFiles::Problem(path);
    if (!figures.problem.isEmpty()) return figures;
    try {
        SqlConnection connection(path);
        // A query on a table that does not exist would fail and mark the save as broken. Testing
        // first lets a save without the table keep the default figures.
        const auto hasTable = [&](const QString& table) {
            return FirstValue<int>(connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                                   {table}) > 0;
        };
        if (hasTable("ProgressionDao")) {
            figures.startedRuns = FirstValue<int>(connection, "SELECT StartedRuns FROM ProgressionDao ORDER BY Id");
        }
        if (hasTable("CreditsDAO")) {
            figures.coins =
                FirstValue<double>(connection, "SELECT CreditValue FROM CreditsDAO WHERE CreditId = 'SoftCurrency'");
        }
        if (hasTable("FileMetadataDAO")) {
            const SqlResult row = connection.Execute("SELECT Guid, TimeStamp, CreationDate FROM FileMetadataDAO");
            // With no metadata row the guid stays empty, and IsWhole() is then false even though
            // `problem` is empty.
            if (!row.rows.empty()) {
                figures.guid = row.rows.front().at(0).As<QString>();
                figures.timeStamp = row.rows.front().at(1).As<qint64>();
                figures.creationDate = row.rows.front().at(2).As<qint64>();
            }
        }
    } catch (const Error& error) {
        figures.problem = error.what();
    }
    return figures;
}

SaveFileFigures ReadStoredSave(const WebDavServer& server, const QString& path) {
    const QByteArray bytes = server.Object(path);
    // Null means that there is no such object. One that exists with zero bytes goes on to
    // ReadSave.
    if (bytes.isNull()) return {};
    // Removed with its contents on return, by which time the figures have been read out.
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath("copy.db");
    WriteWholeFile(copy, bytes);
    return ReadSave(copy);
}

// Linked rather than copied: nothing writes there, and the archives are large.
void ServeDownloads(const WebDavServer& server) {
    // Resolved from the running binary, so the result does not depend on the working directory.
    const QDir programs = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir();
    const QString shipped =
        programs.filePath(programs.exists("share/vellmoor") ? "share/vellmoor" : "../share/vellmoor");
    for (const QFileInfo& entry : QDir(shipped + "/store").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile::link(entry.filePath(), server.Root() + '/' + entry.fileName());
    }
}

void ReplaceFolder(const QString& from, const QString& to) {
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    // A source that does not exist leaves the target as an empty folder.
    if (!QFileInfo(from).isDir()) return;
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // Swaps the leading path: from "/a/one" to "/b/two", the entry "/a/one/x/y.db" lands at
        // "/b/two/x/y.db".
        const QString target = to + entry.filePath().mid(from.size());
        if (entry.isDir()) {
            QDir().mkpath(target);
        } else if (!QFile::copy(entry.filePath(), target)) {
            throw Error("Cannot copy " + entry.filePath() + " to " + target);
        } else {
            QFile::setPermissions(target, entry.permissions());
        }
    }
}

void WriteDeviceSettings(const QString& dataFolder, const Install& device, const WebDavServer& server) {
    std::map<QString, QString> settings{{"hosts/file_store", server.Url()},
                                        {"sign_in/games_identity", device.gamesIdentity}};
    // Applied last, so a line of the device's own overrides the server address or the identity
    // above.
    for (const auto& [key, value] : device.settings) settings[key] = value;
    WriteWholeFile(dataFolder + "/settings.ini", SettingsFile(settings));
}

}  // namespace vellmoor
