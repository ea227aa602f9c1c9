/*
 * Builds the parameters for the analytics events about card packs, card offers, path choices,
 * reward improvements and the last breath. The GenerateParams methods combine what an event was
 * given when it was made with what the current run says when the parameters are built, read
 * through the helpers in the unnamed namespace. The accepted and used events start from the
 * matching offered event's parameters and let Extended append their own, so a parameter added to
 * an offer also reaches its follow-up.
 */
#include "run/run_choice_events.h"

#include "cards/card_config.h"
#include "cards/card_pack.h"
#include "core/game_services.h"
#include "run/analytics_progression_getters.h"
#include "run/encounter_config.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

using AnalyticsProgressionGetters::GetFormattedBattleId;

namespace {

// The boss's reward is offered when the run is already over.
const ProgressionDao& Run() {
    // The combat mode is asked for on every call, so the parameters follow the mode that is
    // current when they are built, not the one in force when the event was made.
    const auto progression = Get<IProgressionManager>();
    return progression->GetRunProgression(progression->GetCurrentCombatMode());
}

AnalyticsParameter World() {
    return {"world", Run().AnalyticsWorld()};
}

AnalyticsParameter RunId() {
    return {"run_id", Run().AnalyticsRunId()};
}

AnalyticsParameter CombatMode() {
    return {"combat_mode", static_cast<int>(Get<IProgressionManager>()->GetCurrentCombatMode())};
}

// None throws here as well, so a caller has to pass a combat or an event.
QString GetPathTypeValue(AdventureNodeType type) {
    if (type == AdventureNodeType::Combat) return "encounter";
    if (type == AdventureNodeType::Event) return "event";
    throw Error(QString("The node type %1 is no kind of path").arg(static_cast<int>(type)));
}

// None gives an empty text, which is how a missing second path is reported. An event option needs
// a config that really is an EventConfig: the cast is to a reference, so any other config throws
// std::bad_cast.
QString GetOptionValue(const EncounterOption& option) {
    switch (option.type) {
        case AdventureNodeType::None:
            return "";
        case AdventureNodeType::Combat:
            return AnalyticsProgressionGetters::GetFormattedEncounterId(option.variationIndex);
        case AdventureNodeType::Event:
            return GetEventName(dynamic_cast<const EventConfig&>(*option.config).Type);
    }
    throw Error(QString("The node type %1 is out of range").arg(static_cast<int>(option.type)));
}

// Both arguments are taken by value, so they live in the coroutine's frame while it waits, even
// though callers pass temporaries. The additions land after the parameters of the first task; a
// key present in both would appear twice.
Task<AnalyticsParameters> Extended(Task<AnalyticsParameters> first, AnalyticsParameters more) {
    AnalyticsParameters all = co_await first;
    all.insert(all.end(), more.begin(), more.end());
    co_return all;
}

}  // namespace

// The battle comes from the stored battleIndex, so the pack stays tied to that battle even if the
// run has moved on.
Task<AnalyticsParameters> AnalyticsEventCardPackOpened::GenerateParams() {
    co_return {World(),
               RunId(),
               CombatMode(),
               {"battle_id", GetFormattedBattleId(battleIndex)},
               {"card_pack_type", EnumName(packRarity)},
               {"upgraded", wasUpgraded}};
}

Task<AnalyticsParameters> AnalyticsEventCardOffered::GenerateParams() {
    co_return {{"card_id", cardConfig->AnalyticsCardId()},
               World(),
               {"battle_id", GetFormattedBattleId(battleIndex)},
               RunId(),
               CombatMode()};
}

// The path type is read from option1 alone: a combat first and an event second gives "encounter".
Task<AnalyticsParameters> AnalyticsEventPathSelectorOffered::GenerateParams() {
    co_return {World(),
               RunId(),
               CombatMode(),
               {"path_type", GetPathTypeValue(option1.type)},
               {"battle_id", Run().AnalyticsBattleId()},
               {"option_1", GetOptionValue(option1)},
               {"option_2", GetOptionValue(option2)}};
}

// The qualified call reaches the base version; a plain GenerateParams() would dispatch back to
// this override and recurse.
Task<AnalyticsParameters> AnalyticsEventPathSelectorAccepted::GenerateParams() {
    return Extended(AnalyticsEventPathSelectorOffered::GenerateParams(), {{"selected_option", selectedOption}});
}

Task<AnalyticsParameters> AnalyticsEventRewardImprovementOffered::GenerateParams() {
    co_return {RunId(), CombatMode(), {"battle_id", GetFormattedBattleId(battleIndex)}};
}

Task<AnalyticsParameters> AnalyticsEventRewardImprovementAccepted::GenerateParams() {
    return Extended(AnalyticsEventRewardImprovementOffered::GenerateParams(),
                    {{"sc_reward", scReward}, {"card_pack_type", cardPackType}});
}

Task<AnalyticsParameters> AnalyticsEventLastBreathOffered::GenerateParams() {
    co_return {RunId(), CombatMode(), {"battle_id", Run().AnalyticsBattleId()}};
}

Task<AnalyticsParameters> AnalyticsEventLastBreathUsed::GenerateParams() {
    return Extended(AnalyticsEventLastBreathOffered::GenerateParams(), {{"remaining_time", remainingTime}});
}

Task<AnalyticsParameters> AnalyticsEventLastBreathDenied::GenerateParams() {
    co_return {{"remainingTime", remainingTime}};
}

}  // namespace vellmoor
