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
// first and call UpdateCurrentModeProgressionDaoFromCache last.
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
    Ref<ProgressionConfig> GetCurrentProgressionConfig() const { return GetProgressionConfig(GetCurrentCombatMode()); }
    virtual ProgressionDao& GetRunProgression(CombatModeType mode) = 0;
    // Logs an error outside a run.
    virtual ProgressionDao& GetCurrentRunProgression() = 0;
    virtual Task<> UpdateProgressionDaoFromCache(CombatModeType mode) = 0;
    Task<> UpdateCurrentModeProgressionDaoFromCache() { return UpdateProgressionDaoFromCache(GetCurrentCombatMode()); }
    virtual bool IsProgressionDaoUpdating() const = 0;
    // Both clear a run and write its row; the first also forgets its progression id.
    virtual Task<> ResetCurrentProgressionPersistence() = 0;
    virtual Task<> ResetProgressionPersistence(CombatModeType mode) = 0;

    QString GetCurrentRunProgressionId() { return Run().CurrentRunProgressionId; }
    bool HasStandardRunActive() { return GetRunProgression(CombatModeType::Standard).IsRunActive; }
    void UpdateIsRunActive(bool isActive) { Run().IsRunActive = isActive; }
    void UpdateIsRunTrulyActive(bool isActive) { Run().IsRunTrulyActive = isActive; }

    // The run's position. A stage index counts every stage; a battle or combat index counts fights.
    int GetCurrentRunWorld() { return Run().CurrentRunWorld; }
    int GetCurrentRunWorldIndex() { return Run().CurrentRunWorld - 1; }
    int GetCurrentStageIndex() { return Run().CurrentBattleIndex; }
    int GetNextStageIndex() { return GetCurrentStageIndex(); }
    void SetCurrentStage(int stageIndex) { Run().CurrentBattleIndex = stageIndex; }
    void ResetCurrentEvent() { Run().CurrentEventIndex = 0; }
    virtual int GetBattleIndexForStage(int stageIndex) const = 0;
    int GetBattleIndex() { return GetBattleIndexForStage(GetCurrentStageIndex()); }
    int GetCurrentCombatIndex() { return GetBattleIndex(); }
    int GetNextBattleIndex() { return GetBattleIndex(); }
    // `world` counts from 1, `worldIndex` from 0.
    virtual int GetBattleIndexForWorld(int world, int stageIndex) const = 0;
    virtual int GetBattleIndexForWorldStandardProgression(int worldIndex, int stageIndex) const = 0;
    virtual Task<int> GetWorldCombatStagesCount(int worldIndex, CombatModeType mode) = 0;
    virtual int GetTotalStagesCount() const = 0;
    virtual int GetCombatStagesCount() const = 0;
    virtual int GetEventStagesCount() const = 0;
    bool IsAtLastEncounter() { return GetCurrentStageIndex() >= GetTotalStagesCount() - 1; }
    // The campaign run is at the first stage of world 1, whichever mode is current.
    virtual bool IsFirstCombat() = 0;

    // Moving on. StartProgression draws the first stage's fight; DrawEncounterOptions skips stages that offer nothing.
    virtual Task<Ref<EncounterConfig>> StartProgression() = 0;
    virtual Task<> IncrementCurrentStage() = 0;
    virtual Task<std::vector<EncounterOption>> DrawEncounterOptions() = 0;
    int GetCurrentEncounterVariationIndex() { return Run().CurrentBattleVariationIndex; }
    bool HasPendingNavigationDecision() {
        return Run().CurrentBattleVariationIndex == ProgressionDao::kDecisionPending;
    }
    virtual Task<> SetCurrentEncounterVariationIndex(int variationIndex) = 0;
    Task<> ResetCurrentEncounterVariationIndex() {
        return SetCurrentEncounterVariationIndex(ProgressionDao::kDecisionPending);
    }
    virtual std::vector<int> GetLastlyOfferedVariationOptions() = 0;
    virtual void SetLastlyOfferedVariationOptions(const std::vector<int>& variationIndexes) = 0;
    void ResetLastlyOfferedVariationOptions() { SetLastlyOfferedVariationOptions({}); }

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
    int GetCurrentPlayerHp() { return Run().CurrentPlayerHP; }
    void UpdateCurrentPlayerHp(int hp) { Run().CurrentPlayerHP = hp; }
    int GetCurrentMaxMana() { return Run().CurrentMaxMana; }
    void UpdateCurrentMaxMana(int maxMana) { Run().CurrentMaxMana = maxMana; }
    int GetCurrentCardDrawRngSeed() { return Run().CurrentCardDrawRngSeed; }
    void ResetCardDrawRngSeed() { Run().ResetCardDrawRngSeed(); }
    int GetLastBreathCount() { return Run().CurrentLastBreathCount; }
    void UpdateLastBreathCount(int usages) { Run().CurrentLastBreathCount = usages; }
    int GetCurrentNumberOfPacksUpgraded() { return Run().CurrentNumberOfPacksUpgraded; }
    void IncrementCurrentNumberOfPacksUpgraded() { ++Run().CurrentNumberOfPacksUpgraded; }
    // The card pack of a won battle is kept with the run until its card is chosen or skipped, so that quitting before
    // then offers it again when the run goes on. Saved with the run's next save.
    void KeepPendingCardPack(const QString& rarity, double coins, bool wasUpgraded, int wonBattleIndex) {
        Run().CurrentPendingCardPack = rarity;
        Run().CurrentPendingCardPackCoins = coins;
        Run().CurrentPendingCardPackUpgraded = wasUpgraded;
        Run().CurrentPendingCardPackBattle = wonBattleIndex;
    }
    void ClearPendingCardPack() { Run().CurrentPendingCardPack = ""; }
    int GetTotalWonBattlesAmount() { return Run().TotalWonBattles; }
    int IncrementTotalWonBattlesAmount() { return ++Run().TotalWonBattles; }
    void IncrementStartedRunsAmount() { ++Run().StartedRuns; }
    virtual Task<> UpdateCurrentRunStartingSession() = 0;
    virtual Task<> UpdateCurrentBattleStartingSession() = 0;
    // Saves what the registered IEmblemChargesSource holds, if there is one.
    virtual Task<> SaveInCombatEmblemState() = 0;
    Task<std::vector<EmblemInCombatDao>> GetAllInCombatEmblemPersistedData() { return EmblemInCombatDao::GetAllData(); }

    // Heroes. These changes are written at once.
    Character GetSelectedCharacter() { return static_cast<Character>(Run().CurrentRunCharacterId); }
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

    // Highscores and what they unlock (a hero's and the best of all come from IHeroProgress). These two also serve for
    // the tables of another save.
    static RunHighscore GetPersistedGlobalRunHighscore(const std::vector<CharacterCampaignProgressionDao>& heroes);
    static int GetPersistedStartedRuns(const std::vector<ProgressionDao>& runs) {
        return runs.empty() ? 0 : runs.front().StartedRuns;
    }
    // Stores it whether or not it is better.
    virtual Task<> UpdateRunHighscore(Character character, RunHighscore highscore) = 0;
    virtual Task<bool> IsInHighScoreBattle() = 0;
    virtual Task<bool> IsCurrentRunInLastUnlockedWorld() = 0;
    // A world's unlock waits to be shown.
    virtual Task<bool> HasWorldToUnlock() = 0;
    virtual Task<UnlockRule> GetUnlockRuleByCharacter(Character character) = 0;
    virtual Task<bool> IsUnlockRuleFulfilled(UnlockRule rule, Character character) = 0;
    virtual Task<bool> IsTrainingCardEventUnlocked() = 0;

protected:
    ProgressionDao& Run() { return GetRunProgression(GetCurrentCombatMode()); }
};

}  // namespace vellmoor
