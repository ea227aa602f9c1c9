#pragma once

#include "core/async/multi_task_async_delegate.h"
#include "core/constants/run_highscore.h"
#include "core/i_hero_progress.h"
#include "run/character_campaign_progression_dao.h"
#include "run/emblem_in_combat_dao.h"
#include "run/encounter_types.h"
#include "run/progression_dao.h"

namespace vellmoor {

class Deck;
enum class BGMSoundName : int;
struct CardConfig;
struct CardEntry;
struct EncounterConfig;
struct EncounterStageConfig;
struct ProgressionConfig;
struct WorldProgressionConfig;

// The run of each mode and the heroes' campaign progress. "Current" is the mode of the run that was started last.
//
// The setters change the run's row in memory only. A write stores the row as it is at that moment, so make the changes
// first and call UpdateCurrentModeProgressionDaoFromCache last. A few more steps of the current mode's row are free
// functions below the class.
class IProgressionManager : public IHeroProgress {
public:
    MultiTaskAsyncDelegate<Character> OnCharacterUnlocked;
    MultiTaskAsyncDelegate<Character> OnCharacterSelected;
    MultiTaskAsyncDelegate<RunHighscore> OnUpdateRunHighScore;
    // With the hero's count of campaign runs.
    MultiTaskAsyncDelegate<int> OnIncrementedCharacterRuns;

    // Modes and their rows. A row stays where it is for as long as the game runs.
    virtual void SetCombatMode(CombatModeType mode) = 0;
    virtual void SetWorld(int worldId, Ref<WorldProgressionConfig> worldProgression, CombatModeType mode) = 0;
    virtual CombatModeType GetCurrentCombatMode() const = 0;
    virtual Ref<ProgressionConfig> GetProgressionConfig(CombatModeType mode) const = 0;
    virtual Ref<ProgressionConfig> GetCurrentProgressionConfig() const = 0;
    virtual ProgressionDao& GetRunProgression(CombatModeType mode) = 0;
    // Logs an error outside a run.
    virtual ProgressionDao& GetCurrentRunProgression() = 0;
    virtual Task<> UpdateProgressionDaoFromCache(CombatModeType mode) = 0;
    virtual Task<> UpdateCurrentModeProgressionDaoFromCache() = 0;
    virtual bool IsProgressionDaoUpdating() const = 0;
    // Both clear a run and write its row; the first also forgets its progression id, and leaves the row to the next
    // write of the run when told to, as a won run does, whose row is written with what the win pays.
    virtual Task<> ResetCurrentProgressionPersistence(bool writesRow = true) = 0;
    virtual Task<> ResetProgressionPersistence(CombatModeType mode) = 0;

    virtual QString GetCurrentRunProgressionId() = 0;
    virtual bool HasStandardRunActive() = 0;
    virtual void UpdateIsRunActive(bool isActive) = 0;
    virtual void UpdateIsRunTrulyActive(bool isActive) = 0;

    // The run's position. A stage index counts every stage; a battle or combat index counts fights.
    virtual int GetCurrentRunWorldIndex() = 0;
    virtual int GetCurrentStageIndex() = 0;
    virtual void ResetCurrentEvent() = 0;
    virtual int GetBattleIndexForStage(int stageIndex) const = 0;
    virtual int GetBattleIndex() = 0;
    virtual int GetCurrentCombatIndex() = 0;
    // `world` counts from 1, `worldIndex` from 0.
    virtual int GetBattleIndexForWorld(int world, int stageIndex) const = 0;
    virtual int GetBattleIndexForWorldStandardProgression(int worldIndex, int stageIndex) const = 0;
    virtual Task<int> GetWorldCombatStagesCount(int worldIndex, CombatModeType mode) = 0;
    virtual int GetTotalStagesCount() const = 0;
    virtual int GetCombatStagesCount() const = 0;
    virtual int GetEventStagesCount() const = 0;
    virtual bool IsAtLastEncounter() = 0;
    // The campaign run is at the first stage of world 1, whichever mode is current.
    virtual bool IsFirstCombat() = 0;

    // Moving on. StartProgression draws the first stage's fight; DrawEncounterOptions skips stages that offer nothing.
    virtual Task<Ref<EncounterConfig>> StartProgression() = 0;
    virtual Task<> IncrementCurrentStage() = 0;
    virtual Task<std::vector<EncounterOption>> DrawEncounterOptions() = 0;
    virtual int GetCurrentEncounterVariationIndex() = 0;
    virtual bool HasPendingNavigationDecision() = 0;
    virtual Task<> SetCurrentEncounterVariationIndex(int variationIndex) = 0;
    virtual Task<> ResetCurrentEncounterVariationIndex() = 0;
    virtual std::vector<int> GetLastlyOfferedVariationOptions() = 0;
    virtual void SetLastlyOfferedVariationOptions(const std::vector<int>& variationIndexes) = 0;

    // What lies at the position. Asking for an event as a fight fails.
    virtual Task<Ref<EncounterStageConfig>> GetCurrentEncounterStageConfig() = 0;
    // Null while the path is undecided.
    virtual Task<Ref<EncounterConfig>> GetCurrentEncounterConfig() = 0;
    virtual Task<Ref<EncounterConfig>> GetCurrentOrDefaultEncounterConfig() = 0;
    virtual Task<Ref<EncounterConfig>> GetLastEncounter() = 0;
    // Those of the latest fight stage, this one included.
    virtual Task<QString> GetLastTierBackground() = 0;
    virtual Task<BGMSoundName> GetLastTierBgm() = 0;
    virtual Task<float> GetCurrentEncounterPlayersWinRate(bool isVictory, bool isAtBoss) = 0;
    // Loads what GetCurrentPossibleRewards gives.
    virtual Task<> LoadWorldProgression() = 0;
    virtual std::vector<CardEntry> GetCurrentPossibleRewards() = 0;

