#pragma once

#include "platform/assets/asset.h"

namespace vellmoor {

struct ConditionCounter;

// Says which events of a battle count towards a condition.
struct CombatCountingCondition : Asset {
    // Subscribes the counter to those events.
    virtual void Watch(ConditionCounter* counter) const = 0;
};

struct CombatCondition {
    Ref<CombatCountingCondition> Condition;
    // The count that fulfils it.
    int ConditionTarget = 1;
    RECORD(CombatCondition, Condition, ConditionTarget)
};

}  // namespace vellmoor
