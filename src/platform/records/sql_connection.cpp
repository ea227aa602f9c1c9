/*
 * Runs SQL on one SQLite file and watches that file for damage. Every statement with arguments or
 * rows goes through Execute, which prepares, binds, steps and copies the cells out, and Check
 * turns a failing result code into an SqlError. CreateTable brings a table up to its record's
 * columns and notes them in a list kept in the file itself. LostTables and CreateTable compare
 * that list with what is there, so a vanished table or column is reported as damage rather than
 * made anew. ReplaceFile applies these checks to incoming bytes before they take the file's place.
 */
#include "platform/records/sql_connection.h"

#include <sqlite3.h>

#include <bit>

#include "platform/system/files.h"

namespace vellmoor {
namespace {

// Places count from 1. A value of a type not named here, an invalid QVariant among them, is bound
// as NULL.
int Bind(sqlite3_stmt* statement, int place, const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::LongLong:
            return sqlite3_bind_int64(statement, place, value.toLongLong());
        case QMetaType::Double:
            return sqlite3_bind_double(statement, place, value.toDouble());
        case QMetaType::QString: {
            const QByteArray text = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once; `text` is gone when this
            // function returns, before the statement is stepped.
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

    // The pointer is fetched before the size, the order SQLite asks for. The cell's memory lasts
    // until the next step, so the lines below copy it.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    if (type == SQLITE_BLOB) return QByteArray(data, size);
    // An empty text must stay distinct from NULL, and SQLite may give a null pointer for zero
    // bytes, from which fromUtf8 would make a null QString.
    return size == 0 ? QString("") : QString::fromUtf8(data, size);
}

}  // namespace

SqlError SqlError::Damage(const QString& message) {
    // Carries SQLite's own code for a corrupt file, so IsDamage holds for what this class finds as
    // well as for what SQLite finds.
    return {message, SQLITE_CORRUPT};
}

bool SqlError::IsBusy() const {
    return code == SQLITE_BUSY;
}

bool SqlError::IsDamage() const {
    // The low byte is the primary code; extended codes add detail above it. SQLITE_CORRUPT_INDEX,
    // 779, gives 779 & 0xff = 11, which is SQLITE_CORRUPT.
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
        // SQLite usually hands out a handle even when opening fails, and it has to be closed. The
        // destructor does not run for a constructor that throws.
        sqlite3_close(database_);
        throw SqlError(path + ": " + sqlite3_errstr(code), code);
    }
    sqlite3_busy_timeout(database_, busyTimeoutMilliseconds);
    try {
        // Emptying the journal is cheaper than deleting it. This also reads the header, so a foreign file fails here.
        Execute("PRAGMA journal_mode = TRUNCATE");
        // FULL syncs to the disk at the critical moments of a commit; OFF leaves the writes to the
        // operating system, so a power cut can damage the file.
        Execute(WaitsForDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        // Takes effect on a file that has no table yet, and on an older file when it is rewritten whole.
        Execute(QString("PRAGMA page_size = %1").arg(PageSize));
    } catch (...) {
        sqlite3_close(database_);
        throw;
    }
}

// Writes the bytes beside the file, checks them there, and renames them over it. Bytes that fail a
// check end in a plain Error, while a failure to write or rename ends in an SqlError.
void SqlConnection::ReplaceFile(const QString& path, const QByteArray& bytes) {
    const QString incoming = path + ".incoming";
    // After a successful rename nothing has this name any more, and the removal does nothing.
    const auto cleanUp = qScopeGuard([&] { QFile::remove(incoming); });
    try {
        WriteWholeFile(incoming, bytes);
    } catch (const Error& error) {
        throw SqlError(error.what(), SQLITE_IOERR);
    }
    // Bytes that are no sound database are refused; they say nothing about the file in place.
    QString verdict;
    try {
        // Lives inside the try block, so the connection is closed before the file is renamed.
        SqlConnection file(incoming);
        verdict = file.Execute("PRAGMA integrity_check(1)").rows.at(0).at(0).As<QString>();
        // From here an empty verdict means that nothing was found so far. Each check runs when the
        // one before it found nothing, so the first problem is the one reported, and an empty
        // verdict turns back into "ok" at the end.
        if (verdict == "ok") verdict = file.LostTables();
        if (verdict.isEmpty()) verdict = file.ValuesNoPlayMakes();
        if (verdict.isEmpty()) verdict = "ok";
    } catch (const SqlError& error) {
        throw Error(error.what());
    }
    if (verdict != "ok") throw Error(incoming + ": " + verdict);
    // Both names are in one folder, so the rename stays within a file system and replaces the old
    // file in one step.
    if (std::rename(QFile::encodeName(incoming), QFile::encodeName(path)) != 0) {
        throw SqlError(path + ": " + qt_error_string(errno), SQLITE_IOERR);
    }
}

SqlConnection::~SqlConnection() {
    sqlite3_close(database_);
}

// Call it right after the SQLite call it judges, because sqlite3_errmsg describes the latest call
// on the connection. SQLITE_ROW counts as a failure here, so Execute passes a step's code on when
// its rows are used up.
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
    // One statement per call: SQLite compiles up to the first semicolon, and the rest of the text
    // is not run.
    Check(sqlite3_prepare_v2(database_, qUtf8Printable(statement), -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalize(prepared, sqlite3_finalize);
    // SQLite would treat a parameter left unbound as NULL without a word, so the counts must
    // match.
    if (sqlite3_bind_parameter_count(prepared) != std::ssize(arguments)) {
        throw SqlError("Wrong number of arguments for: " + statement, SQLITE_RANGE);
    }
    for (int place = 0; const SqlValue& argument : arguments) Check(Bind(prepared, ++place, argument.value));

    SqlResult result;
    // The first step comes before the columns are counted, since SQLite may prepare the statement
    // again in it after a schema change. The column names are filled in even when there are no
    // rows.
    int code = sqlite3_step(prepared);
    const int columns = sqlite3_column_count(prepared);
    for (int column = 0; column < columns; ++column) result.columns << sqlite3_column_name(prepared, column);
    for (; code == SQLITE_ROW; code = sqlite3_step(prepared)) {
        SqlValues& row = result.rows.emplace_back();
        row.reserve(columns);
        for (int column = 0; column < columns; ++column) row.push_back(Cell(prepared, column));
    }
    // The loop ends on SQLITE_DONE and on errors alike; this tells them apart.
    Check(code);
    return result;
}

void SqlConnection::InTransaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock now, so a busy file shows before `work` has run. SQLite does
    // not nest transactions, so `work` must not call InTransaction itself.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        // Inside the try block, because a commit that fails can leave the transaction open.
        Execute("COMMIT");
    } catch (...) {
        // After some errors, a full disk among them, SQLite has already rolled back and this does nothing.
        sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        // The rollback's own result is ignored, so the caller gets the error that caused it.
        throw;
    }
}

namespace {

// The file's own list of the tables that the game has made or found in it, each with its columns joined by commas.
constexpr auto kTableList = "StoredTableDao";

bool ContainsName(const QStringList& names, const QString& name) {
    return names.contains(name, Qt::CaseInsensitive);
}

// Compares letter by letter: "Coins" and "Cnins" differ in the lowest bit of one letter and match.
// A letter with several changed bits counts as 2, which rules the name out. Equal names give 0 and
// do not match. A change of case in one ASCII letter is also a single bit, so callers first
// compare without case.
bool IsOneBitFrom(const QString& name, const QString& other) {
    if (other.size() != name.size()) return false;
    int flips = 0;
    for (int letter = 0; letter < name.size(); ++letter) {
        const auto bits = static_cast<unsigned>(other[letter].unicode() ^ name[letter].unicode());
        if (bits != 0) flips += std::has_single_bit(bits) ? 1 : 2;
    }
    return flips == 1;
}

// What became of a column that is not where the list has it: most often one bit of its name has flipped.
QString LostColumn(const QString& table, const QString& column, const QStringList& existing) {
    const auto flipped =
        std::ranges::find_if(existing, [&](const QString& other) { return IsOneBitFrom(column, other); });
    if (flipped == existing.end()) return QString("the column %1 of %2 is missing").arg(column, table);
    return QString("the column %1 of %2 reads as %3").arg(column, table, *flipped);
}

}  // namespace

QStringList SqlConnection::ColumnsOf(const QString& table) {
    QStringList columns;
    for (const SqlValues& row : Execute("SELECT name FROM pragma_table_info(?)", {table}).rows) {
        columns << row.front().As<QString>();
    }
    return columns;
}

QStringList SqlConnection::ListedColumnsOf(const QString& table) {
    // A file may have no list yet, and selecting from a missing table would throw.
    if (ColumnsOf(kTableList).isEmpty()) return {};
    const SqlResult listed =
        Execute(QString("SELECT Columns FROM %1 WHERE Name = ?").arg(SqlName(kTableList)), {table});
    return listed.rows.empty() ? QStringList() : listed.rows[0][0].As<QString>().split(',', Qt::SkipEmptyParts);
}

// Gives a description of the first loss, or an empty text when each listed table and column is in
// place.
QString SqlConnection::LostTables() {
    if (ColumnsOf(kTableList).isEmpty()) return {};
    for (const SqlValues& row : Execute(QString("SELECT Name, Columns FROM %1").arg(SqlName(kTableList))).rows) {
        const QString table = row.at(0).As<QString>();
        const QStringList existing = ColumnsOf(table);
        if (existing.isEmpty()) return QString("the table %1 is missing").arg(table);
        for (const QString& column : row.at(1).As<QString>().split(',', Qt::SkipEmptyParts)) {
            if (!ContainsName(existing, column)) return LostColumn(table, column, existing);
        }
    }
    return {};
}

QString SqlConnection::ValuesNoPlayMakes() {
    const SqlResult tables = Execute("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    for (const SqlValues& row : tables.rows) {
        const QString table = row.at(0).As<QString>();
        const std::vector<const TableSchema*> schemas = SchemasNamed(table);
        if (schemas.empty()) continue;
        const SqlResult rows = Execute("SELECT * FROM " + SqlName(table));
        QString outside;
        // Several schemas may share a table's name. The rows pass as soon as one schema accepts
        // them; when all refuse, the last one's complaint is given.
        for (const TableSchema* schema : schemas) {
            outside = OutsideStoredValues(*schema, rows);
            if (outside.isEmpty()) break;
        }
        if (!outside.isEmpty()) return outside;
    }
    return {};
}

void SqlConnection::CreateTable(const TableSchema& table) {
    const QStringList existing = ColumnsOf(table.name);
    const QStringList listed = ListedColumnsOf(table.name);
    // The list says the table was here. Creating it again would hide the loss behind an empty
    // table.
    if (existing.isEmpty() && !listed.isEmpty()) {
        throw SqlError::Damage(QString("%1: the table %2 is missing").arg(path_, table.name));
    }

    QStringList missing;
    // Starts from the file's columns, so one that the record no longer has stays listed and its
    // loss is still noticed.
    QStringList columns = existing;
    for (int place = 0; const TableSchema::Column& column : table.columns) {
        if (!existing.isEmpty()) CheckNotMisspelt(table, column.name, existing);
        QString definition = SqlName(column.name) + ' ' + column.type;
        // A table without a key has a negative `key`, which no place equals.
        if (place++ == table.key) definition += table.autoIncrement ? " PRIMARY KEY AUTOINCREMENT" : " PRIMARY KEY";
        if (ContainsName(existing, column.name)) continue;
        if (ContainsName(listed, column.name)) {
            throw SqlError::Damage(path_ + ": " + LostColumn(table.name, column.name, existing));
        }
        // The rows already there get what a new record holds, as they would had they been written by this game.
        if (const QString initial = SqlLiteral(column.initial); !existing.isEmpty() && !initial.isEmpty()) {
            definition += " DEFAULT " + initial;
        }
        missing << definition;
        columns << column.name;
    }

    if (existing.isEmpty()) {
        Execute("CREATE TABLE IF NOT EXISTS " + SqlName(table.name) + " (" + missing.join(", ") + ')');
    } else {
        // SQLite adds one column per ALTER TABLE, and fills the rows already there with the
        // column's DEFAULT.
        for (const QString& definition : missing) Execute("ALTER TABLE " + SqlName(table.name) + " ADD " + definition);
    }
    // With Id and Hero in the file and Score new in the record, the list is rewritten as
    // "Id,Hero,Score". The next call finds the two equal and writes nothing.
    if (columns == listed) return;
    Execute(QString("CREATE TABLE IF NOT EXISTS %1 (Name text PRIMARY KEY, Columns text)").arg(SqlName(kTableList)));
    Execute(QString("INSERT OR REPLACE INTO %1 (Name, Columns) VALUES (?, ?)").arg(SqlName(kTableList)),
            {table.name, columns.join(',')});
}

// A column that the record lacks, whose name is one of the record's with one bit flipped, is that column damaged, not
// an old one: adding the right one would leave its values behind and write into a damaged file.
void SqlConnection::CheckNotMisspelt(const TableSchema& table, const QString& column,
                                     const QStringList& existing) const {
    if (existing.contains(column, Qt::CaseInsensitive)) return;
    const auto isRecords = [&](const QString& name) {
        return std::ranges::any_of(table.columns, [&](const auto& known) { return known.name == name; });
    };
    for (const QString& other : existing) {
        // A name that the record itself uses is no damaged one: when Slot1 is new beside Slot0,
        // the two differ by one bit, yet both are wanted.
        if (isRecords(other) || !IsOneBitFrom(column, other)) continue;
        throw SqlError::Damage(QString("%1: the column %2 of %3 reads as %4").arg(path_, column, table.name, other));
    }
}

void SqlConnection::InsertOrReplace(const TableSchema& table, SqlValues row) {
    // NULL in the key makes SQLite choose the next number. `row` is a copy, so the caller's values
    // keep their 0.
    if (table.autoIncrement && row[table.key].As<qint64>() == 0) row[table.key] = {};
    QStringList names;
    for (const TableSchema::Column& column : table.columns) names << SqlName(column.name);
    const QString parameters = QStringList(names.size(), "?").join(", ");
    // The values must follow the order of table.columns. A row with the same key is deleted first,
    // so a column that the record lacks does not keep its old value.
    Execute("INSERT OR REPLACE INTO " + SqlName(table.name) + " (" + names.join(", ") + ") VALUES (" + parameters + ')',
            row);
}

void SqlConnection::Delete(const TableSchema& table, const SqlValues& row) {
    if (table.key < 0) throw SqlError("Cannot delete from " + table.name + ": it has no primary key", SQLITE_MISUSE);
    const QString key = SqlName(table.columns[table.key].name);
    // Matches by key alone; the other values in `row` are not compared, and a key that is not
    // there is no error.
    Execute("DELETE FROM " + SqlName(table.name) + " WHERE " + key + " = ?", {row[table.key]});
}

void SqlConnection::DeleteAll(const TableSchema& table) {
    Execute("DELETE FROM " + SqlName(table.name));
}

SqlResult SqlConnection::SelectAll(const TableSchema& table) {
    // The columns come in the file's order, with added ones last and ones the record lacks
    // included, so match them by result.columns, not by place.
    return Execute("SELECT * FROM " + SqlName(table.name));
}

}  // namespace vellmoor