    // What the hero carries from battle to battle. The deck is empty until one has been stored.
    virtual Task<std::vector<Ref<CardConfig>>> GetCurrentPlayerDeck() = 0;
    virtual void UpdateCurrentPlayerDeck(const Deck& deck) = 0;
    virtual int GetCurrentPlayerHp() = 0;
    virtual void UpdateCurrentPlayerHp(int hp) = 0;
    virtual int GetCurrentMaxMana() = 0;
    virtual void UpdateCurrentMaxMana(int maxMana) = 0;
    virtual int GetCurrentCardDrawRngSeed() = 0;
    virtual void ResetCardDrawRngSeed() = 0;
    virtual int GetLastBreathCount() = 0;
    virtual void IncrementCurrentNumberOfPacksUpgraded() = 0;
    virtual int GetTotalWonBattlesAmount() = 0;
    virtual int IncrementTotalWonBattlesAmount() = 0;
    virtual void IncrementStartedRunsAmount() = 0;
    virtual Task<> UpdateCurrentRunStartingSession() = 0;
    virtual Task<> UpdateCurrentBattleStartingSession() = 0;
    // Saves what the registered IEmblemChargesSource holds, if there is one.
    virtual Task<> SaveInCombatEmblemState() = 0;
    virtual Task<std::vector<EmblemInCombatDao>> GetAllInCombatEmblemPersistedData() = 0;

    // Heroes. These changes are written at once.
    virtual Character GetSelectedCharacter() = 0;
    virtual Task<> SetSelectedCharacter(Character character) = 0;
    virtual Task<bool> IsCharacterVisualUnlocked(Character character) = 0;
    virtual Task<bool> HasCharacterVisualToUnlock(Character character) = 0;
    virtual Task<std::vector<Character>> GetUnlockedCharacters() = 0;
    virtual Task<> UnlockCharacter(Character character) = 0;
    virtual Task<> UnlockVisualCharacter(Character character) = 0;
    virtual Task<CharacterCampaignProgressionDao> GetCharacterRunProgression(Character character) = 0;
    virtual Task<std::vector<CharacterCampaignProgressionDao>> GetAllCharactersRunProgression() = 0;
    virtual Task<> IncrementCharacterRuns() = 0;
    virtual Task<> ResetCharacterHighestWorldStartedRuns() = 0;

    // Highscores and what they unlock (a hero's and the best of all come from IHeroProgress).
    // Stores it whether or not it is better.
    virtual Task<> UpdateRunHighscore(Character character, RunHighscore highscore) = 0;
    virtual Task<bool> IsInHighScoreBattle() = 0;
    virtual Task<bool> IsCurrentRunInLastUnlockedWorld() = 0;
    // A world's unlock waits to be shown.
    virtual Task<bool> HasWorldToUnlock() = 0;
    virtual Task<UnlockRule> GetUnlockRuleByCharacter(Character character) = 0;
    virtual Task<bool> IsUnlockRuleFulfilled(UnlockRule rule, Character character) = 0;
    virtual Task<bool> IsTrainingCardEventUnlocked() = 0;
};

// The row of the current mode's run, without the error that GetCurrentRunProgression logs outside a run.
inline ProgressionDao& CurrentModeRun(IProgressionManager& progression) {
    return progression.GetRunProgression(progression.GetCurrentCombatMode());
}

// These change the run's row in memory only, as the setters above do.
inline int GetCurrentRunWorld(IProgressionManager& progression) {
    return CurrentModeRun(progression).CurrentRunWorld;
}
inline void SetCurrentStage(IProgressionManager& progression, int stageIndex) {
    CurrentModeRun(progression).CurrentBattleIndex = stageIndex;
}
inline int GetNextBattleIndex(IProgressionManager& progression) {
    return progression.GetBattleIndex();
}
inline void ResetLastlyOfferedVariationOptions(IProgressionManager& progression) {
    progression.SetLastlyOfferedVariationOptions({});
}
inline void UpdateLastBreathCount(IProgressionManager& progression, int usages) {
    CurrentModeRun(progression).CurrentLastBreathCount = usages;
}
inline int GetCurrentNumberOfPacksUpgraded(IProgressionManager& progression) {
    return CurrentModeRun(progression).CurrentNumberOfPacksUpgraded;
}
// The card pack of a won battle is kept with the run until its card is chosen or skipped, so that quitting before then
// offers it again when the run goes on. Saved with the run's next save.
inline void KeepPendingCardPack(IProgressionManager& progression, const QString& rarity, double coins, bool wasUpgraded,
                                int wonBattleIndex) {
    ProgressionDao& run = CurrentModeRun(progression);
    run.CurrentPendingCardPack = rarity;
    run.CurrentPendingCardPackCoins = coins;
    run.CurrentPendingCardPackUpgraded = wasUpgraded;
    run.CurrentPendingCardPackBattle = wonBattleIndex;
}
inline void ClearPendingCardPack(IProgressionManager& progression) {
    CurrentModeRun(progression).CurrentPendingCardPack = "";
}

// The best of all heroes and the started runs, from the tables of a save, this one's or another's.
RunHighscore GetPersistedGlobalRunHighscore(const std::vector<CharacterCampaignProgressionDao>& heroes);
inline int GetPersistedStartedRuns(const std::vector<ProgressionDao>& runs) {
    return runs.empty() ? 0 : runs.front().StartedRuns;
}

}  // namespace vellmoor
