/*
 * Builds the parameters for the events that mark the start, continuation and end of a run and of
 * its battles. Most values are read from the current mode's run when the parameters are built,
 * with awaits in between for equipment, storage and encounter tries. Values that could change or
 * be cleared in the meantime are therefore taken early: RunTally captures them when it is made,
 * and some methods copy them before their first await. Milestone events have a null name when they
 * do not apply, and that null name is what keeps them from being sent.
 */
#include "run/run_events.h"

#include "combat/hero/in_combat_player_character_graphics.h"
#include "core/game_services.h"
#include "inventory/equipment_analytics.h"
#include "platform/text/format.h"
#include "run/analytics_progression_getters.h"
#include "run/i_encounter_tries_service.h"
#include "run/i_progression_manager.h"
#include "storage/system_dao.h"

namespace vellmoor {
namespace {

CombatModeType Mode() {
    return Get<IProgressionManager>()->GetCurrentCombatMode();
}

// Also once the run is over, which is when its end is reported.
const ProgressionDao& Run() {
    return Get<IProgressionManager>()->GetRunProgression(Mode());
}

// The row belongs to the character selected at the time of the call; the run's own
// CurrentRunCharacter is not consulted.
Task<CharacterCampaignProgressionDao> HeroRow() {
    const auto progression = Get<IProgressionManager>();
    return progression->GetCharacterRunProgression(progression->GetSelectedCharacter());
}

AnalyticsParameter ModeParameter() {
    return {"combat_mode", static_cast<int>(Mode())};
}

AnalyticsParameter HeroHp() {
    return {"character_hp", Get<InCombatPlayerCharacterGraphics>()->GetPlayerHp()};
}

// Takes the list by value and appends to it, so the caller's parameters come first and the four
// emblem values follow.
Task<AnalyticsParameters> WithEmblems(AnalyticsParameters parameters) {
    using namespace EquipmentAnalytics;
    parameters.push_back({"emblem_count", co_await GetEmblemCount()});
    parameters.push_back({"attack_emblem_info", co_await GetEquipEmblemsTextValue(AttributeType::Attack)});
    parameters.push_back({"defense_emblem_info", co_await GetEquipEmblemsTextValue(AttributeType::Defense)});
    parameters.push_back({"hp_emblem_info", co_await GetEquipEmblemsTextValue(AttributeType::Health)});
    co_return parameters;
}

// Shared by the started and the continued event, so that both describe the hero and the equipment
// alike. They differ only in the combat mode, which is added for a continued run.
Task<AnalyticsParameters> RunOpening(bool namesTheMode) {
    using namespace EquipmentAnalytics;
    AnalyticsParameters parameters =
        co_await WithEmblems({{"world", Run().AnalyticsWorld()},
                              {"character", Run().CurrentRunCharacter},
                              {"run_id", Run().AnalyticsRunId()},
                              {"attack_equip", co_await GetStatTextValue(AttributeType::Attack)},
                              {"defense_equip", co_await GetStatTextValue(AttributeType::Defense)},
                              {"hp_equip", co_await GetStatTextValue(AttributeType::Health)}});
    if (namesTheMode) parameters.push_back(ModeParameter());
    // Awaited last, so both cumulative counts come from one row, read at the same moment.
    const CharacterCampaignProgressionDao hero = co_await HeroRow();
    parameters.push_back({"cumulative_runs_world", hero.StartedRuns});
    parameters.push_back({"cumulative_runs_chaos", hero.StartedChallenges});
    co_return parameters;
}

}  // namespace

Task<AnalyticsParameters> AnalyticsEventRunStarted::GenerateParams() {
    return RunOpening(false);
}

Task<AnalyticsParameters> AnalyticsEventRunContinue::GenerateParams() {
    return RunOpening(true);
}

Task<AnalyticsParameters> AnalyticsEventRunContinueOffered::GenerateParams() {
    co_return {{"world", Run().AnalyticsWorld()}, ModeParameter(), {"run_id", Run().AnalyticsRunId()}};
}

// Reads the run as the object is built. Since it is also the default argument of
// AnalyticsEventRunEnded and LogRunEndedEvents, leaving the tally out means it is taken at the
// moment of that call. A caller that clears the run first has to make the tally before clearing
// and pass it on.
RunTally::RunTally()
    : battleId(Run().AnalyticsBattleId()),
      lastBreathUses(Run().CurrentLastBreathCount),
      rewardImprovements(Run().CurrentNumberOfPacksUpgraded) {}

Task<AnalyticsParameters> AnalyticsEventRunEnded::GenerateParams() {
    // A copy, not a reference: the awaits below give the run time to change, and the id, world and
    // starting session should describe one and the same state.
    const ProgressionDao run = Run();
    const SystemDao system = co_await SystemDao::GetSystemData();
    const CharacterCampaignProgressionDao hero = co_await HeroRow();
    AnalyticsParameters parameters{
        {"run_result", static_cast<int>(runEndedStatus)},
        {"run_id", run.AnalyticsRunId()},
        ModeParameter(),
        {"world", run.AnalyticsWorld()},
        {"cumulative_last_world_runs", Format("{0:000}", hero.HighestWorldStartedRuns)},
        {"world_total_battles", Format("{0:00}", Get<IProgressionManager>()->GetCombatStagesCount())}};
    // The battle record is reported for standard runs only; in other modes the parameter is left
    // out altogether, not sent as zero.
    if (Mode() == CombatModeType::Standard) {
        const int record = co_await AnalyticsProgressionGetters::GetBattleRecordForRunningWorld();
        parameters.push_back({"world_battle_record", Format("{0:00}", record)});
    }
    parameters.push_back({"battle_id", tally.battleId});
    parameters.push_back({"last_breath_uses", tally.lastBreathUses});
    parameters.push_back({"reward_improvements", tally.rewardImprovements});
    // Counts the sessions that the run touched, both ends included: started in session 4 and ended
    // in session 6 gives 6 - 4 + 1 = 3, and a run within a single session gives 1.
    parameters.push_back({"session_count", system.Sessions - run.CurrentRunStartingSession + 1});
    co_return parameters;
}

Task<AnalyticsParameters> AnalyticsEventWorldRecord::GenerateParams() {
    const auto tries = Get<IEncounterTriesService>();
    // Kept in a local so that both queries below ask about the same encounter, whatever happens
    // between the two awaits.
    const EncounterSpecification encounter = tries->GetCurrentEncounterSpecification();
    const int battleTries = co_await tries->GetBattleTries(encounter);
    const int triesToBeat = co_await tries->GetEncounterTriesToBeat(encounter);
    co_return co_await WithEmblems({ModeParameter(),
                                    {"world", Run().AnalyticsWorld()},
                                    {"run_id", Run().AnalyticsRunId()},
                                    {"battle_id", Run().AnalyticsBattleId()},
                                    {"encounter_id", Run().AnalyticsEncounterId()},
                                    {"battle_tries_to_beat", Format("{0:00}", battleTries)},
                                    {"encounter_tries_to_beat", Format("{0:00}", triesToBeat)}});
}

// Any other index, such as 3, falls back to a default QString, which is null. ShouldSendEvent
// tests for exactly that, so a new milestone needs only an entry in this map.
QString AnalyticsEventXthRunEnded::Name() const {
    return QMap<int, QString>{{1, "first_run_ended"}, {2, "second_run_ended"}, {5, "fifth_run_ended"}}.value(runIndex);
}

Task<AnalyticsParameters> AnalyticsEventBattleStarted::GenerateParams() {
    // Taken before the first await, so that it is the health at the start and not after whatever
    // happens during the load.
    const AnalyticsParameter hp = HeroHp();
    // The app_reset_count below is a difference without the extra one used for runs: a battle
    // still in the session it started in gives 0, and one resumed in the next session gives 1.
    const SystemDao system = co_await SystemDao::GetSystemData();
    co_return {hp,
               {"app_reset_count", system.Sessions - Run().CurrentBattleStartingSession},
               {"world", Run().AnalyticsWorld()},
               {"run_id", Run().AnalyticsRunId()},
               ModeParameter(),
               {"battle_id", Run().AnalyticsBattleId()},
               {"encounter_id", Run().AnalyticsEncounterId()}};
}

Task<AnalyticsParameters> AnalyticsEventBattleEnded::GenerateParams() {
    // Read ahead of the two awaits for the same reason as in the started event.
    const AnalyticsParameter hp = HeroHp();
    const int tries = co_await GetEncounterTriesForCurrentBattle(*Get<IEncounterTriesService>());
    const bool wasBeaten = co_await IsCurrentEncounterBeaten(*Get<IEncounterTriesService>());
    co_return {{"battle_result", didWin},
               hp,
               {"run_id", Run().AnalyticsRunId()},
               ModeParameter(),
               {"battle_id", Run().AnalyticsBattleId()},
               {"encounter_id", Run().AnalyticsEncounterId()},
               {"encounter_battle_count", Format("{0:000}", tries)},
               {"already_beat", wasBeaten},
               {"world", Run().AnalyticsWorld()}};
}

// The world is taken from the standard run whatever mode is current, while the battle index is the
// current one. Both are stored, so Name and PersistentDataKey keep referring to the same battle
// even if the run advances.
AnalyticsEventXthBattleInWorldFirstTime::AnalyticsEventXthBattleInWorldFirstTime()
    : world(Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).CurrentRunWorld),
      battle(Get<IProgressionManager>()->GetBattleIndex()) {}

