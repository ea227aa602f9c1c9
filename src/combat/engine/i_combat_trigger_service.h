#pragma once

#include "combat/engine/trigger_execution_moment.h"
#include "platform/async/event.h"
#include "platform/async/task.h"

namespace vellmoor {

class EnemyGraphics;

// The enemies that a moment is about. None means all of them.
using MomentEnemies = std::vector<Ref<EnemyGraphics>>;

// Runs a moment of the battle: first the hero's emblems, then the statuses.
class ICombatTriggerService : public Service {
public:
    static constexpr int kNoModifier = -1;

    // Raised as each moment begins.
    Event<TriggerExecutionMoment> OnMoment;

    // The modifier goes to the emblems, the enemies to the statuses.
    virtual Routine CallTriggerEvents(TriggerExecutionMoment moment, int modifier = kNoModifier,
                                      MomentEnemies enemies = {}) = 0;
};

// Short for the registered service's CallTriggerEvents.
Routine CallTriggerEvents(TriggerExecutionMoment moment, int modifier = ICombatTriggerService::kNoModifier);
Routine CallTriggerEvents(TriggerExecutionMoment moment, MomentEnemies enemies);

}  // namespace vellmoor
