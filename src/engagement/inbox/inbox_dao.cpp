/*
 * Loads the one inbox row by selecting the whole table and taking the first result.
 */
#include "engagement/inbox/inbox_dao.h"

#include "storage/sql_queries.h"

namespace vellmoor {

Task<InboxDAO> InboxDAO::GetInboxData(Ref<IDatabase> database) {
    const auto rows = co_await database->ReadQuery<InboxDAO>(SqlQueries::SelectAll<InboxDAO>());
    co_return rows.empty() ? InboxDAO{} : rows.front();
}

}  // namespace vellmoor
