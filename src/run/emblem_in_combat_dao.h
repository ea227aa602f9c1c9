#pragma once

#include "platform/async/lifetime.h"
#include "platform/async/task.h"
#include "platform/records/record.h"

namespace vellmoor {

// The charges that one of the hero's emblems has left in this run.
struct EmblemInCombatDao {
    // An EmblemType.
    int EmblemId = 0;
    int Charges = 0;
    RECORD(EmblemInCombatDao, EmblemId, Charges)
    PRIMARY_KEY(EmblemId)

    static Task<std::vector<EmblemInCombatDao>> GetAllData();
    static Task<> SaveCurrentEmblemStatus(std::vector<EmblemInCombatDao> emblems);
    static Task<> DeleteAllEmblemInCombatData();
};

}  // namespace vellmoor
