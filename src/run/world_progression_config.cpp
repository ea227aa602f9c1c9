/*
 * Turns a world's JSON into lists of stage names and answers questions about them by stage index
 * or by battle index. Stage assets are loaded only when GetConfig asks for one. Card rewards need
 * LoadRewards to finish before GetPossibleRewardCards is called, and need it again when the
 * selected hero changes.
 */
#include "run/world_progression_config.h"

#include "content/archives/required_asset.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "core/tools/text_tools.h"
#include "platform/assets/asset_types.h"
#include "run/encounter_stage_config.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

namespace {

// An entry of "Stages": {"Fight": name, "WinRate": percent} or {"Event": name}.
struct StageLine {
    QString Fight;
    QString Event;
    float WinRate = 0;
    RECORD(StageLine, Fight, Event, WinRate)
};

void LogPool(const char* heading, const RewardableCardsPoolConfig& pool) {
    LogInfo(LoggerTags::Progression, heading);
    LogInfo(LoggerTags::Progression, EnumName(pool.TargetCharacter));
    LogInfo(LoggerTags::Progression, QString(50, u'-'));
}

}  // namespace

REGISTER_ASSETS(WorldProgressionConfig);

void WorldProgressionConfig::FromJson(const JsonReader& json) {
    // Set before the fields are read, so that an "Id" in the JSON replaces it.
    Id = AssetName();
    json.Without({"Stages", "RewardPool"}).ReadFields(*this);

    if (const auto pool = json.Field("RewardPool")) {
        for (const Character hero : {Character::Swordsman, Character::Witch}) {
            // Both heroes get the same file name, each in a bundle of their own. These entries
            // follow those read from "PossibleRewardFiles", and LoadRewards takes the first match,
            // so an explicit entry for a hero wins.
            PossibleRewardFiles.push_back({hero, "cards/pool/" + EnumName(hero).toLower(), pool->As<QString>()});
        }
    }

    const auto stages = json.Field("Stages");
    if (!stages) json.Fail("the \"Stages\" are missing");
    for (const JsonReader& element : stages->Elements()) {
        const auto line = element.As<StageLine>();
        // Equal means both are given or both are missing. Past this check one of the two is empty,
        // so joining them below yields the stage's name.
        if (line.Fight.isEmpty() == line.Event.isEmpty()) element.Fail("a stage is either a \"Fight\" or an \"Event\"");
        const QString name = line.Fight + line.Event;
        // IsCombatStage looks a stage up by name, so a repeated name could make an event pass for
        // a fight.
        if (EncounterStages.contains(name)) element.Fail("a world lists a stage only once");
        EncounterStages << name;
        (line.Fight.isEmpty() ? EventStages : CombatStages) << name;
        // Added for fights only, which keeps the rates in step with CombatStages: entry i of one
        // belongs to entry i of the other.
        if (!line.Fight.isEmpty()) CombatStagePlayersWinRate.push_back(line.WinRate);
    }
}

bool WorldProgressionConfig::IsCombatStage(int stageIndex) const {
    // An index out of range gives an empty name, which FromJson never puts among the fights, so
    // the answer is false.
    return CombatStages.contains(EncounterStages.value(stageIndex));
}

// For a fight, an event and a fight, stages 0, 1 and 2 give 0, 0 and 1. An index past the end
// gives the last fight. The -1 of a world that begins with an event must not go on to
// GetPlayersWinRateForCombatIndex, which throws on it.
int WorldProgressionConfig::GetCombatIndexForStage(int stageIndex) const {
    int combatIndex = -1;
    for (int stage = 0; stage <= stageIndex && stage < EncounterStages.size(); ++stage) {
        if (IsCombatStage(stage)) ++combatIndex;
    }
    return combatIndex;
}

Task<Ref<EncounterStageConfig>> WorldProgressionConfig::GetConfig(int stageIndex) const {
    if (stageIndex < 0 || stageIndex >= EncounterStages.size()) {
        throw Error(QString("The world \"%1\" has no stage %2").arg(Id).arg(stageIndex));
    }
    co_return co_await LoadRequiredAsset<EncounterStageConfig>(bundlePath, EncounterStages[stageIndex]);
}

float WorldProgressionConfig::GetPlayersWinRateForCombatIndex(int combatIndex) const {
    if (combatIndex < 0 || combatIndex >= std::ssize(CombatStagePlayersWinRate)) {
        throw Error(QString("The world \"%1\" has no battle %2").arg(Id).arg(combatIndex));
    }
    return CombatStagePlayersWinRate[combatIndex];
}

Task<> WorldProgressionConfig::LoadRewards() {
    // Cleared first, so that a missing file or a failed load cannot leave another hero's cards in
    // place. A missing file is only logged here; the error comes when the cards are asked for.
    possibleRewardCards_ = nullptr;
    const Character hero = Get<IProgressionManager>()->GetSelectedCharacter();
    const auto file = std::ranges::find(PossibleRewardFiles, hero, &RewardConfigFile::targetCharacter);
    if (file == PossibleRewardFiles.end() || file->fileName.isEmpty()) {
        LogError(LoggerTags::Progression,
                 QString("Failed to load the file that should define rewards for character '%1'").arg(EnumName(hero)));
        co_return;
    }
    possibleRewardCards_ = co_await LoadRequiredAsset<RewardableCardsPoolConfig>(file->bundleName, file->fileName);
    LogPool("-----------------Load-Card-Pool-------------------", *possibleRewardCards_);
}

std::vector<CardEntry> WorldProgressionConfig::GetPossibleRewardCards(Character targetCharacter) const {
    if (!possibleRewardCards_) {
        constexpr auto kProblem = "Trying to get rewards before initializing them";
        LogError(LoggerTags::Progression, kProblem);
        throw Error(kProblem);
    }
    LogPool("----------------Access-Card-Pool------------------", *possibleRewardCards_);
    // The pool was chosen by the hero selected at loading time, so a caller asking for another
    // hero gets an error and not the wrong cards.
    if (possibleRewardCards_->TargetCharacter != targetCharacter) {
        throw Error("No rewards are loaded for " + EnumName(targetCharacter));
    }
    return possibleRewardCards_->PossibleCardEntries;
}

Task<QStringList> WorldProgressionConfig::GetStagesLogInfo(int limitLog) const {
    QStringList items{WrapColor(QString("== World Progression %1 ==\n").arg(AssetName()), kLogYellow)};
    for (int index = 0; index < EncounterStages.size(); ++index) {
        const Ref<EncounterStageConfig> stage = co_await GetConfig(index);
        // The title is an item of its own. With five stages and a limit of 2, new items begin at
        // stages 0, 2 and 4; with a limit of 0 or less, all stages share one.
        if (index == 0 || (limitLog > 0 && index % limitLog == 0)) items << QString();
        items.back() += QString("> %1\n>> Type: %2\n%3\n")
                            .arg(EncounterStages[index], EnumName(stage->EncounterType), stage->GetLogInfo());
    }
    co_return items;
}

}  // namespace vellmoor
