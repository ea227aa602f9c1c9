/*
 * Tells the battle's listeners that a moment has come: OnMoment first, then the hero's emblems,
 * then the statuses. The free functions are shorthands that forward to the registered service.
 */
#include "combat/engine/combat_trigger_service.h"

#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "core/game_services.h"
#include "inventory/emblems/equipment_emblem_graphics.h"

namespace vellmoor {

Routine CombatTriggerService::CallTriggerEvents(TriggerExecutionMoment moment, int modifier, MomentEnemies enemies) {
    OnMoment(moment);
    // The modifier reaches only the emblems, the enemies only the statuses. Statuses start once
    // the emblem bonuses have finished, so they act on what those left behind.
    co_await Get<InCombatPlayerCharacterGraphics>()->emblemGraphics->ExecuteEmblemBonus(moment, modifier);
    co_await Get<IStatusService>()->ExecuteStatusBehaviours(moment, std::move(enemies));
}

Routine CallTriggerEvents(TriggerExecutionMoment moment, int modifier) {
    return Get<ICombatTriggerService>()->CallTriggerEvents(moment, modifier);
}

Routine CallTriggerEvents(TriggerExecutionMoment moment, MomentEnemies enemies) {
    return Get<ICombatTriggerService>()->CallTriggerEvents(moment, ICombatTriggerService::kNoModifier,
                                                           std::move(enemies));
}

}  // namespace vellmoor
