/*
 * Declares the service that passes a moment of the battle to emblems and statuses.
 */
#pragma once

#include "combat/engine/i_combat_trigger_service.h"

namespace vellmoor {

class CombatTriggerService : public ICombatTriggerService {
public:
    Routine CallTriggerEvents(TriggerExecutionMoment moment, int modifier, MomentEnemies enemies) override;
};

}  // namespace vellmoor
