#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <vector>

#include "platform/records/record.h"

// How a record lies in an SQLite table: the table bears its name and has a column for each described field.
// Enumerations are stored as numbers and date-times as ticks; a null QString and an empty optional are NULL.
namespace vellmoor {

// Date-times as 100 ns ticks since the year 1. They are read back as UTC; an invalid date-time is tick 0.
qint64 ToTicks(const QDateTime& time);
QDateTime FromTicks(qint64 ticks);

// A table or column name, quoted for use in a statement.
QString SqlName(const QString& name);

// One cell or bound argument, converted from any type that a column can have.
struct SqlValue {
    SqlValue() = default;
    template <class T>
        requires(!std::is_same_v<T, SqlValue>)
    SqlValue(const T& field) {
        if constexpr (Optional<T>) {
            if (field) value = SqlValue(*field).value;
        } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            value = static_cast<qint64>(field);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<double>(field);
        } else if constexpr (std::is_same_v<T, QDateTime>) {
            value = ToTicks(field);
        } else if constexpr (std::is_same_v<T, QByteArray>) {
            value = field;
        } else if (const QString text(field); !text.isNull()) {
            value = text;
        }
    }

    template <class T>
    T As() const {
        if (value.isNull()) return T{};
        if constexpr (Optional<T>) {
            return As<typename T::value_type>();
        } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            return static_cast<T>(value.toLongLong());
        } else if constexpr (std::is_same_v<T, QDateTime>) {
            return FromTicks(value.toLongLong());
        } else {
            return value.value<T>();
        }
    }

    QVariant value;
};

using SqlValues = std::vector<SqlValue>;

struct SqlResult {
    QStringList columns;
    std::vector<SqlValues> rows;
};

struct TableSchema {
    struct Column {
        QString name;
        const char* type;
        // What a new record holds, and so what a column added to an older table starts with.
        SqlValue initial;
        // For a number column: whether NULL may stand for no value, and the values it may hold.
        bool isOptional = false;
        qint64 least = 0;
        qint64 most = 0;
        // An enumeration's members, the only values that its column may hold; empty for any other column.
        std::vector<qint64> members;
        // A date-time's column also holds 0, for one that was never set, below its least.
        bool isDateTime = false;
    };

    QString name;
    std::vector<Column> columns;
    // The primary key's place among the columns, or -1.
    int key = -1;
    bool autoIncrement = false;
};

template <class T>
constexpr const char* ColumnType() {
    if constexpr (Optional<T>) return ColumnType<typename T::value_type>();
    if constexpr (std::is_floating_point_v<T>) return "real";
    if constexpr (std::is_same_v<T, QString>) return "text";
    if constexpr (std::is_same_v<T, QByteArray>) return "blob";
    return "integer";
}

// The first tick of 1970, as 100 ns ticks since the year 1.
inline constexpr qint64 kTicksOf1970 = 621'355'968'000'000'000;

// The range of a number field's type. A real is held only to what its record declares.
template <class T>
constexpr std::pair<qint64, qint64> LimitsOf() {
    if constexpr (Optional<T>) {
        return LimitsOf<typename T::value_type>();
    } else if constexpr (std::is_same_v<T, bool>) {
        return {0, 1};
    } else if constexpr (std::is_enum_v<T>) {
        return LimitsOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        // From 1970, before which no clock that the game runs on reads, to the moments that records hold at most.
        return {kTicksOf1970, kTicksOf1970 + kLatestStoredMoment * 10'000'000};
    } else if constexpr (std::is_integral_v<T> && sizeof(T) < sizeof(qint64)) {
        return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
    } else {
        return {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    }
}

// The members of a named enumeration, or of an optional one; nothing for any other type.
template <class T>
std::vector<qint64> MembersOf() {
    if constexpr (Optional<T>) {
        return MembersOf<typename T::value_type>();
    } else if constexpr (NamedEnum<T>) {
        std::vector<qint64> members;
        for (const auto& [name, value] : TableOf(T{}).entries) members.push_back(value);
        return members;
    } else {
        return {};
    }
}

template <class T>
constexpr bool IsDateTime() {
    if constexpr (Optional<T>) return IsDateTime<typename T::value_type>();
    return std::is_same_v<T, QDateTime>;
}

// Every record's table that the program has, by name, for the check that a file gets when it is first opened.
// Records of the same name are told apart by nothing but their columns, so a row may fit any of them.
// A record's schema is only made when it is first asked for: as the program starts, the names it is made from may not
// be there yet.
using SchemaMaker = const TableSchema& (*)();
void RegisterSchema(SchemaMaker table);
std::vector<const TableSchema*> SchemasNamed(const QString& name);

template <Record T>
const TableSchema& SchemaOf();

// Listed as the program starts, for each record that is stored somewhere in it.
template <Record T>
inline const bool kIsSchemaRegistered = (RegisterSchema(&SchemaOf<T>), true);

template <Record T>
const TableSchema& SchemaOf() {
    [[maybe_unused]] static const bool isRegistered = kIsSchemaRegistered<T>;
    static const TableSchema schema = [] {
        TableSchema table{.name = T::kRecordName};
        if constexpr (requires { T::kAutoIncrement; }) table.autoIncrement = true;
        const T sample{};
        ForEachField(sample, [&]<class Field>(const char* name, const Field& initial) {
            if constexpr (requires { T::kPrimaryKey; }) {
                if (qstrcmp(name, T::kPrimaryKey) == 0) table.key = static_cast<int>(table.columns.size());
            }
            const auto [least, most] = LimitsOf<Field>();
            table.columns.push_back({name, ColumnType<Field>(), initial, Optional<Field>, least, most,
                                     MembersOf<Field>(), IsDateTime<Field>()});
        });
        if constexpr (requires { T::kStoredValues; }) {
            for (const StoredValues& values : T::kStoredValues) {
                for (TableSchema::Column& column : table.columns) {
                    if (column.name != values.field) continue;
                    column.least = std::max(column.least, values.least);
                    column.most = std::min(column.most, values.most);
                    if (values.isAnyNumber) column.members.clear();
                }
            }
        }
        return table;
    }();
    return schema;
}

template <Record T>
SqlValues RowOf(const T& record) {
    SqlValues row;
    ForEachField(record, [&](const char*, const auto& field) { row.emplace_back(field); });
    return row;
}

// For each of the table's columns its place in the result, or -1.
std::vector<int> MatchColumns(const TableSchema& table, const SqlResult& result);

// The first cell of the result that its column may not hold, described, or empty when every one fits.
QString OutsideStoredValues(const TableSchema& table, const SqlResult& result);

// A column's initial value as an SQL literal, or empty when it starts as NULL.
QString SqlLiteral(const SqlValue& value);

// Maps rows by column name. A field that the result has no column for keeps its default.
template <Record T>
std::vector<T> RecordsOf(const SqlResult& result) {
    const std::vector<int> places = MatchColumns(SchemaOf<T>(), result);
    std::vector<T> records;
    records.reserve(result.rows.size());
    for (const SqlValues& row : result.rows) {
        auto place = places.begin();
        ForEachField(records.emplace_back(), [&]<class Field>(const char*, Field& field) {
            if (const int column = *place++; column >= 0) field = row[column].As<Field>();
        });
    }
    return records;
}

}  // namespace vellmoor
