/*
 * Builds the SELECT for whole-table and by-column reads; the value is bound to "?", names go into
 * the text.
 */
#include "storage/i_database.h"

namespace vellmoor {

Task<SqlResult> IDatabase::ReadWhere(const TableSchema& table, const QString& column, const SqlValue& value) {
    const QString all = "SELECT * FROM " + SqlName(table.name);
    if (column.isEmpty()) return Read(table, {all});
    return Read(table, {all + " WHERE " + SqlName(column) + " = ?", {value}});
}

}  // namespace vellmoor
