/*
 * Builds the parameters that go out with the equipment events. Values come from two places: what
 * the event stored when it was constructed, and what the services hold at the moment
 * GenerateParams runs, such as token balances and tracked counters. An event therefore has to stay
 * alive until its coroutine has finished. The run id comes from the Standard mode's progression in
 * each of these events, whatever mode is being played.
 */
#include "inventory/equipment_events.h"

#include "analytics/i_cumulative_tracker_service.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "inventory/equipment_analytics.h"
#include "inventory/i_inventory_service.h"
#include "platform/text/format.h"
#include "run/analytics_progression_getters.h"
#include "run/i_progression_manager.h"

namespace vellmoor {
namespace {

using namespace EquipmentAnalytics;

// The reference is fetched anew at each use and not kept, so no co_await comes between getting it
// and reading from it.
const ProgressionDao& CampaignRun() {
    return Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard);
}

// Looks up the token of the currently selected character for this attribute. The upgrade event
// calls it once per attribute, so all three balances go out whichever token paid. The result is
// text, not a number.
QString TokenBalance(AttributeType attribute) {
    const Credits token = GetEquipTokenCredit(Get<IProgressionManager>()->GetSelectedCharacter(), attribute);
    return Format("{0:000}", static_cast<qint64>(Get<ICredits>()->GetCreditValue(token)));
}

}  // namespace

Task<AnalyticsParameters> AnalyticsEventEquipmentUpgraded::GenerateParams() {
    co_return {{"run_id", CampaignRun().AnalyticsRunId()},
               {"equip_id", IdFormat(equipment.Entry->Id)},
               {"equip_level", LevelFormat(equipment.Level)},
               {"equip_tier", TierFormat(equipment.Tier)},
               {"sc_cost", enhancePrice},
               {"equip_tokens_cost", tokenEnhancePrice},
               {"equip_tokens_type", EnumName(equipment.Entry->GetTokenCreditAssociatedWithEquipment())},
               {"equip_tokens_atk", TokenBalance(AttributeType::Attack)},
               {"equip_tokens_def", TokenBalance(AttributeType::Defense)},
               {"equip_tokens_hp", TokenBalance(AttributeType::Health)}};
}

Task<AnalyticsParameters> AnalyticsEventEquipmentMerged::GenerateParams() {
    // The item has not risen yet when this runs, so its tier is moved up by one here: an item
    // stored at Good is reported as Perfect. The levels stay those from before the merge.
    co_return {{"run_id", CampaignRun().AnalyticsRunId()},
               {"equip_id", IdFormat(mergedEquipment.Entry->Id)},
               {"equip_tier", TierFormat(NextTier(mergedEquipment.Tier))},
               {"main_equip_level", LevelFormat(mergedEquipment.Level)},
               {"secondary_equip_level", LevelFormat(secondaryLevel)},
               {"tertiary_equip_level", LevelFormat(tertiaryLevel)}};
}

Task<AnalyticsParameters> AnalyticsEventHighTierMerge::GenerateParams() {
    AnalyticsParameters parameters{{"cumulative_highmerges", cumulativeMerges},
                                   {"run_id", CampaignRun().AnalyticsRunId()}};
    // Four parameters per item, with the place as prefix: "1st" gives "1st_equip_id",
    // "1st_equip_tier" and so on. Tiers are the current ones here, without NextTier.
    for (const auto& [place, item] : items) {
        parameters.push_back({place + "_equip_id", static_cast<int>(item.Entry->Id)});
        parameters.push_back({place + "_equip_tier", EnumName(item.Tier)});
        // Two values only: an item without the Special flag counts as "Average", whatever other
        // flags it has.
        parameters.push_back(
            {place + "_equip_rarity", item.Entry->Has(EquipmentFlags::Special) ? "Special" : "Average"});
        parameters.push_back({place + "_equip_level", LevelFormat(item.Level)});
    }
    co_return parameters;
}

Task<AnalyticsParameters> AnalyticsEventMergeAll::GenerateParams() {
    co_return {{"run_id", CampaignRun().AnalyticsRunId()},
               {"equips_consumed", mergeResult.ConsumedEquips.size()},
               {"currency_returned", mergeResult.SpentScToRefund}};
}

Task<AnalyticsParameters> AnalyticsEventInventoryOpened::GenerateParams() {
    AnalyticsParameters parameters{{"equipment_number", equipmentQuantity},
                                   {"world", CampaignRun().CurrentRunWorld},
                                   {"run_id", CampaignRun().AnalyticsRunId()}};
    // Each string is both the tracker's key and the parameter's name, so changing one here changes
    // where the value is read from as well as how it is reported.
    for (const char* counter : {"cmltv_l_eqp_a_worn", "cmltv_l_eqp_a_normal", "cmltv_l_eqp_a_good",
                                "cmltv_l_eqp_a_perfect", "cmltv_l_eqp_s_perfect", "cmltv_o_eqp_a_worn",
                                "cmltv_o_eqp_a_normal", "cmltv_o_eqp_a_good", "cmltv_o_eqp_a_perfect"}) {
        parameters.push_back({counter, Get<ICumulativeTrackerService>()->GetTrackedValue(counter)});
    }
    co_return parameters;
}

Task<bool> AnalyticsEventFirstEquippedRun::ShouldSendNonPersistenceCheck() {
    // No hero is named, so the selected one is meant. One filled slot is enough.
    co_return !(co_await Get<IInventoryService>()->GetEquippedEquipments()).IsEmpty();
}

Task<AnalyticsParameters> AnalyticsEventFirstEquippedRun::GenerateParams() {
    const CombatModeType mode = Get<IProgressionManager>()->GetCurrentCombatMode();
    AnalyticsParameters parameters{{"world", CampaignRun().AnalyticsWorld()},
                                   {"run_id", CampaignRun().AnalyticsRunId()},
                                   {"combat_mode", static_cast<int>(mode)}};
    // World and run id above belong to the Standard run, so the battle record is added only when
    // that mode is the one being played. In other modes the parameter is absent rather than zero.
    if (mode == CombatModeType::Standard) {
        const int record = co_await AnalyticsProgressionGetters::GetBattleRecordForRunningWorld();
        parameters.push_back({"world_battle_record", Format("{0:00}", record)});
    }
    co_return parameters;
}

}  // namespace vellmoor
