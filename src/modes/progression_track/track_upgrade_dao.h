#pragma once

#include "modes/progression_track_data.h"
#include "platform/async/task.h"
#include "storage/sql_queries.h"

namespace vellmoor {

// One row a rune bought by a hero; at most one for a hero and rune. Rows are never changed or deleted.
struct TrackUpgradeDao : IncrementedIdDao {
    vellmoor::Character Character = vellmoor::Character::Swordsman;
    TrackUpgradeType UpgradeType = TrackUpgradeType::StatUpgrade;
    QString UpgradeId;
    DERIVED_RECORD(TrackUpgradeDao, IncrementedIdDao, Character, UpgradeType, UpgradeId)

    // In row order.
    static Task<std::vector<TrackUpgradeDao>> GetAllCharacterUpgrades(vellmoor::Character character);
    // One statement that adds the row, numbered on from the highest, unless the hero has the rune already. It is
    // queued before this returns, so it joins a WritesTogether that is open.
    static Task<> StoreUpgrade(vellmoor::Character character, TrackUpgradeType type, const QString& upgradeId);
    static SqlQuery SelectUpgradeIdAndCharacter(vellmoor::Character character, const QString& upgradeId);
};

}  // namespace vellmoor
