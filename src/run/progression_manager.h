/*
 * Holds the state of the runs, one cached row per combat mode, and answers for the run of the
 * current mode. Most short methods read or change that row through Run(), and such a change
 * reaches the database only when UpdateProgressionDaoFromCache writes the row. Hero rows work the
 * other way round: they are not cached but read from the database on each call, and changed one
 * after another through ChangeHero. Create must be used to get an instance, since it fills the
 * rows, the layout and the unlock config that the methods rely on.
 */
#pragma once

#include <map>

#include "run/i_progression_manager.h"

namespace vellmoor {

struct TrainingCardEventUnlockConfig;

// Its source is split by concern: the rows and the deck, the stages, and the heroes.
class ProgressionManager : public IProgressionManager {
public:
    // Needs the database and the combat modes.
    static Task<Ref<ProgressionManager>> Create();

    void SetCombatMode(CombatModeType mode) override;
    void SetWorld(int worldId, Ref<WorldProgressionConfig> worldProgression, CombatModeType mode) override;
    CombatModeType GetCurrentCombatMode() const override { return currentCombatModeType_; }
    Ref<ProgressionConfig> GetProgressionConfig(CombatModeType mode) const override;
    // Hands out the cached row itself, so a change through the reference changes the cache. The
    // reference stays good for the manager's lifetime, because a map does not move its elements
    // and no method removes one. Throws for a mode that Create has not loaded.
    ProgressionDao& GetRunProgression(CombatModeType mode) override { return cachedProgressionDaos_.at(mode); }
    ProgressionDao& GetCurrentRunProgression() override;
    Task<> UpdateProgressionDaoFromCache(CombatModeType mode) override;
    bool IsProgressionDaoUpdating() const override { return !lastRunWrite_.IsCompleted(); }
    // Also empties the progression id, which ResetProgressionPersistence leaves alone. With
    // writesRow false the stored row still holds the run, so a restart before the next write would
    // find it again.
    Task<> ResetCurrentProgressionPersistence(bool writesRow) override;
    Task<> ResetProgressionPersistence(CombatModeType mode) override;

    // Stage indexes count events and fights alike, battle indexes count fights alone, so the two
    // must not be mixed. This one reads the current layout, the next any world of the current
    // mode, and the third the standard campaign whatever the mode.
    int GetBattleIndexForStage(int stageIndex) const override;
    int GetBattleIndexForWorld(int world, int stageIndex) const override;
    int GetBattleIndexForWorldStandardProgression(int worldIndex, int stageIndex) const override;
    Task<int> GetWorldCombatStagesCount(int worldIndex, CombatModeType mode) override;
    int GetTotalStagesCount() const override;
    int GetCombatStagesCount() const override;
    int GetEventStagesCount() const override;
    bool IsFirstCombat() override;

    Task<Ref<EncounterConfig>> StartProgression() override;
    Task<> IncrementCurrentStage() override;
    Task<std::vector<EncounterOption>> DrawEncounterOptions() override;
    Task<> SetCurrentEncounterVariationIndex(int variationIndex) override;
    std::vector<int> GetLastlyOfferedVariationOptions() override;
    // Stores the offer in the cached row as text, from which GetLastlyOfferedVariationOptions
    // reads it back.
    void SetLastlyOfferedVariationOptions(const std::vector<int>& variationIndexes) override;

    Task<Ref<EncounterStageConfig>> GetCurrentEncounterStageConfig() override;
    Task<Ref<EncounterConfig>> GetCurrentEncounterConfig() override;
    Task<Ref<EncounterConfig>> GetCurrentOrDefaultEncounterConfig() override;
    Task<Ref<EncounterConfig>> GetLastEncounter() override;
    Task<QString> GetLastTierBackground() override;
    Task<BGMSoundName> GetLastTierBgm() override;
    Task<float> GetCurrentEncounterPlayersWinRate(bool isVictory, bool isAtBoss) override;
    Task<> LoadWorldProgression() override;
    std::vector<CardEntry> GetCurrentPossibleRewards() override;

    // Gives a copy, so changing it leaves the run's deck as it was. UpdateCurrentPlayerDeck is the
    // way to change that.
    Task<std::vector<Ref<CardConfig>>> GetCurrentPlayerDeck() override;
    void UpdateCurrentPlayerDeck(const Deck& deck) override;
    Task<> UpdateCurrentRunStartingSession() override;
    Task<> UpdateCurrentBattleStartingSession() override;
    Task<> SaveInCombatEmblemState() override;

    Task<> SetSelectedCharacter(Character character) override;
    Task<bool> IsCharacterUnlocked(Character character) override;
    Task<bool> IsCharacterVisualUnlocked(Character character) override;
    Task<bool> HasCharacterVisualToUnlock(Character character) override;
    Task<std::vector<Character>> GetUnlockedCharacters() override;
    Task<> UnlockCharacter(Character character) override;
    Task<> UnlockVisualCharacter(Character character) override;
    Task<CharacterCampaignProgressionDao> GetCharacterRunProgression(Character character) override;
    Task<std::vector<CharacterCampaignProgressionDao>> GetAllCharactersRunProgression() override;
    Task<> IncrementCharacterRuns() override;
    Task<> ResetCharacterHighestWorldStartedRuns() override;

    Task<RunHighscore> GetCharacterRunHighscore(Character character) override;
    Task<RunHighscore> GetGlobalRunHighscore() override;
    Task<> UpdateRunHighscore(Character character, RunHighscore highscore) override;
    Task<bool> IsInHighScoreBattle() override;
    Task<bool> IsCurrentRunInLastUnlockedWorld() override;
    Task<bool> HasWorldToUnlock() override;
    Task<UnlockRule> GetUnlockRuleByCharacter(Character character) override;
    Task<bool> IsUnlockRuleFulfilled(UnlockRule rule, Character character) override;
    Task<bool> IsTrainingCardEventUnlocked() override;

