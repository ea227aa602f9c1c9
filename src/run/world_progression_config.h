#pragma once

#include <QStringList>

#include "cards/rewardable_cards.h"
#include "combat/engine/combat_mode_type.h"

namespace vellmoor {

struct EncounterStageConfig;

struct RewardConfigFile {
    Character targetCharacter = Character::None;
    QString bundleName;
    QString fileName;
    RECORD(RewardConfigFile, targetCharacter, bundleName, fileName)
};

// The layout of a world (docs/content/worlds.md). It is loaded at start-up, so it only names its stages and pools.
struct WorldProgressionConfig : Asset {
    // The asset's name unless given.
    QString Id;
    CombatModeType CombatMode = CombatModeType::Standard;
    // The archive of the stages.
    QString bundlePath;
    std::vector<RewardConfigFile> PossibleRewardFiles;
    RECORD(WorldProgressionConfig, Id, CombatMode, bundlePath, PossibleRewardFiles)
    // These four are read from the one list "Stages".
    QStringList EncounterStages;
    QStringList CombatStages;
    QStringList EventStages;
    std::vector<float> CombatStagePlayersWinRate;
    void FromJson(const JsonReader& json);

    bool IsCombatStage(int stageIndex) const;
    // An event counts as the fight before it; -1 when there is none.
    int GetCombatIndexForStage(int stageIndex) const;
    Task<Ref<EncounterStageConfig>> GetConfig(int stageIndex) const;
    float GetPlayersWinRateForCombatIndex(int combatIndex) const;

    // Loads the selected hero's pool of card rewards in place of any other.
    Task<> LoadRewards();
    bool AreRewardsInitialized() const { return possibleRewardCards_ != nullptr; }
    std::vector<CardEntry> GetPossibleRewardCards(Character targetCharacter) const;

    // The stages and their pools as text, `limitLog` stages to an item.
    Task<QStringList> GetStagesLogInfo(int limitLog = 0) const;

private:
    Ref<RewardableCardsPoolConfig> possibleRewardCards_;
};

}  // namespace vellmoor
