#pragma once

#include "storage/sql_queries.h"
#include "store/store_types.h"

// The two tables of the daily store, on the save: when the offers next rotate, and each slot's product and whether it
// has been bought in the current rotation.
namespace vellmoor {

struct DailyStoreDao {
    static constexpr int FixedId = 1;

    int Id = FixedId;
    // UTC seconds; 0 before the first rotation.
    qint64 NextRefreshEpochTime = 0;
    RECORD(DailyStoreDao, Id, NextRefreshEpochTime)
    PRIMARY_KEY(Id)
    STORED_VALUES(MOMENT_VALUES(NextRefreshEpochTime))

    // The stored row, or the default one without storing it.
    static Task<DailyStoreDao> GetDailyStoreData();
    static Task<qint64> GetNextRefreshEpochTimestamp();
    static Task<> UpdateNextRefreshTimer(qint64 nextRefreshTime);
};

struct DailyStoreSlotDao {
    static constexpr int DailyStoreSlotsAmount = 6;

    // A `DailyStoreIndex`.
    int SlotIndex = 0;
    // Empty in a default row.
    QString ProductId = "";
    bool IsProductBought = false;
    RECORD(DailyStoreSlotDao, SlotIndex, ProductId, IsProductBought)
    PRIMARY_KEY(SlotIndex)

    static DailyStoreSlotDao CreateDefaultSlotData(DailyStoreIndex slot);
    // The six rows by slot, or six default ones, not stored, while the table is empty.
    static Task<std::vector<DailyStoreSlotDao>> GetDailyStoreSlotData();
    static Task<DailyStoreSlotDao> GetDailyStoreSlotData(DailyStoreIndex slot);
    static Task<bool> HasSlotEntries();
    static Task<> InsertDefaultEntries();
    // Exactly six ids, by slot; any other number is logged and nothing is written.
    static Task<> SetCurrentlyOfferedProducts(std::vector<QString> productIds);
    static Task<> SetProductBought(DailyStoreIndex slot);
    static Task<> ResetBoughtSlots();
};

}  // namespace vellmoor
