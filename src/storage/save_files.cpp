#include "storage/save_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "core/logging/i_logger.h"
#include "platform/records/sql_connection.h"
#include "platform/system/application.h"
#include "storage/data_migration.h"
#include "storage/semantic_version.h"

namespace vellmoor {
namespace {

QSet<QString> checked;
std::map<QString, DamagedSaveError> damaged;
std::map<QString, NewerSaveError> newer;

// "CloudData.db" is kept as "CloudData.damaged.db", and a second one as "CloudData.damaged-2.db".
QString KeptAsideName(const QString& path, int number) {
    const QFileInfo file(path);
    const QString suffix = number == 1 ? ".damaged." : QString(".damaged-%1.").arg(number);
    return file.dir().filePath(file.completeBaseName() + suffix + file.suffix());
}

// The newest kept copy, or empty.
QString LastKeptAside(const QString& path) {
    QString last;
    for (int number = 1; QFile::exists(KeptAsideName(path, number)); ++number) last = KeptAsideName(path, number);
    return last;
}

void Move(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0) {
        throw Error(QString("Cannot move %1 to %2: %3").arg(from, to, qt_error_string(errno)));
    }
}

// Its journal goes with it: the two are one database.
void MoveWithJournal(const QString& from, const QString& to) {
    Move(from, to);
    if (QFile::exists(from + "-journal")) Move(from + "-journal", to + "-journal");
}

DamagedSaveError KeepAside(const QString& path, const QString& cause) {
    int number = 1;
    while (QFile::exists(KeptAsideName(path, number))) ++number;
    QString keptAside = KeptAsideName(path, number);
    QString why = cause;
    try {
        MoveWithJournal(path, keptAside);
    } catch (const std::exception& error) {
        // Left where it is, it is still never written again.
        if (QFile::exists(path)) keptAside = path;
        why += QString("; it could not all be moved aside: %1").arg(error.what());
    }
    const DamagedSaveError damage(path, keptAside, why);
    LogWarning(damage.what());
    damaged.insert_or_assign(path, damage);
    return damage;
}

}  // namespace

DamagedSaveError::DamagedSaveError(const QString& path, const QString& keptAside, const QString& cause)
    : PlayerError("startup_save_damaged", {path, keptAside, Application::LogPath()},
                  QString("%1 is damaged (%2). It is never written again and has been kept aside as %3.")
                      .arg(path, cause, keptAside)),
      path(path),
      keptAside(keptAside),
      cause(cause) {}

NewerSaveError::NewerSaveError(const QString& path, const QString& version)
    : PlayerError("startup_save_newer", {path, version, Application::Version()},
                  QString("%1 was written by version %2 of the game, newer than this one (%3), so it is never written "
                          "by this one")
                      .arg(path, version, Application::Version())),
      path(path),
      version(version) {}

QString SaveFiles::NewerVersion(const QString& path) {
    if (!QFile::exists(path) || QFileInfo(path).isDir()) return {};
    SqlConnection connection(path);
    const QString versions = SchemaOf<DataMigrationDao>().name;
    const bool hasVersions =
        !connection.Execute("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {versions})
             .rows.empty();
    if (!hasVersions) return {};
    const SqlResult recorded = connection.Execute("SELECT Version FROM " + versions + " WHERE Package = ?",
                                                  {QString(DataMigration::kApplication)});
    if (recorded.rows.empty()) return {};
    const QString version = recorded.rows.at(0).at(0).As<QString>();
    try {
        if (SemanticVersion(version) > SemanticVersion(Application::Version())) return version;
    } catch (const std::exception&) {
        // No version: the update of the file says so.
    }
    return {};
}

QString SaveFiles::Problem(const QString& path) {
    if (!QFile::exists(path)) return {};
    if (QFileInfo(path).isDir()) return "it is a folder, not a file";
    try {
        SqlConnection connection(path);
        // The quick check leaves out whether each index holds the rows of its table, which is what a flipped bit in
        // an index breaks.
        const SqlResult verdict = connection.Execute("PRAGMA integrity_check(1)");
        const QString first = verdict.rows.at(0).at(0).As<QString>();
        // A table or column that the file has lost is no new one of this version, to be made anew, empty.
        if (first != "ok") return first;
        // So is a value that no play can make, in a table that the game may not read until much later.
        const QString lost = connection.LostTables();
        return lost.isEmpty() ? connection.ValuesNoPlayMakes() : lost;
    } catch (const SqlError& error) {
        if (error.IsDamage()) return QString(error.what()).section(": ", -1);
        throw;
    }
}

void SaveFiles::Check(const QString& path) {
    if (const auto found = damaged.find(path); found != damaged.end()) throw found->second;
    if (const auto found = newer.find(path); found != newer.end()) throw found->second;
    if (checked.contains(path)) return;
    if (!QFile::exists(path)) {
        if (const QString kept = LastKeptAside(path); !kept.isEmpty()) {
            const DamagedSaveError damage(path, kept, "it was kept aside at an earlier start, and no choice was made");
            damaged.insert_or_assign(path, damage);
            throw damage;
        }
    } else if (const QString problem = Problem(path); !problem.isEmpty()) {
        throw KeepAside(path, problem);
    } else if (const QString version = NewerVersion(path); !version.isEmpty()) {
        // Said by the loading screen, which will not start on it.
        const NewerSaveError refusal(path, version);
        newer.insert_or_assign(path, refusal);
        throw refusal;
    }
    checked.insert(path);
}

bool SaveFiles::HasLargePages(SqlConnection& connection) {
    return connection.Execute("PRAGMA page_size").rows.at(0).at(0).As<qint64>() > SqlConnection::PageSize;
}

void SaveFiles::UseSmallPages(const QString& path, SqlConnection& connection) {
    try {
        const auto pageSize = connection.Execute("PRAGMA page_size").rows.at(0).at(0).As<qint64>();
        connection.Execute("VACUUM");
        LogInfo(QString("Rewrote %1 with pages of %2 bytes instead of %3")
                    .arg(path)
                    .arg(SqlConnection::PageSize)
                    .arg(pageSize));
    } catch (const SqlError& error) {
        LogInfo(QString("%1 keeps its larger pages for now: %2").arg(path, error.what()));
    }
}

bool SaveFiles::IsRefused(const QString& path) {
    return damaged.contains(path) || newer.contains(path);
}

DamagedSaveError SaveFiles::TreatAsDamaged(const QString& path, const QString& cause) {
    if (const auto found = damaged.find(path); found != damaged.end()) return found->second;
    const DamagedSaveError damage = KeepAside(path, cause);
    OnProgressUnsaved(path, damage.what());
    return damage;
}

void SaveFiles::Restore(const DamagedSaveError& damage) {
    if (QFile::exists(damage.path)) throw Error("Cannot restore " + damage.keptAside + ": " + damage.path + " exists");
    QFile::remove(damage.path + "-journal");
    MoveWithJournal(damage.keptAside, damage.path);
    LogInfo("Restored " + damage.keptAside + " as " + damage.path);
}

void SaveFiles::StartAfresh(const DamagedSaveError& damage) {
    // An empty file is an empty database, and tells the next start that the choice has been made.
    QFile fresh(damage.path);
    if (!fresh.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw Error(QString("Cannot make %1: %2").arg(damage.path, fresh.errorString()));
    }
    LogInfo("Starting afresh in " + damage.path + "; the damaged save stays as " + damage.keptAside);
}

void SaveFiles::Forget(const DamagedSaveError& damage) {
    damaged.erase(damage.path);
    checked.remove(damage.path);
}

}  // namespace vellmoor
