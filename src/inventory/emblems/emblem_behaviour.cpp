/*
 * Supplies what emblem behaviours fall back on: a checked lookup of the level's value, an idle
 * animation, and a run that only warns.
 */
#include "inventory/emblems/emblem_behaviour.h"

#include "core/logging/i_logger.h"

namespace vellmoor {

int EmblemBehaviour::GetBonusValueOnLevel(int level) const {
    // Levels count from 1: with values {5, 4, 3}, level 1 gives 5, and levels 0 and 4 throw.
    if (level < 1 || level > std::ssize(BonusBreakdownByLevel)) {
        throw Error(QString("%1 has no value for level %2").arg(TypeName()).arg(level));
    }
    return BonusBreakdownByLevel[level - 1];
}

EmblemGraphicsAnimationState EmblemBehaviour::GetInitialAnimation(int, int) const {
    using enum EmblemGraphicsAnimationState;
    return ActivationType == EmblemActivationType::Counter ? CounterIdle : Idle;
}

Routine EmblemBehaviour::ExecuteBonusBehaviourWithValue(int, int) const {
    LogWarning(LoggerTags::Equipments, "Using a not implemented function of Execute Bonus Behaviour with Value");
    co_await NextFrame();
}

}  // namespace vellmoor
