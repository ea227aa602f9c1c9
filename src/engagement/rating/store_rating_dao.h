#pragma once

#include "platform/async/task.h"
#include "platform/records/table.h"

namespace vellmoor {

// Whether the player ever gave the rating popup its good answer: one row of the synced save, so that the answer
// follows the player's account to a new device.
struct StoreRatingDao {
    static constexpr int StoreRatingId = 1;
    static StoreRatingDao DefaultDao() { return {}; }

    int Id = StoreRatingId;
    bool HasChosenGoodRating = false;
    RECORD(StoreRatingDao, Id, HasChosenGoodRating)
    PRIMARY_KEY(Id)

    // Writes the default row on a save that has none.
    static Task<> TryCreateTableWithDefaultData();
    // The row, or the default row when there is none.
    static Task<StoreRatingDao> GetData();
    // On every row; there is only the one.
    static Task<> UpdateSetHasChosenGoodRating(bool value);
};

}  // namespace vellmoor
