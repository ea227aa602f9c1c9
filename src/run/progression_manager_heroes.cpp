/*
 * Reads and changes the campaign rows of the heroes and derives their highscores and unlock rules.
 * Each read goes to the database, and each change to a hero row goes through ChangeHero, which
 * runs the changes one at a time. Methods that raise an event wait for their writes first, so a
 * listener that reads the row finds the new state. A run's progress becomes a record in
 * SaveCurrentRunHighscore, which compares it with the hero's row and writes through
 * UpdateRunHighscore.
 */
#include "combat/engine/combat_constants.h"
#include "heroes/i_hero_content_service.h"
#include "run/progression_config.h"
#include "run/progression_manager.h"
#include "run/training_card_event_config.h"
#include "storage/i_database_service.h"

namespace vellmoor {

UnlockRule RunHighscore::CreateUnlockRule() const {
    // Rules are always expressed in battles of the standard campaign, even while another mode is
    // current.
    const auto campaign = Get<IProgressionManager>()->GetProgressionConfig(CombatModeType::Standard);
    return {ReachedWorld, campaign->GetBattleIndexForWorld(ReachedWorld, LastWonStage())};
}

RunHighscore GetPersistedGlobalRunHighscore(const std::vector<CharacterCampaignProgressionDao>& heroes) {
    if (heroes.empty()) return {};
    // The search runs backwards and keeps the first maximum it meets, so the hero latest in the
    // list wins a tie: progress of 4, 7 and 7 picks the third. The check above matters because an
    // empty list has no element to read.
    const auto best =
        std::ranges::max_element(heroes.rbegin(), heroes.rend(), {}, &CharacterCampaignProgressionDao::Progress);
    return {best->HighestWorldReached, best->HighestWorldViewed, best->HighestBattleReached};
}

// Changes take turns: each reads the whole row and writes it back, so overlapping ones would undo each other.
Task<ProgressionManager::HeroRow> ProgressionManager::ChangeHero(Character character, HeroChange change) {
    // The previous end of the queue is passed on before the new task takes its place. Of two
    // changes started back to back, the second therefore waits for the first even if no caller
    // does.
    return lastHeroChange_ = ChangeHeroAfter(lastHeroChange_, character, std::move(change));
}

Task<ProgressionManager::HeroRow> ProgressionManager::ChangeHeroAfter(Task<HeroRow> earlier, Character character,
                                                                      HeroChange change) {
    co_await UntilEnded(earlier);
    // Read only after the wait, or the row would lack the earlier change and the write below would
    // undo it. A hero without a row makes this throw before anything is written.
    HeroRow row = co_await GetCharacterRunProgression(character);
    change(row);
    co_await GameDatabase()->InsertData(row);
    co_return row;
}

Task<> ProgressionManager::SetSelectedCharacter(Character character) {
    // Every mode's row gets the hero and is written in turn, and the event follows when all are
    // stored.
    for (auto& [mode, run] : cachedProgressionDaos_) {
        run.CurrentRunCharacterId = static_cast<int>(character);
        run.CurrentRunCharacter = EnumName(character);
        co_await UpdateProgressionDaoFromCache(mode);
    }
    co_await OnCharacterSelected.Invoke(character);
}

Task<bool> ProgressionManager::IsCharacterUnlocked(Character character) {
    const auto row = co_await HeroRow::GetData(character);
    // A hero without a row counts as locked.
    co_return row && row->IsUnlocked;
}

Task<bool> ProgressionManager::IsCharacterVisualUnlocked(Character character) {
    const auto row = co_await HeroRow::GetData(character);
    co_return row && row->IsVisualUnlocked;
}

Task<bool> ProgressionManager::HasCharacterVisualToUnlock(Character character) {
    const auto row = co_await HeroRow::GetData(character);
    // True only between the two unlocks: the hero is available but the visual unlock has not been
    // recorded.
    co_return row && row->IsUnlocked && !row->IsVisualUnlocked;
}

Task<std::vector<Character>> ProgressionManager::GetUnlockedCharacters() {
    std::vector<Character> unlocked;
    // The loop can suspend at each hero, so it walks its own copy of the list, which cannot change
    // underneath it. GetAllCharactersRunProgression does not wait inside its loop and needs no
    // copy.
    for (const Character hero : std::vector(Get<IHeroContentService>()->GetAllValidCharacters())) {
        if (co_await IsCharacterUnlocked(hero)) unlocked.push_back(hero);
    }
    co_return unlocked;
}

Task<> ProgressionManager::UnlockCharacter(Character character) {
    co_await ChangeHero(character, [](HeroRow& row) { row.IsUnlocked = true; });
    co_await OnCharacterUnlocked.Invoke(character);
}

Task<> ProgressionManager::UnlockVisualCharacter(Character character) {
    co_await ChangeHero(character, [](HeroRow& row) { row.IsVisualUnlocked = true; });
}

Task<CharacterCampaignProgressionDao> ProgressionManager::GetCharacterRunProgression(Character character) {
    const auto row = co_await HeroRow::GetData(character);
    // Callers read or change the row straight away, so a missing one is an error here and not a
    // default.
    if (!row) throw Error(EnumName(character) + " has no campaign");
    co_return *row;
}

Task<std::vector<CharacterCampaignProgressionDao>> ProgressionManager::GetAllCharactersRunProgression() {
    // One query fetches all rows. The result follows the order of the hero service's list and
    // leaves out heroes without a row as well as rows of heroes not on the list.
    const std::vector<HeroRow> stored = co_await HeroRow::GetData();
    std::vector<HeroRow> rows;
    for (const Character hero : Get<IHeroContentService>()->GetAllValidCharacters()) {
        const auto row = std::ranges::find(stored, static_cast<int>(hero), &HeroRow::CharacterId);
        if (row != stored.end()) rows.push_back(*row);
    }
    co_return rows;
}

Task<> ProgressionManager::IncrementCharacterRuns() {
    const bool isChallenge = currentCombatModeType_ == CombatModeType::ChaosChallenge;
    // Taken now and captured by value, because the change may have to wait its turn while the
    // current run moves on.
    const int world = GetCurrentRunWorld(*this);
    const HeroRow written = co_await ChangeHero(GetSelectedCharacter(), [=](HeroRow& row) {
        ++(isChallenge ? row.StartedChallenges : row.StartedRuns);
        if (world == row.HighestWorldReached) ++row.HighestWorldStartedRuns;
    });
    // A challenge raises its own counter, so the number sent here is then the unchanged count of
    // ordinary runs.
    co_await OnIncrementedCharacterRuns.Invoke(written.StartedRuns);
}

Task<> ProgressionManager::ResetCharacterHighestWorldStartedRuns() {
    co_await ChangeHero(GetSelectedCharacter(), [](HeroRow& row) { row.HighestWorldStartedRuns = 0; });
}

Task<RunHighscore> ProgressionManager::GetCharacterRunHighscore(Character character) {
    const HeroRow row = co_await GetCharacterRunProgression(character);
    // The record counts worlds from 1 and the lookup from 0, so a record in world 3 reads index 2.
    co_return {row.HighestWorldReached, row.HighestWorldViewed, row.HighestBattleReached,
               GetBattleIndexForWorldStandardProgression(row.HighestWorldReached - 1, row.HighestBattleReached)};
}

Task<RunHighscore> ProgressionManager::GetGlobalRunHighscore() {
    co_return GetPersistedGlobalRunHighscore(co_await HeroRow::GetData());
}

// Overwrites the record without comparing, so a lower highscore would replace a higher one. The
// caller has to decide that the new one is better.
Task<> ProgressionManager::UpdateRunHighscore(Character character, RunHighscore highscore) {
    co_await ChangeHero(character, [=](HeroRow& row) {
        row.HighestWorldReached = highscore.ReachedWorld;
        row.HighestWorldViewed = highscore.ViewedWorld;
        row.HighestBattleReached = highscore.ReachedStage;
    });
    co_await OnUpdateRunHighScore.Invoke(highscore);
}

Task<> ProgressionManager::SaveCurrentRunHighscore() {
    // Modes on this list leave the hero's record untouched.
    if (std::ranges::count(CombatConstants::SaveRunHighscoreBlocklist, currentCombatModeType_) > 0) co_return;
    const Character hero = GetSelectedCharacter();
    const RunHighscore best = co_await GetCharacterRunHighscore(hero);
    // Records count stages from 1, so stage index 4 is stage 5.
    const int stage = GetCurrentStageIndex() + 1;
    // Only progress in the hero's highest world counts, and only beyond the record: with a record
    // of 5, index 4 changes nothing and index 5 stores 6.
    if (GetCurrentRunWorld(*this) != best.ReachedWorld || best.ReachedStage >= stage) co_return;
    co_await UpdateRunHighscore(hero, {best.ReachedWorld, best.ReachedWorld, stage});
}

Task<bool> ProgressionManager::IsInHighScoreBattle() {
    const RunHighscore best = co_await GetCharacterRunHighscore(GetSelectedCharacter());
    co_return GetCurrentRunWorld(*this) >= best.ReachedWorld&& GetCurrentStageIndex() + 1 >= best.ReachedStage;
}

Task<bool> ProgressionManager::IsCurrentRunInLastUnlockedWorld() {
    const RunHighscore best = co_await GetCharacterRunHighscore(GetSelectedCharacter());
    co_return best.ReachedWorld == GetCurrentRunWorld(*this);
}

Task<bool> ProgressionManager::HasWorldToUnlock() {
    // A negative stage in the record marks a world that is still to be unlocked.
    co_return (co_await GetCharacterRunHighscore(GetSelectedCharacter())).ReachedStage < 0;
}

Task<UnlockRule> ProgressionManager::GetUnlockRuleByCharacter(Character character) {
    co_return (co_await GetCharacterRunHighscore(character)).CreateUnlockRule();
}

// Unlike UnlockRule::IsFulfilledBy, this holds the rule's battle against a stage number, which counts events too.
Task<bool> ProgressionManager::IsUnlockRuleFulfilled(UnlockRule rule, Character character) {
    const RunHighscore best = co_await GetCharacterRunHighscore(character);
    // Different worlds settle it alone: with a record in world 3, a rule for world 2 holds
    // whatever its battle and one for world 4 fails. In the same world, a rule for battle 4 needs
    // a recorded stage of at least 5.
    if (rule.WorldIndex != best.ReachedWorld) co_return rule.WorldIndex < best.ReachedWorld;
    co_return rule.BattleIndex == UnlockRule::kAnyBattle || rule.BattleIndex < best.ReachedStage;
}

Task<bool> ProgressionManager::IsTrainingCardEventUnlocked() {
    const RunHighscore best = co_await GetGlobalRunHighscore();
    const TrainingCardEventUnlockConfig& needed = *trainingCardEventUnlockConfig_;
    // Either condition is enough. The runs come from the standard mode's row and the world from
    // the best hero.
    co_return GetRunProgression(CombatModeType::Standard).StartedRuns >= needed.numberOfRunsToUnlockTrainingCardEvent ||
        best.ReachedWorld >= needed.worldReachedToUnlockTrainingCardEvent;
}

}  // namespace vellmoor
