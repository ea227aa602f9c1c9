/*
 * Moves a run through the stages of the current layout and finds the fight, background, music, win
 * rate and rewards that belong to its position. StartProgression enters stage 0 and picks a
 * variation, IncrementCurrentStage goes one stage on, and DrawEncounterOptions goes on to the next
 * stage that offers a choice. The position is in the current mode's cached row and the layout in
 * currentWorldProgression_, so both must belong to the same run. A stage can hold a fight or an
 * event, and methods that promise a fight throw on an event.
 */
#include "core/logging/i_logger.h"
#include "core/logging/verbose_log.h"
#include "run/encounter_stage_config.h"
#include "run/progression_config.h"
#include "run/progression_manager.h"

namespace vellmoor {

namespace {

Ref<EncounterConfig> AsFight(const Ref<AdventureNodeConfig>& node) {
    // The cast gives null both for an event and for a null node. Only the event throws, and a null
    // node is passed on as null.
    const auto fight = std::dynamic_pointer_cast<EncounterConfig>(node);
    if (node && !fight) throw Error(QString("\"%1\" is an event, not a fight").arg(node->AssetName()));
    return fight;
}

}  // namespace

int ProgressionManager::GetBattleIndexForStage(int stageIndex) const {
    return currentWorldProgression_->GetCombatIndexForStage(stageIndex);
}

int ProgressionManager::GetBattleIndexForWorld(int world, int stageIndex) const {
    return GetCurrentProgressionConfig()->GetBattleIndexForWorld(world, stageIndex);
}

int ProgressionManager::GetBattleIndexForWorldStandardProgression(int worldIndex, int stageIndex) const {
    // Names the standard mode outright, so that a hero's record is converted correctly while a
    // challenge is the current mode.
    return GetProgressionConfig(CombatModeType::Standard)
        ->GetProgression(worldIndex)
        ->GetCombatIndexForStage(stageIndex);
}

Task<int> ProgressionManager::GetWorldCombatStagesCount(int worldIndex, CombatModeType mode) {
    co_return GetProgressionConfig(mode)->GetWorldCombatCount(worldIndex);
}

int ProgressionManager::GetTotalStagesCount() const {
    return static_cast<int>(currentWorldProgression_->EncounterStages.size());
}

int ProgressionManager::GetCombatStagesCount() const {
    return static_cast<int>(currentWorldProgression_->CombatStages.size());
}

int ProgressionManager::GetEventStagesCount() const {
    return static_cast<int>(currentWorldProgression_->EventStages.size());
}

bool ProgressionManager::IsFirstCombat() {
    // Asks about the standard campaign's row whatever the current mode is.
    const ProgressionDao& campaign = GetRunProgression(CombatModeType::Standard);
    return campaign.CurrentBattleIndex == 0 && campaign.CurrentRunWorld == 1;
}

Task<Ref<EncounterConfig>> ProgressionManager::StartProgression() {
    Run().CurrentRunProgressionId = currentWorldProgression_->Id;
    // The stage must be set first, because the next line looks up the config by the row's
    // position.
    SetCurrentStage(*this, 0);
    const Ref<EncounterStageConfig> stage = co_await GetCurrentEncounterStageConfig();
    const int variationIndex = stage->GetRandomVariationIndex();
    // Emblem states stored by an earlier run must not carry over into this one.
    co_await EmblemInCombatDao::DeleteAllEmblemInCombatData();
    co_await SetCurrentEncounterVariationIndex(variationIndex);
    co_return AsFight(stage->encounterPool[variationIndex]);
}

Task<> ProgressionManager::IncrementCurrentStage() {
    // With 10 stages, index 3 moves to 4 and index 9 goes back to 0. Going back leaves the
    // battle's starting session as it was.
    if (IsAtLastEncounter()) {
        SetCurrentStage(*this, 0);
    } else {
        SetCurrentStage(*this, GetCurrentStageIndex() + 1);
        co_await UpdateCurrentBattleStartingSession();
    }
    co_await SaveInCombatEmblemState();
    // Comes after the move, so the record counts the stage just entered: going from index 3 to 4
    // can store stage 5.
    co_await SaveCurrentRunHighscore();
}

Task<std::vector<EncounterOption>> ProgressionManager::DrawEncounterOptions() {
    // Searches with its own index and moves the run only when a stage has options. If stages 4 and
    // 5 offer none and 6 does, the run goes from 4 straight to 6.
    for (int index = GetCurrentStageIndex();; ++index) {
        const auto options = (co_await currentWorldProgression_->GetConfig(index))->GetNavigationOptions();
        if (options.empty()) continue;
        SetCurrentStage(*this, index);
        co_return options;
    }
}

Task<> ProgressionManager::SetCurrentEncounterVariationIndex(int variationIndex) {
    Run().CurrentBattleVariationIndex = variationIndex;
    // A negative index means that no variation is chosen, so there is none to log. The row is
    // already updated here, and what follows serves only the verbose log.
    if (variationIndex < 0 || !VerboseLog::CanLog(VerboseLoggingGroup::ProgressionConfig)) co_return;
    const Ref<EncounterStageConfig> stage = co_await GetCurrentEncounterStageConfig();
    LogInfo(LoggerTags::Combat,
            QString("Encounter Pool\n%1Loading variation (%2)").arg(stage->GetLogInfo()).arg(variationIndex));
}

// A piece that is no number reads as -1, which makes the stage draw a new offer.
std::vector<int> ProgressionManager::GetLastlyOfferedVariationOptions() {
    std::vector<int> indexes;
    // Skipping empty parts makes an empty string an empty list and not a single -1. The text
    // "3;x;7" reads as 3, -1, 7.
    for (const QString& piece : Run().CurrentBattleDrawnVariations.split(u';', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int index = piece.toInt(&isNumber);
        indexes.push_back(isNumber ? index : -1);
    }
    return indexes;
}

void ProgressionManager::SetLastlyOfferedVariationOptions(const std::vector<int>& variationIndexes) {
    QStringList pieces;
    for (const int index : variationIndexes) pieces << QString::number(index);
    Run().CurrentBattleDrawnVariations = pieces.empty() ? "" : pieces.join(u';');
}

Task<Ref<EncounterStageConfig>> ProgressionManager::GetCurrentEncounterStageConfig() {
    return currentWorldProgression_->GetConfig(GetCurrentStageIndex());
}

Task<Ref<EncounterConfig>> ProgressionManager::GetCurrentEncounterConfig() {
    // Takes the variation already selected, whereas FightAt lets the stage draw one when none is.
    co_return AsFight((co_await GetCurrentEncounterStageConfig())->GetSelectedEncounterConfig());
}

Task<Ref<EncounterConfig>> ProgressionManager::GetCurrentOrDefaultEncounterConfig() {
    return FightAt(GetCurrentStageIndex());
}

Task<Ref<EncounterConfig>> ProgressionManager::GetLastEncounter() {
    // Meant for a run that has left its first stage, as stage 0 has none before it.
    return FightAt(GetCurrentStageIndex() - 1);
}

Task<Ref<EncounterConfig>> ProgressionManager::FightAt(int stageIndex) {
    const Ref<EncounterStageConfig> stage = co_await currentWorldProgression_->GetConfig(stageIndex);
    co_return AsFight(co_await stage->GetSelectedEncounterConfigOrDrawOne());
}

Task<Ref<EncounterStageConfig>> ProgressionManager::GetLastCombatEncounter() {
    // Starts at the current stage, so a fight gives its own background and music and an event
    // takes those of the last fight before it.
    for (int index = GetCurrentStageIndex(); index >= 0; --index) {
        const Ref<EncounterStageConfig> stage = co_await currentWorldProgression_->GetConfig(index);
        if (stage->HasCombatEncounter()) co_return stage;
    }
    throw Error("The run has not come to a fight yet");
}

Task<QString> ProgressionManager::GetLastTierBackground() {
    co_return (co_await GetLastCombatEncounter())->GetTierBackground();
}

Task<BGMSoundName> ProgressionManager::GetLastTierBgm() {
    co_return (co_await GetLastCombatEncounter())->GetTierBgm();
}

Task<float> ProgressionManager::GetCurrentEncounterPlayersWinRate(bool isVictory, bool isAtBoss) {
    const Ref<ProgressionConfig> config = GetCurrentProgressionConfig();
    // A challenge's layout is its own, given when its run starts, and not one of its mode's worlds.
    if (currentCombatModeType_ == CombatModeType::ChaosChallenge) {
        int battle = isAtBoss ? GetCombatStagesCount() - 1 : GetBattleIndex();
        // A loss is rated by the battle before, and the decrement happens only on a loss: losing
        // battle 3 rates battle 2. Losing battle 0 has no battle before it and gives the minimum.
        if (!isVictory && battle-- == 0) co_return config->playersWinRateConfig->MinPercentage;
        co_return currentWorldProgression_->GetPlayersWinRateForCombatIndex(battle);
    }
    int world = GetCurrentRunWorldIndex();
    int battle = isAtBoss ? config->GetWorldCombatCount(world) - 1 : GetBattleIndex();
    // A lost run is rated by the last battle that it won.
    if (!isVictory) {
        if (world == 0 && battle == 0) co_return config->playersWinRateConfig->MinPercentage;
        // The world steps back before its battles are counted. Losing battle 0 of world index 2
        // moves to world 1, and if that has 8 battles, the line below makes it battle 7, its last.
        if (battle == 0) battle = config->GetWorldCombatCount(--world);
        --battle;
    }
    co_return config->GetPlayersWinRateForEncounter(world, battle);
}

Task<> ProgressionManager::LoadWorldProgression() {
    // Loads for the layout that is current now. If the world or mode changes afterwards,
    // GetCurrentPossibleRewards reads the new layout.
    return currentWorldProgression_->LoadRewards();
}

std::vector<CardEntry> ProgressionManager::GetCurrentPossibleRewards() {
    return currentWorldProgression_->GetPossibleRewardCards(GetSelectedCharacter());
}

}  // namespace vellmoor
