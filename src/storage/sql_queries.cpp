/*
 * Turns the description of a one-column update into SQL: names are written into the text, values
 * are bound to the placeholders, SetValue before WhereEquals.
 */
#include "storage/sql_queries.h"

namespace vellmoor {

SqlValue DatabaseUpdateData::Format(const SqlValue& value) {
    if (value.value.isNull()) throw Error("value cannot be formatted");
    return value;
}

SqlQuery DatabaseUpdateData::GetQuery() const {
    const QString update = "UPDATE " + SqlName(Type->name) + " SET " + SqlName(NameofSetField) + " = ?";
    if (!HasWhereClause) return {update, {SetValue}};
    return {update + " WHERE " + SqlName(NameofWhereField) + " = ?", {SetValue, WhereEquals}};
}

}  // namespace vellmoor
