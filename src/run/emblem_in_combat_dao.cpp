/*
 * Reads, stores and clears the saved emblem charges, passing each request on to the game database.
 */
#include "run/emblem_in_combat_dao.h"

#include "storage/i_database_service.h"

namespace vellmoor {

Task<std::vector<EmblemInCombatDao>> EmblemInCombatDao::GetAllData() {
    return GameDatabase()->GetTable<EmblemInCombatDao>();
}

Task<> EmblemInCombatDao::SaveCurrentEmblemStatus(std::vector<EmblemInCombatDao> emblems) {
    // With no emblems there is nothing to insert, so the database is not called.
    return emblems.empty() ? Task<>() : GameDatabase()->InsertData(emblems);
}

Task<> EmblemInCombatDao::DeleteAllEmblemInCombatData() {
    return GameDatabase()->ClearTable<EmblemInCombatDao>();
}

}  // namespace vellmoor