    // Steps of the current mode's row.
    Ref<ProgressionConfig> GetCurrentProgressionConfig() const override {
        return GetProgressionConfig(GetCurrentCombatMode());
    }
    Task<> UpdateCurrentModeProgressionDaoFromCache() override {
        return UpdateProgressionDaoFromCache(GetCurrentCombatMode());
    }
    QString GetCurrentRunProgressionId() override { return Run().CurrentRunProgressionId; }
    bool HasStandardRunActive() override { return GetRunProgression(CombatModeType::Standard).IsRunActive; }
    void UpdateIsRunActive(bool isActive) override { Run().IsRunActive = isActive; }
    void UpdateIsRunTrulyActive(bool isActive) override { Run().IsRunTrulyActive = isActive; }
    // The row counts worlds from 1, so world 1 gives index 0.
    int GetCurrentRunWorldIndex() override { return Run().CurrentRunWorld - 1; }
    int GetCurrentStageIndex() override { return Run().CurrentBattleIndex; }
    void ResetCurrentEvent() override { Run().CurrentEventIndex = 0; }
    int GetBattleIndex() override { return GetBattleIndexForStage(GetCurrentStageIndex()); }
    int GetCurrentCombatIndex() override { return GetBattleIndex(); }
    // With 10 stages this holds from index 9 on. An index beyond the end counts as the last one
    // too.
    bool IsAtLastEncounter() override { return GetCurrentStageIndex() >= GetTotalStagesCount() - 1; }
    int GetCurrentEncounterVariationIndex() override { return Run().CurrentBattleVariationIndex; }
    bool HasPendingNavigationDecision() override {
        return Run().CurrentBattleVariationIndex == ProgressionDao::kDecisionPending;
    }
    // The pending value is negative, so the setter stores it and returns before it looks at the
    // stage.
    Task<> ResetCurrentEncounterVariationIndex() override {
        return SetCurrentEncounterVariationIndex(ProgressionDao::kDecisionPending);
    }
    // Can be ProgressionDao::kFullHealth, which is -1 and stands for full health, so test for it
    // before calculating with the result.
    int GetCurrentPlayerHp() override { return Run().CurrentPlayerHP; }
    void UpdateCurrentPlayerHp(int hp) override { Run().CurrentPlayerHP = hp; }
    int GetCurrentMaxMana() override { return Run().CurrentMaxMana; }
    void UpdateCurrentMaxMana(int maxMana) override { Run().CurrentMaxMana = maxMana; }
    int GetCurrentCardDrawRngSeed() override { return Run().CurrentCardDrawRngSeed; }
    void ResetCardDrawRngSeed() override { Run().ResetCardDrawRngSeed(); }
    int GetLastBreathCount() override { return Run().CurrentLastBreathCount; }
    void IncrementCurrentNumberOfPacksUpgraded() override { ++Run().CurrentNumberOfPacksUpgraded; }
    int GetTotalWonBattlesAmount() override { return Run().TotalWonBattles; }
    // Gives the count after the increase: 4 won battles become 5, and 5 is returned.
    int IncrementTotalWonBattlesAmount() override { return ++Run().TotalWonBattles; }
    void IncrementStartedRunsAmount() override { ++Run().StartedRuns; }
    Task<std::vector<EmblemInCombatDao>> GetAllInCombatEmblemPersistedData() override {
        return EmblemInCombatDao::GetAllData();
    }
    // SetSelectedCharacter puts the same hero into the row of every mode, so changing the mode
    // does not change the hero.
    Character GetSelectedCharacter() override { return static_cast<Character>(Run().CurrentRunCharacterId); }

private:
    // Take the row anew after a co_await instead of keeping the reference, as the current mode may
    // have changed during the wait.
    ProgressionDao& Run() { return CurrentModeRun(*this); }
    // Ends the mode's run in the cache; the row keeps it until it is next written.
    void ClearRun(CombatModeType mode);

    using HeroRow = CharacterCampaignProgressionDao;
    using HeroChange = std::function<void(HeroRow&)>;

    // Throws when the stage's selected node is an event.
    Task<Ref<EncounterConfig>> FightAt(int stageIndex);
    Task<Ref<EncounterStageConfig>> GetLastCombatEncounter();
    Task<> SaveCurrentRunHighscore();
    // Gives the row as it was written.
    Task<HeroRow> ChangeHero(Character character, HeroChange change);
    // Does the work of ChangeHero once the earlier change has ended. Call ChangeHero instead,
    // which keeps the queue in order.
    Task<HeroRow> ChangeHeroAfter(Task<HeroRow> earlier, Character character, HeroChange change);

    // Belongs together with the layout below: SetCombatMode and SetWorld set both, and setting one
    // alone would apply one mode's stage index to another mode's stages.
    CombatModeType currentCombatModeType_ = CombatModeType::Standard;
    // Empty until Create has set the first mode. The stage methods use it without a check.
    Ref<WorldProgressionConfig> currentWorldProgression_;
    std::map<CombatModeType, ProgressionDao> cachedProgressionDaos_;
    // A mode has no entry until its deck has been set or rebuilt from its row.
    std::map<CombatModeType, std::vector<Ref<CardConfig>>> decks_;
    // Loaded once by Create and read without a check by IsTrainingCardEventUnlocked.
    Ref<TrainingCardEventUnlockConfig> trainingCardEventUnlockConfig_;
    // The write started last, for whichever mode. IsProgressionDaoUpdating looks at this one
    // alone.
    Task<> lastRunWrite_;
    // The end of the queue of hero changes, on which the next change waits.
    Task<HeroRow> lastHeroChange_;
};

}  // namespace vellmoor
