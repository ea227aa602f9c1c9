/*
 * Builds the parameters of the two chapter chest events. The chest's id, world and battle come
 * from the event itself and the running totals from the chest service; an unlock adds the run id
 * and the battle from the progression manager.
 */
#include "modes/chapter_chest/chapter_chest_analytics.h"

#include "core/game_services.h"
#include "modes/i_chapter_chest_service.h"
#include "run/i_progression_manager.h"
#include "run/progression_dao.h"

namespace vellmoor {

namespace {

// The selected hero's battle, or while the record has none in its world, the battles of the campaign run's world.
Task<int> BattleReached() {
    const auto progression = Get<IProgressionManager>();
    const RunHighscore record = co_await progression->GetCharacterRunHighscore(progression->GetSelectedCharacter());
    if (record.ReachedBattle != -1) co_return record.ReachedBattle;
    const int world = progression->GetRunProgression(CombatModeType::Standard).CurrentRunWorld;
    // The stage count is asked for with one less than the run's world: a run whose CurrentRunWorld
    // is 3 asks with 2.
    co_return co_await progression->GetWorldCombatStagesCount(world - 1, CombatModeType::Standard);
}

}  // namespace

Task<AnalyticsParameters> ChapterChestUnlockedAnalytics::GenerateParams() {
    const auto chests = Get<IChapterChestService>();
    // Both totals belong to the chest's hero, while the battle below follows the selected hero.
    // The service stores its new unlocked index before it sends this event, so the new chests are
    // already in the total.
    const int unlocked = co_await chests->GetNumberOfUnlockedChests(chestData.Character);
    const int claimed = co_await chests->GetNumberOfClaimedChests(chestData.Character);
    const QString runId = Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).AnalyticsRunId();
    const int battle = co_await BattleReached();
    co_return AnalyticsParameters{{"chest_id", chestData.Id},
                                  {"chest_record", chestData.UnlockRule.BattleIndex},
                                  {"chest_number", chestsUnlocked},
                                  {"cmltv_chchests_unlocks", unlocked},
                                  {"cmltv_chchests_claimed", claimed},
                                  {"run_id", runId},
                                  {"world", chestData.UnlockRule.WorldIndex},
                                  {"battle_id", battle}};
}

Task<AnalyticsParameters> ChapterChestClaimedAnalytics::GenerateParams() {
    const auto chests = Get<IChapterChestService>();
    // The track has moved on by now, so this chest is included: claiming the third chest of a
    // longer track in order gives 3.
    const int claimed = co_await chests->GetNumberOfClaimedChests(chestData.Character);
    const int unlocked = co_await chests->GetNumberOfUnlockedChests(chestData.Character);
    co_return AnalyticsParameters{{"cmltv_chchests_claimed", claimed},
                                  {"cmltv_chchests_unlocks", unlocked},
                                  {"chest_id", chestData.Id},
                                  {"world", chestData.UnlockRule.WorldIndex},
                                  {"chest_record", chestData.UnlockRule.BattleIndex}};
}

}  // namespace vellmoor