// The battle index counts from zero: 0 gives "first_battle" and 2 gives "third_battle".
// QStringList::value returns a null string for 3 and beyond, and other worlds return null
// directly, so neither is sent.
QString AnalyticsEventXthBattleInWorldFirstTime::Name() const {
    return world == 1 ? QStringList{"first_battle", "second_battle", "third_battle"}.value(battle) : QString();
}

// Each pair of world and battle has a key of its own, for example
// "Analytics_XthBattleInWorldFirstTime_1,0" for the first battle of world 1. Changing the text
// would detach the event from what was stored under the old key.
QString AnalyticsEventXthBattleInWorldFirstTime::PersistentDataKey() const {
    return Format("Analytics_XthBattleInWorldFirstTime_{0},{1}", world, battle);
}

void CombatAnalyticsEventLogger::LogRunEndedEvents(RunEndedStatus status, RunTally tally) {
    SendAnalytics<AnalyticsEventRunEnded>(status, std::move(tally));
    // Both milestones are handed over after every run and decide for themselves whether to go out.
    // StartedRuns and CurrentRunWorld are not part of the tally, so the run must still hold them
    // at this call.
    SendAnalytics<AnalyticsEventXthRunEnded>(Run().StartedRuns);
    SendAnalytics<AnalyticsEventFirstRunWorldXEnded>(Run().CurrentRunWorld);
}

}  // namespace vellmoor
