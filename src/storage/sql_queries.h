#pragma once

#include "storage/i_database.h"

namespace vellmoor {

// The common selects, for `ReadQuery`.
namespace SqlQueries {

template <Record T>
SqlQuery SelectAll() {
    return {"SELECT * FROM " + SqlName(T::kRecordName)};
}

template <Record T>
SqlQuery SelectOne() {
    return {SelectAll<T>().text + " LIMIT 1"};
}

template <Record T>
SqlQuery SelectHighestId() {
    return {SelectAll<T>().text + " ORDER BY Id DESC LIMIT 1"};
}

// A number is written into the text ("Character=2"); a text is bound, never written into it.
template <Record T>
SqlQuery SelectWhereEnum(const QString& column, const SqlValue& value) {
    const QString where = SelectAll<T>().text + " WHERE " + SqlName(column) + "=";
    if (value.value.typeId() == QMetaType::LongLong) return {where + QString::number(value.value.toLongLong())};
    return {where + "?", {value}};
}

template <Record T>
SqlQuery SelectWhereId(int id) {
    return SelectWhereEnum<T>("Id", id);
}

}  // namespace SqlQueries

// An update of one column, in every row of T's table or in those where another column holds a value.
struct DatabaseUpdateData {
    template <Record T>
    static DatabaseUpdateData Create(const QString& setColumn, const SqlValue& setValue) {
        return {&SchemaOf<T>(), false, {}, {}, setColumn, Format(setValue)};
    }

    template <Record T>
    static DatabaseUpdateData Create(const QString& whereColumn, const SqlValue& whereEquals, const QString& setColumn,
                                     const SqlValue& setValue) {
        return {&SchemaOf<T>(), true, whereColumn, Format(whereEquals), setColumn, Format(setValue)};
    }

    // Refuses NULL, which a null QString is: pass "" for an empty text.
    static SqlValue Format(const SqlValue& value);
    SqlQuery GetQuery() const;

    const TableSchema* Type;
    bool HasWhereClause;
    QString NameofWhereField;
    SqlValue WhereEquals;
    QString NameofSetField;
    SqlValue SetValue;
};

// The base of records that are numbered from 0. Describe one with DERIVED_RECORD.
struct IncrementedIdDao {
    int Id = 0;
    RECORD(IncrementedIdDao, Id)
    PRIMARY_KEY(Id)

    // Insert the record before asking for the next one, or both get the same id.
    template <std::derived_from<IncrementedIdDao> T>
    static Task<T> CreateDaoWithNextId(Ref<IDatabase> database) {
        const std::vector<T> highest = co_await database->ReadQuery<T>(SqlQueries::SelectHighestId<T>());
        T record{};
        record.Id = highest.empty() ? 0 : highest.front().Id + 1;
        co_return record;
    }
};

}  // namespace vellmoor
