/*
 * Reads and writes the one rating row; both reads go through the same query for the fixed Id, so a
 * save that lacks the row can be told from one that holds it.
 */
#include "engagement/rating/store_rating_dao.h"

#include "storage/i_database_service.h"

namespace vellmoor {
namespace {

Task<std::vector<StoreRatingDao>> ReadRow() {
    return GameDatabase()->ReadQuery<StoreRatingDao>(
        QString("SELECT * FROM %1 WHERE Id=%2").arg("StoreRatingDao").arg(StoreRatingDao::StoreRatingId));
}

}  // namespace

Task<> StoreRatingDao::TryCreateTableWithDefaultData() {
    // Inserts only when the row is missing, so a stored true survives later starts.
    if ((co_await ReadRow()).empty()) GameDatabase()->InsertData(DefaultDao());
}

Task<StoreRatingDao> StoreRatingDao::GetData() {
    const std::vector<StoreRatingDao> rows = co_await ReadRow();
    co_return rows.empty() ? DefaultDao() : rows.front();
}

Task<> StoreRatingDao::UpdateSetHasChosenGoodRating(bool value) {
    return UpdateColumn<StoreRatingDao>("HasChosenGoodRating", value);
}

}  // namespace vellmoor
