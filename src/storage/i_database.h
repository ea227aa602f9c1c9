#pragma once

#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/records/table.h"

namespace vellmoor {

// A statement and the values for its "?" parameters.
struct SqlQuery {
    QString text;
    SqlValues arguments;
};

// One change to one table, made in a transaction of its own.
struct DatabaseWrite {
    enum class Kind { Insert, Delete, Clear, Query };

    Kind kind;
    const TableSchema* table;
    std::vector<SqlValues> rows;
    SqlQuery query;
};

// A database file behind a queue: requests run in order, at most one a frame, and create T's table when it is missing.
// The four writing operations copy their data and give a finished task, so awaiting one does not wait for the write;
// a later read sees it all the same. A write that fails is logged.
class IDatabase : public Shared {
public:
    // Replaces the row with the same primary key.
    template <Record T>
    Task<> InsertData(const T& record) {
        return Write({DatabaseWrite::Kind::Insert, &SchemaOf<T>(), {RowOf(record)}});
    }
    template <Record T>
    Task<> InsertData(const std::vector<T>& records) {
        return Write({DatabaseWrite::Kind::Insert, &SchemaOf<T>(), RowsOf(records)});
    }

    // Deletes by primary key.
    template <Record T>
    Task<> DeleteData(const T& record) {
        return Write({DatabaseWrite::Kind::Delete, &SchemaOf<T>(), {RowOf(record)}});
    }
    template <Record T>
    Task<> DeleteData(const std::vector<T>& records) {
        return Write({DatabaseWrite::Kind::Delete, &SchemaOf<T>(), RowsOf(records)});
    }

    template <Record T>
    Task<> ClearTable() {
        return Write({DatabaseWrite::Kind::Clear, &SchemaOf<T>()});
    }

    template <Record T>
    Task<> WriteQuery(const QString& query, const SqlValues& arguments = {}) {
        return Write({DatabaseWrite::Kind::Query, &SchemaOf<T>(), {}, {query, arguments}});
    }

    template <Record T>
    Task<std::vector<T>> GetTable() {
        return Records<T>(ReadWhere(SchemaOf<T>(), {}, {}));
    }

    template <Record T>
    Task<std::vector<T>> ReadQuery(const SqlQuery& query) {
        return Records<T>(Read(SchemaOf<T>(), query));
    }
    template <Record T>
    Task<std::vector<T>> ReadQuery(const QString& query, const SqlValues& arguments = {}) {
        return ReadQuery<T>(SqlQuery{query, arguments});
    }

    // The first row whose `column` holds `value`.
    template <Record T>
    Task<std::optional<T>> GetObjectOrDefault(const QString& column, const SqlValue& value) {
        return FirstRecord<T>(ReadWhere(SchemaOf<T>(), column, value));
    }

    // The whole file. A rewrite that fails leaves the old file as it was.
    virtual Task<QByteArray> GetBytes() = 0;
    virtual Task<> RewriteDatabase(QByteArray bytes) = 0;
    // Once another file has taken the place of this one while the game runs, as a cloud save does: whatever holds
    // what it read of the old one reads it again.
    Event<> OnRewritten;
    virtual void Dispose() = 0;

    // What the typed operations come down to.
    virtual Task<> Write(DatabaseWrite write) = 0;
    virtual Task<SqlResult> Read(const TableSchema& table, SqlQuery query) = 0;

private:
    // Every row when no column is given.
    Task<SqlResult> ReadWhere(const TableSchema& table, const QString& column, const SqlValue& value);

    template <Record T>
    static std::vector<SqlValues> RowsOf(const std::vector<T>& records) {
        std::vector<SqlValues> rows;
        for (const T& record : records) rows.push_back(RowOf(record));
        return rows;
    }

    template <Record T>
    static Task<std::vector<T>> Records(Task<SqlResult> read) {
        co_return RecordsOf<T>(co_await read);
    }

    template <Record T>
    static Task<std::optional<T>> FirstRecord(Task<SqlResult> read) {
        std::vector<T> records = RecordsOf<T>(co_await read);
        if (records.empty()) co_return std::nullopt;
        co_return std::move(records.front());
    }
};

}  // namespace vellmoor
