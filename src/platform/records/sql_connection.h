#pragma once

#include "platform/records/table.h"
#include "platform/system/error.h"

struct sqlite3;

namespace vellmoor {

class SqlError : public Error {
public:
    SqlError(const QString& message, int resultCode) : Error(message), code(resultCode) {}
    // What the game itself finds broken in a file that SQLite takes as sound.
    static SqlError Damage(const QString& message);
    bool IsBusy() const;
    // The file itself is broken, rather than kept from being written.
    bool IsDamage() const;
    bool IsNotPermitted() const;

    int code;
};

// An open SQLite file, created if missing. It uses a rollback journal, so the file alone is the whole database.
// Every failure is an SqlError.
class SqlConnection {
public:
    // A commit returns only once it would survive a power cut. Stepped play turns this off before it opens a file;
    // its commits still survive a killed process.
    static inline bool WaitsForDisk = true;
    // The size of a new file's pages. A save holds many small tables, each on pages of its own, so small pages keep it
    // small. A file made with larger pages keeps them until it is rewritten whole.
    static constexpr int PageSize = 1024;

    // Puts another database in the place of a closed one, whole or not at all. Refuses bytes that are no sound
    // database.
    static void ReplaceFile(const QString& path, const QByteArray& bytes);

    explicit SqlConnection(const QString& path, int busyTimeoutMilliseconds = 1000);
    SqlConnection(const SqlConnection&) = delete;
    ~SqlConnection();

    // Runs one statement, binding `arguments` to its "?" parameters.
    SqlResult Execute(const QString& statement, const SqlValues& arguments = {});

    // Runs `work` and commits, or rolls back and rethrows.
    void InTransaction(const std::function<void()>& work);

    // Creates the table, or adds the columns that it lacks. Every table that it makes or finds is entered with its
    // columns in the file's own list of tables, so that one the file has lost since, or a column that it has lost, is
    // damage: it is never made anew, empty, as if the player had never had it.
    void CreateTable(const TableSchema& table);
    // What the file has lost of the tables and columns in its list, or empty.
    QString LostTables();
    // The first value in a table of the program's records that its field may not hold, described, or empty.
    QString ValuesNoPlayMakes();
    void InsertOrReplace(const TableSchema& table, SqlValues row);
    void Delete(const TableSchema& table, const SqlValues& row);
    void DeleteAll(const TableSchema& table);
    SqlResult SelectAll(const TableSchema& table);

    template <Record T>
    void InsertOrReplace(const T& record) {
        InsertOrReplace(SchemaOf<T>(), RowOf(record));
    }

    template <Record T>
    std::vector<T> Query(const QString& statement, const SqlValues& arguments = {}) {
        return RecordsOf<T>(Execute(statement, arguments));
    }

private:
    void Check(int resultCode) const;
    void CheckNotMisspelt(const TableSchema& table, const QString& column, const QStringList& existing) const;
    QStringList ColumnsOf(const QString& table);
    // The columns that the file's list gives the table, or none when it does not name it.
    QStringList ListedColumnsOf(const QString& table);

    QString path_;
    sqlite3* database_ = nullptr;
};

}  // namespace vellmoor
