/*
 * Holds a quest together with its saved row, counts its progress and pays its fame rewards. The
 * constructor turns configuration into checked values and writes nothing; StartOver or Resume then
 * sets the row's state, and Progress moves it on. Writes to the database go through
 * SetQuestStatus, which stores the whole row.
 */
#include "quests/quest.h"

#include "core/logging/i_logger.h"
#include "quests/i_quest_service_wrapper.h"
#include "storage/i_database_service.h"

namespace vellmoor {
namespace {

[[noreturn]] void Fail(const QString& message) {
    LogError(LoggerTags::Quest, message);
    throw Error(message);
}

QuestObjectiveEnum ObjectiveOf(const QuestConfig& config) {
    const auto objective = ParseEnum<QuestObjectiveEnum>(config.Objective.ObjectiveId);
    if (!objective) Fail("Could not find objective: " + config.Objective.ObjectiveId);
    return *objective;
}

std::vector<QuestFameReward> RewardsOf(const QuestConfig& config) {
    std::vector<QuestFameReward> rewards;
    for (const auto& [id, amount] : config.Rewards) {
        // Checked before the parse below, whose result is dereferenced without a test.
        if (id != "DailyFame" && id != "WeeklyFame") Fail("GetRewardFromConfig: Unrecognized reward id " + id);
        rewards.push_back({*ParseEnum<Credits>(id), amount});
    }
    return rewards;
}

}  // namespace

void QuestFameReward::Give() const {
    Get<IQuestServiceWrapper>()->AddFame(Credit, Amount);
}

// An unknown objective or reward throws here, before any row is written. The row is declared last,
// so Id is ready when it is copied in.
Quest::Quest(const QuestConfig& config, const QString& saveContext)
    : Id(config.QuestId),
      ViewParams{config.TitleLocalizationKey, config.DescriptionLocalizationKey,
                 "QuestIcon_" + config.Objective.ObjectiveId},
      Objective(ObjectiveOf(config)),
      ObjectiveAmount(config.Objective.ProgressAmountToComplete),
      Rewards(RewardsOf(config)),
      Tags(config.Tags),
      row_{Id, saveContext} {}

int Quest::TrackedValueCurrentAmount() const {
    return GetQuestClaimStatus() == ClaimStatus::Waiting ? row_.CurrentProgress : ObjectiveAmount;
}

void Quest::SetQuestStatus(ClaimStatus status) {
    row_.CurrentClaimStatus = status;
    GameDatabase()->InsertData(row_);
}

void Quest::StartOver() {
    row_.CurrentProgress = 0;
    // A target of zero can never be reached by an event, so such a quest starts as Completed.
    SetQuestStatus(ObjectiveAmount > 0 ? ClaimStatus::Waiting : ClaimStatus::Completed);
}

void Quest::Resume(const QuestObjectiveDao& row) {
    row_.CurrentProgress = row.CurrentProgress;
    row_.CurrentClaimStatus = row.CurrentClaimStatus;
    // A claimed quest stays claimed even when the target has been raised above its count.
    if (GetQuestClaimStatus() == ClaimStatus::Claimed) return;

    // With 5 saved, a target of 8 gives Waiting and a target of 3 gives Completed; the row is
    // written just when that differs.
    const ClaimStatus due = row_.CurrentProgress >= ObjectiveAmount ? ClaimStatus::Completed : ClaimStatus::Waiting;
    if (due != GetQuestClaimStatus()) SetQuestStatus(due);
}

bool Quest::Progress(int quantity) {
    if (GetQuestClaimStatus() != ClaimStatus::Waiting) return false;
    // At 4 of 5, a quantity of 3 adds min(3, 1) = 1. Limiting the step before adding avoids
    // overflow.
    row_.CurrentProgress += std::min(quantity, ObjectiveAmount - row_.CurrentProgress);
    const bool isDone = row_.CurrentProgress >= ObjectiveAmount;
    // Needed even when the status stays Waiting, because this call also saves the new progress.
    SetQuestStatus(isDone ? ClaimStatus::Completed : ClaimStatus::Waiting);
    return isDone;
}

}  // namespace vellmoor
