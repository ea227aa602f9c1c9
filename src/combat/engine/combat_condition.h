#pragma once

#include "platform/assets/asset.h"

namespace vellmoor {

// Says which events of a battle count towards a condition.
struct CombatCountingCondition : Asset {};

struct CombatCondition {
    Ref<CombatCountingCondition> Condition;
    // The count that fulfils it.
    int ConditionTarget = 1;
    RECORD(CombatCondition, Condition, ConditionTarget)
};

}  // namespace vellmoor
