#include "modes/progression_track/track_upgrade_dao.h"

#include "storage/i_database_service.h"

namespace vellmoor {

Task<std::vector<TrackUpgradeDao>> TrackUpgradeDao::GetAllCharacterUpgrades(vellmoor::Character character) {
    return GameDatabase()->ReadQuery<TrackUpgradeDao>(
        SqlQueries::SelectWhereEnum<TrackUpgradeDao>("Character", static_cast<int>(character)));
}

SqlQuery TrackUpgradeDao::SelectUpgradeIdAndCharacter(vellmoor::Character character, const QString& upgradeId) {
    return {SqlQueries::SelectAll<TrackUpgradeDao>().text + " WHERE UpgradeId = ? AND Character = ?",
            {upgradeId, static_cast<int>(character)}};
}

// The test for an earlier row and the write are one statement, so that the write can join a transaction that is open
// at the call: nothing awaits between them.
Task<> TrackUpgradeDao::StoreUpgrade(vellmoor::Character character, TrackUpgradeType type, const QString& upgradeId) {
    const SqlQuery existing = SelectUpgradeIdAndCharacter(character, upgradeId);
    SqlValues arguments{static_cast<int>(character), static_cast<int>(type), upgradeId};
    arguments.insert(arguments.end(), existing.arguments.begin(), existing.arguments.end());
    return GameDatabase()->WriteQuery<TrackUpgradeDao>(
        "INSERT INTO TrackUpgradeDao (Id, Character, UpgradeType, UpgradeId) "
        "SELECT (SELECT COALESCE(MAX(Id) + 1, 0) FROM TrackUpgradeDao), ?, ?, ? "
        "WHERE NOT EXISTS (" +
            existing.text + ")",
        arguments);
}

}  // namespace vellmoor
