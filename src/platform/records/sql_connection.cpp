#include "platform/records/sql_connection.h"

#include <sqlite3.h>

#include <bit>

namespace vellmoor {
namespace {

int Bind(sqlite3_stmt* statement, int place, const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::LongLong:
            return sqlite3_bind_int64(statement, place, value.toLongLong());
        case QMetaType::Double:
            return sqlite3_bind_double(statement, place, value.toDouble());
        case QMetaType::QString: {
            const QByteArray text = value.toString().toUtf8();
            return sqlite3_bind_text64(statement, place, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            return sqlite3_bind_blob64(statement, place, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
        }
        default:
            return sqlite3_bind_null(statement, place);
    }
}

SqlValue Cell(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);

    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    if (type == SQLITE_BLOB) return QByteArray(data, size);
    return size == 0 ? QString("") : QString::fromUtf8(data, size);
}

}  // namespace

bool SqlError::IsBusy() const {
    return code == SQLITE_BUSY;
}

bool SqlError::IsDamage() const {
    const int kind = code & 0xff;
    return kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB;
}

bool SqlError::IsNotPermitted() const {
    const int kind = code & 0xff;
    return kind == SQLITE_READONLY || kind == SQLITE_PERM || kind == SQLITE_CANTOPEN || kind == SQLITE_AUTH;
}

SqlConnection::SqlConnection(const QString& path, int busyTimeoutMilliseconds) : path_(path) {
    const int code =
        sqlite3_open_v2(qUtf8Printable(path), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_close(database_);
        throw SqlError(path + ": " + sqlite3_errstr(code), code);
    }
    sqlite3_busy_timeout(database_, busyTimeoutMilliseconds);
    try {
        // Emptying the journal is cheaper than deleting it. This also reads the header, so a foreign file fails here.
        Execute("PRAGMA journal_mode = TRUNCATE");
        Execute(WaitsForDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        // Takes effect on a file that has no table yet, and on an older file when it is rewritten whole.
        Execute(QString("PRAGMA page_size = %1").arg(PageSize));
    } catch (...) {
        sqlite3_close(database_);
        throw;
    }
}

void SqlConnection::ReplaceFile(const QString& path, const QByteArray& bytes) {
    const QString incoming = path + ".incoming";
    const auto cleanUp = qScopeGuard([&] { QFile::remove(incoming); });
    QSaveFile file(incoming);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw SqlError(incoming + ": " + file.errorString(), SQLITE_IOERR);
    }
    // Bytes that are no sound database are refused; they say nothing about the file in place.
    QString verdict;
    try {
        verdict = SqlConnection(incoming).Execute("PRAGMA integrity_check(1)").rows.at(0).at(0).As<QString>();
    } catch (const SqlError& error) {
        throw Error(error.what());
    }
    if (verdict != "ok") throw Error(incoming + ": " + verdict);
    if (std::rename(QFile::encodeName(incoming), QFile::encodeName(path)) != 0) {
        throw SqlError(path + ": " + qt_error_string(errno), SQLITE_IOERR);
    }
}

SqlConnection::~SqlConnection() {
    sqlite3_close(database_);
}

void SqlConnection::Check(int resultCode) const {
    if (resultCode == SQLITE_OK || resultCode == SQLITE_DONE) return;
    QString message = path_ + ": " + QString::fromUtf8(sqlite3_errmsg(database_));
    // SQLite calls a folder that has become read-only a "disk I/O error", which leaves the player guessing.
    const int kind = resultCode & 0xff;
    if ((kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN || kind == SQLITE_READONLY) &&
        !QFileInfo(QFileInfo(path_).path()).isWritable()) {
        message += " (the folder cannot be written)";
    }
    throw SqlError(message, resultCode);
}

SqlResult SqlConnection::Execute(const QString& statement, const SqlValues& arguments) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(database_, qUtf8Printable(statement), -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalize(prepared, sqlite3_finalize);
    if (sqlite3_bind_parameter_count(prepared) != std::ssize(arguments)) {
        throw SqlError("Wrong number of arguments for: " + statement, SQLITE_RANGE);
    }
    for (int place = 0; const SqlValue& argument : arguments) Check(Bind(prepared, ++place, argument.value));

    SqlResult result;
    int code = sqlite3_step(prepared);
    const int columns = sqlite3_column_count(prepared);
    for (int column = 0; column < columns; ++column) result.columns << sqlite3_column_name(prepared, column);
    for (; code == SQLITE_ROW; code = sqlite3_step(prepared)) {
        SqlValues& row = result.rows.emplace_back();
        row.reserve(columns);
        for (int column = 0; column < columns; ++column) row.push_back(Cell(prepared, column));
    }
    Check(code);
    return result;
}

void SqlConnection::InTransaction(const std::function<void()>& work) {
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // After some errors, a full disk among them, SQLite has already rolled back and this does nothing.
        sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqlConnection::CreateTable(const TableSchema& table) {
    QStringList existing;
    for (const SqlValues& row : Execute("SELECT name FROM pragma_table_info(?)", {table.name}).rows) {
        existing << row.front().As<QString>();
    }

    QStringList missing;
    for (int place = 0; const TableSchema::Column& column : table.columns) {
        if (!existing.isEmpty()) CheckNotMisspelt(table, column.name, existing);
        QString definition = SqlName(column.name) + ' ' + column.type;
        if (place++ == table.key) definition += table.autoIncrement ? " PRIMARY KEY AUTOINCREMENT" : " PRIMARY KEY";
        if (!existing.contains(column.name, Qt::CaseInsensitive)) missing << definition;
    }

    if (existing.isEmpty()) {
        Execute("CREATE TABLE IF NOT EXISTS " + SqlName(table.name) + " (" + missing.join(", ") + ')');
        return;
    }
    for (const QString& definition : missing) Execute("ALTER TABLE " + SqlName(table.name) + " ADD " + definition);
}

// A column that the record lacks, whose name is one of the record's with one bit flipped, is that column damaged, not
// an old one: adding the right one would leave its values behind and write into a damaged file.
void SqlConnection::CheckNotMisspelt(const TableSchema& table, const QString& column,
                                     const QStringList& existing) const {
    if (existing.contains(column, Qt::CaseInsensitive)) return;
    const auto isFlipOf = [&](const QString& other) {
        if (other.size() != column.size()) return false;
        int flips = 0;
        for (int letter = 0; letter < column.size(); ++letter) {
            const auto bits = static_cast<unsigned>(other[letter].unicode() ^ column[letter].unicode());
            if (bits != 0) flips += std::has_single_bit(bits) ? 1 : 2;
        }
        return flips == 1;
    };
    const auto isRecords = [&](const QString& name) {
        return std::ranges::any_of(table.columns, [&](const auto& known) { return known.name == name; });
    };
    for (const QString& other : existing) {
        if (isRecords(other) || !isFlipOf(other)) continue;
        throw SqlError(QString("%1: the column %2 of %3 reads as %4").arg(path_, column, table.name, other),
                       SQLITE_CORRUPT);
    }
}

void SqlConnection::InsertOrReplace(const TableSchema& table, SqlValues row) {
    if (table.autoIncrement && row[table.key].As<qint64>() == 0) row[table.key] = {};
    QStringList names;
    for (const TableSchema::Column& column : table.columns) names << SqlName(column.name);
    const QString parameters = QStringList(names.size(), "?").join(", ");
    Execute("INSERT OR REPLACE INTO " + SqlName(table.name) + " (" + names.join(", ") + ") VALUES (" + parameters + ')',
            row);
}

void SqlConnection::Delete(const TableSchema& table, const SqlValues& row) {
    if (table.key < 0) throw SqlError("Cannot delete from " + table.name + ": it has no primary key", SQLITE_MISUSE);
    const QString key = SqlName(table.columns[table.key].name);
    Execute("DELETE FROM " + SqlName(table.name) + " WHERE " + key + " = ?", {row[table.key]});
}

void SqlConnection::DeleteAll(const TableSchema& table) {
    Execute("DELETE FROM " + SqlName(table.name));
}

SqlResult SqlConnection::SelectAll(const TableSchema& table) {
    return Execute("SELECT * FROM " + SqlName(table.name));
}

}  // namespace vellmoor
