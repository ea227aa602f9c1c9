/*
 * Gathers the parameters of the event for a newly opened world from three sources: the run, the
 * selected hero's record and the equipped emblems.
 */
#include "run/world_analytics_events.h"

#include "core/game_services.h"
#include "core/tools/math_tools.h"
#include "inventory/equipment_analytics.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

Task<AnalyticsParameters> AnalyticsEventWorldUnlocked::GenerateParams() {
    const auto progression = Get<IProgressionManager>();
    // Read from the Standard mode's row, whatever mode is being played. It is held by value, so
    // the run's figures stay as they were here while the emblem lookups below suspend.
    const ProgressionDao run = progression->GetRunProgression(CombatModeType::Standard);
    const auto hero = co_await progression->GetCharacterRunProgression(progression->GetSelectedCharacter());
    co_return {{"run_id", run.AnalyticsRunId()},
               {"world_unlocked", PadZeroes(unlockedWorld, 2)},
               {"world_beaten", run.AnalyticsWorld()},
               {"runs_to_beat", PadZeroes(hero.HighestWorldStartedRuns, 3)},
               {"last_breath_uses", run.CurrentLastBreathCount},
               {"reward_improvements", run.CurrentNumberOfPacksUpgraded},
               {"character_hp", run.CurrentPlayerHP},
               {"emblem_count", co_await EquipmentAnalytics::GetEmblemCount()},
               {"attack_emblem_info", co_await EquipmentAnalytics::GetEquipEmblemsTextValue(AttributeType::Attack)},
               {"defense_emblem_info", co_await EquipmentAnalytics::GetEquipEmblemsTextValue(AttributeType::Defense)},
               {"hp_emblem_info", co_await EquipmentAnalytics::GetEquipEmblemsTextValue(AttributeType::Health)}};
}

}  // namespace vellmoor
