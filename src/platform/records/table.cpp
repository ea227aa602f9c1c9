/*
 * Converts between record fields and what SQLite stores, and checks stored numbers against a
 * record's schema. Makers handed to RegisterSchema collect in one list, and SchemasNamed runs them
 * to find the schemas that bear a table's name. OutsideStoredValues pairs a schema's columns with
 * a result's through MatchColumns, then tests cell after cell and stops at the first misfit.
 */
#include "platform/records/table.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vellmoor {
namespace {

constexpr qint64 kTicksPerMillisecond = 10'000;
constexpr qint64 kMillisecondsFromYear1To1970 = 62'135'596'800'000;

}  // namespace

// The epoch's 0 ms becomes 62,135,596,800,000 * 10,000 = 621,355,968,000,000,000 ticks, the
// header's kTicksOf1970.
qint64 ToTicks(const QDateTime& time) {
    return time.isValid() ? (time.toMSecsSinceEpoch() + kMillisecondsFromYear1To1970) * kTicksPerMillisecond : 0;
}

QDateTime FromTicks(qint64 ticks) {
    // The division drops whatever is finer than a millisecond, so 10,009 ticks read back as 1 ms.
    return QDateTime::fromMSecsSinceEpoch(ticks / kTicksPerMillisecond - kMillisecondsFromYear1To1970, Qt::UTC);
}

// Backquotes, because SQLite takes a misspelt name in double quotes for a text and reports nothing.
QString SqlName(const QString& name) {
    // A backquote inside the name is doubled so that it can't end the quoting: a`b becomes `a``b`.
    return '`' + QString(name).replace('`', "``") + '`';
}

std::vector<int> MatchColumns(const TableSchema& table, const SqlResult& result) {
    std::vector<int> places;
    for (const TableSchema::Column& column : table.columns) {
        const auto match = std::ranges::find_if(
            result.columns, [&](const QString& name) { return name.compare(column.name, Qt::CaseInsensitive) == 0; });
        // Places stay parallel to the table's columns, which RecordsOf relies on as it steps
        // through both. Of duplicate result columns, the first wins.
        places.push_back(match == result.columns.end() ? -1 : static_cast<int>(match - result.columns.begin()));
    }
    return places;
}

namespace {

// A real column also takes whole numbers, which SQLite may keep as such.
QString OutsideOf(const TableSchema::Column& column, const QVariant& cell) {
    if (cell.isNull()) return column.isOptional ? QString() : "NULL";
    const auto describe = [&] {
        const QString text = cell.toString();
        return cell.typeId() == QMetaType::QString ? '\'' + text.left(40) + '\'' : text.left(40);
    };
    if (qstrcmp(column.type, "integer") == 0) {
        if (cell.typeId() != QMetaType::LongLong) return describe();
        const qint64 value = cell.toLongLong();
        // Must come before the range check, since 0 lies below a date-time's least.
        if (column.isDateTime && value == 0) return {};
        if (!column.members.empty() && std::ranges::find(column.members, value) == column.members.end())
            return describe();
        return value < column.least || value > column.most ? describe() : QString();
    }
    if (cell.typeId() != QMetaType::LongLong && cell.typeId() != QMetaType::Double) return describe();
    const double value = cell.toDouble();
    // NaN compares false with both bounds, so only the finiteness test catches it.
    const bool isOutside =
        !std::isfinite(value) || value < static_cast<double>(column.least) || value > static_cast<double>(column.most);
    return isOutside ? describe() : QString();
}

}  // namespace

QString OutsideStoredValues(const TableSchema& table, const SqlResult& result) {
    const std::vector<int> places = MatchColumns(table, result);
    for (std::size_t index = 0; index < places.size(); ++index) {
        const TableSchema::Column& column = table.columns[index];
        const bool isNumber = qstrcmp(column.type, "integer") == 0 || qstrcmp(column.type, "real") == 0;
        // Skipping -1 also keeps the row from being indexed with it.
        if (places[index] < 0 || !isNumber) continue;
        for (const SqlValues& row : result.rows) {
            if (const QString outside = OutsideOf(column, row[places[index]].value); !outside.isEmpty()) {
                return QString("the column %1 of %2 holds %3, which no play can make")
                    .arg(column.name, table.name, outside);
            }
        }
    }
    return {};
}

namespace {

std::vector<SchemaMaker>& SchemaMakers() {
    // Built on first call, because registrations run during static initialization, in no fixed
    // order between source files.
    static std::vector<SchemaMaker> makers;
    return makers;
}

}  // namespace

void RegisterSchema(SchemaMaker table) {
    SchemaMakers().push_back(table);
}

std::vector<const TableSchema*> SchemasNamed(const QString& name) {
    std::vector<const TableSchema*> named;
    for (const SchemaMaker make : SchemaMakers()) {
        const TableSchema& schema = make();
        // The pointers stay valid because SchemaOf keeps each schema in a function-local static.
        if (schema.name.compare(name, Qt::CaseInsensitive) == 0) named.push_back(&schema);
    }
    return named;
}

QString SqlLiteral(const SqlValue& value) {
    switch (value.value.typeId()) {
        case QMetaType::LongLong:
            return QString::number(value.value.toLongLong());
        case QMetaType::Double:
            // Seventeen significant digits bring any finite double back exactly.
            return QString::number(value.value.toDouble(), 'g', 17);
        case QMetaType::QString:
            return '\'' + value.value.toString().replace('\'', "''") + '\'';
        default:
            return {};
    }
}

}  // namespace vellmoor
