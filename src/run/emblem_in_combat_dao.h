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

// Registered by the battle scene for as long as the hero's emblems exist. The run saves them at each stage change.
class IEmblemChargesSource : public Service {
public:
    virtual std::vector<EmblemInCombatDao> GetEmblemCharges() const = 0;
};

}  // namespace vellmoor
