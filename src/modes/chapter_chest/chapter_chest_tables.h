#pragma once

#include <limits>

#include "modes/chapter_chest_data.h"
#include "platform/async/task.h"
#include "storage/i_database.h"

namespace vellmoor {

// One row a claimed chest.
struct ChapterChestDao {
    QString Id;
    vellmoor::Character Character = vellmoor::Character::Swordsman;
    RECORD(ChapterChestDao, Id, Character)
    PRIMARY_KEY(Id)

    // The row is queued, so a read that follows sees it.
    static Task<> AddClaimedChest(const ChapterChestData& chest, Ref<IDatabase> database);
    // Every hero's, in row order.
    static Task<std::vector<QString>> GetAllClaimedChestIds(Ref<IDatabase> database);
};

// Up to which chest of a hero's track the reach of chests has been reported.
struct ChapterChestAnalyticsDao {
    vellmoor::Character Character = vellmoor::Character::Swordsman;
    int LastChestUnlockedIndex = -1;
    RECORD(ChapterChestAnalyticsDao, Character, LastChestUnlockedIndex)
    PRIMARY_KEY(Character)
    STORED_VALUES(VALUES_OF(LastChestUnlockedIndex, -1, std::numeric_limits<int>::max()))

    // -1 for a hero without a row.
    static Task<int> GetLastChestUnlockedIndexForCharacter(vellmoor::Character character, Ref<IDatabase> database);
    static Task<> UpdateLastChestUnlockedForCharacter(int newChestIndex, vellmoor::Character character,
                                                      Ref<IDatabase> database);
};

}  // namespace vellmoor
