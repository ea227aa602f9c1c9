#pragma once

#include "run/emblem_in_combat_dao.h"

namespace vellmoor {

// Registered by the battle scene for as long as the hero's emblems exist. The run saves them at each stage change.
class IEmblemChargesSource : public Service {
public:
    virtual std::vector<EmblemInCombatDao> GetEmblemCharges() const = 0;
};

}  // namespace vellmoor
