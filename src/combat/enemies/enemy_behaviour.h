#pragma once

#include "combat/engine/behaviour_config.h"

namespace vellmoor {

// One step of what an enemy does.
struct EnemyBehaviour : BehaviourConfig {
    // The number that the intent balloon shows for this step.
    virtual int GetTellingValue(int value) const { return value; }
};

struct EnemyBehaviourDefinition : BehaviourDefinition<EnemyBehaviour> {
    int GetTellingValue() const { return Behaviour->GetTellingValue(Modifier); }
};

}  // namespace vellmoor
