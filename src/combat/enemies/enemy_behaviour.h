#pragma once

#include "combat/engine/behaviour_config.h"

namespace vellmoor {

// One step of what an enemy does.
struct EnemyBehaviour : BehaviourConfig {
    // The number that the intent balloon shows for this step.
    virtual int GetTellingValue(int value) const { return value; }
};

struct EnemyBehaviourDefinition : BehaviourDefinition<EnemyBehaviour> {
    // Names the step in the verbose log of behaviours, then runs it.
    Routine ExecuteBehaviour(Ref<View> gameObj) const;
    int GetTellingValue() const { return Behaviour->GetTellingValue(Modifier); }
};

}  // namespace vellmoor
