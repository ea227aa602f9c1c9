/*
 * Reads and writes the daily store's two save tables. The reads store nothing: when a query finds
 * no row, they answer with defaults built in memory. The slot updates therefore put the default
 * rows in first if the table is empty, since an UPDATE changes only rows that exist. The refresh
 * time needs no such step, as its row is written whole under one fixed id.
 */
#include "store/daily/daily_store_tables.h"

#include "core/logging/i_logger.h"
#include "storage/i_database_service.h"

namespace vellmoor {

Task<DailyStoreDao> DailyStoreDao::GetDailyStoreData() {
    const auto rows =
        co_await GameDatabase()->ReadQuery<DailyStoreDao>("SELECT * FROM DailyStoreDao WHERE Id=?;", {FixedId});
    co_return rows.empty() ? DailyStoreDao{} : rows.front();
}

Task<qint64> DailyStoreDao::GetNextRefreshEpochTimestamp() {
    co_return (co_await GetDailyStoreData()).NextRefreshEpochTime;
}

Task<> DailyStoreDao::UpdateNextRefreshTimer(qint64 nextRefreshTime) {
    return GameDatabase()->InsertData(DailyStoreDao{FixedId, nextRefreshTime});
}

DailyStoreSlotDao DailyStoreSlotDao::CreateDefaultSlotData(DailyStoreIndex slot) {
    return {static_cast<int>(slot), "", false};
}

namespace {

std::vector<DailyStoreSlotDao> DefaultRows() {
    std::vector<DailyStoreSlotDao> rows;
    for (const DailyStoreIndex slot : EnumValues<DailyStoreIndex>()) {
        rows.push_back(DailyStoreSlotDao::CreateDefaultSlotData(slot));
    }
    return rows;
}

}  // namespace

Task<std::vector<DailyStoreSlotDao>> DailyStoreSlotDao::GetDailyStoreSlotData() {
    auto rows =
        co_await GameDatabase()->ReadQuery<DailyStoreSlotDao>("SELECT * FROM DailyStoreSlotDao ORDER BY SlotIndex;");
    // Defaults stand in only for a wholly empty table; a partly filled one comes back as it is,
    // without being topped up to six rows.
    co_return rows.empty() ? DefaultRows() : rows;
}

Task<DailyStoreSlotDao> DailyStoreSlotDao::GetDailyStoreSlotData(DailyStoreIndex slot) {
    const auto rows = co_await GameDatabase()->ReadQuery<DailyStoreSlotDao>(
        "SELECT * FROM DailyStoreSlotDao WHERE SlotIndex=?;", {static_cast<int>(slot)});
    co_return rows.empty() ? CreateDefaultSlotData(slot) : rows.front();
}

Task<bool> DailyStoreSlotDao::HasSlotEntries() {
    const auto rows = co_await GameDatabase()->ReadQuery<DailyStoreSlotDao>("SELECT * FROM DailyStoreSlotDao LIMIT 1;");
    co_return !rows.empty();
}

Task<> DailyStoreSlotDao::InsertDefaultEntries() {
    return GameDatabase()->InsertData(DefaultRows());
}

Task<> DailyStoreSlotDao::SetCurrentlyOfferedProducts(std::vector<QString> productIds) {
    // The loop below indexes the list by slot number, so a shorter list would be read past its
    // end.
    if (productIds.size() != DailyStoreSlotsAmount) {
        LogError(LoggerTags::Store, QString("Given product ids list is in an invalid format. Please make sure that "
                                            "you're trying to save exactly %1 products")
                                        .arg(DailyStoreSlotsAmount));
        co_return;
    }
    if (!co_await HasSlotEntries()) co_await InsertDefaultEntries();
    // One statement sets all six products, so a rotation is never stored half-way. Each slot adds
    // one WHEN and two arguments, slot first and then its id, twelve in all; the order must match
    // the placeholders. The bought flags stay untouched here and are cleared by ResetBoughtSlots.
    QString query = "UPDATE DailyStoreSlotDao SET ProductId = CASE SlotIndex";
    SqlValues arguments;
    for (const DailyStoreIndex slot : EnumValues<DailyStoreIndex>()) {
        query += " WHEN ? THEN ?";
        arguments.push_back(static_cast<int>(slot));
        arguments.push_back(productIds[static_cast<int>(slot)]);
    }
    // Without the ELSE, SQL would set the product of an unmatched row to NULL.
    query += " ELSE ProductId END;";
    co_await GameDatabase()->WriteQuery<DailyStoreSlotDao>(query, arguments);
}

Task<> DailyStoreSlotDao::SetProductBought(DailyStoreIndex slot) {
    if (!co_await HasSlotEntries()) co_await InsertDefaultEntries();
    co_await UpdateColumn<DailyStoreSlotDao>("SlotIndex", static_cast<int>(slot), "IsProductBought", true);
}

Task<> DailyStoreSlotDao::ResetBoughtSlots() {
    if (!co_await HasSlotEntries()) co_await InsertDefaultEntries();
    co_await UpdateColumn<DailyStoreSlotDao>("IsProductBought", false);
}

}  // namespace vellmoor
