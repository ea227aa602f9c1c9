/*
 * Turns campaign progress and event kinds into the values that analytics events carry. Both record
 * getters ask the progression manager for the selected hero's highscore and convert its last won
 * stage into a battle index. They differ in the world that the answer is about. The formatters
 * turn indices that count from 0 into padded numbers that count from 1.
 */
#include "run/analytics_progression_getters.h"

#include "core/constants/analytics_names.h"
#include "core/game_services.h"
#include "core/tools/math_tools.h"
#include "run/encounter_types.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

QString GetEventName(EventType eventType) {
    using E = EventType;
    // A kind is looked up by value in this table, so a new one needs its own pair here.
    return AnalyticsNameIn({{E::None, "none"},
                            {E::Random, "random"},
                            {E::Camp, "camp"},
                            {E::UpgradeCard, "upgrade"},
                            {E::RemoveCard, "remove"},
                            {E::DuplicateCard, "duplicate"},
                            {E::PurchaseCard, "purchase"},
                            {E::TrainingCardStore, "training"}},
                           eventType, "eventType");
}

Task<int> AnalyticsProgressionGetters::GetLastWorldBattleRecord() {
    const auto progression = Get<IProgressionManager>();
    const RunHighscore best = co_await progression->GetCharacterRunHighscore(progression->GetSelectedCharacter());
    co_return progression->GetBattleIndexForWorld(best.ReachedWorld, best.LastWonStage());
}

Task<int> AnalyticsProgressionGetters::GetBattleRecordForRunningWorld() {
    const auto progression = Get<IProgressionManager>();
    const RunHighscore best = co_await progression->GetCharacterRunHighscore(progression->GetSelectedCharacter());
    // A world below the best one is already beaten, so all its stages count. With a best world of
    // 4, a run in world 2 reports the full stage count, and a run in world 4 reports the last won
    // stage.
    const bool isBeaten = progression->GetRunProgression(CombatModeType::Standard).CurrentRunWorld < best.ReachedWorld;
    co_return isBeaten ? progression->GetCombatStagesCount() : progression->GetBattleIndexForStage(best.LastWonStage());
}

QString AnalyticsProgressionGetters::GetFormattedBattleId(int battleIndex) {
    // Index 0 gives "01" and index 11 gives "12".
    return PadZeroes(battleIndex + 1, 2);
}

QString AnalyticsProgressionGetters::GetFormattedEncounterId(int battleVariationIndex) {
    return PadZeroes(battleVariationIndex + 1, 2);
}

}  // namespace vellmoor
