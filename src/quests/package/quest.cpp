/*
 * Counts what a channel raises toward a target and keeps the result in the save. StartTracking
 * loads the saved count, settles the status against the target and registers a callback; a raise
 * then runs Progress, which saves, reports to the quest service and stops listening once the quest
 * is done.
 */
#include "quests/package/quest.h"

#include "core/game_services.h"
#include "quests/package/quest_progress_event.h"
#include "quests/package/quest_progress_save.h"

namespace vellmoor {

QuestObjective::QuestObjective(QString questId, int objectiveAmount, QuestProgressEvent& channel,
                               Ref<QuestProgressSave> save)
    : questId_(std::move(questId)), objectiveAmount_(objectiveAmount), channel_(channel), save_(std::move(save)) {}

QuestObjective::~QuestObjective() {
    // The channel's callback holds a bare pointer to this object, so it must be gone before the
    // object is.
    StopTracking();
}

ClaimStatus QuestObjective::GetQuestClaimStatus() const {
    return save_->GetQuestClaimStatus(questId_);
}

void QuestObjective::SetQuestStatus(ClaimStatus status) {
    save_->SetQuestStatus(questId_, status);
}

void QuestObjective::StartTracking() {
    // Comes first because it adds the row that the status below is read from.
    trackedValueCurrentAmount_ = save_->GetQuestProgressOrInitialize(questId_);
    const ClaimStatus status = GetQuestClaimStatus();
    const bool isReached = trackedValueCurrentAmount_ >= objectiveAmount_;
    if (status == ClaimStatus::Claimed && !isReached) {
        // Claimed against a lower target: it shows as done.
        trackedValueCurrentAmount_ = objectiveAmount_;
    } else if (status == ClaimStatus::Completed && !isReached) {
        // The target was raised since.
        SetQuestStatus(ClaimStatus::Waiting);
    } else if (status == ClaimStatus::Waiting && isReached) {
        // The target was lowered since, or is nothing: done without a completion.
        trackedValueCurrentAmount_ = objectiveAmount_;
        // With 5 saved and a target of 3, the count becomes 3 here, and OnQuestCompleted is not
        // called.
        SetQuestStatus(ClaimStatus::Completed);
    }

    if (IsQuestCompleted()) return;
    // Registering appends, so without this a second StartTracking would count a raise twice.
    channel_.UnregisterListener(this);
    channel_.RegisterListener(this, [this](int quantity) { Progress(quantity); });
}

void QuestObjective::StopTracking() {
    channel_.UnregisterListener(this);
}

void QuestObjective::Progress(int quantity) {
    if (IsQuestCompleted()) return;
    // At 4 of 5, a quantity of 3 makes 7 and is held to 5; the wider type keeps the sum from
    // overflowing.
    const qint64 progress = qint64(trackedValueCurrentAmount_) + quantity;
    trackedValueCurrentAmount_ = static_cast<int>(std::clamp<qint64>(progress, 0, objectiveAmount_));
    // The save reads the new count back from this object and sets Completed at the target, so the
    // field is updated before and the status checked after.
    save_->UpdateQuestProgress(questId_, *this);
    const auto service = GameServices::GetService<IQuestService>();
    if (service) service->OnQuestProgressed(questId_, trackedValueCurrentAmount_);
    if (!IsQuestCompleted()) return;
    if (OnQuestCompleted) OnQuestCompleted(questId_);
    StopTracking();
    if (service) service->OnQuestCompleted(questId_);
}

Quest::Quest(QString id, QuestViewParams viewParams, Ref<IQuestObjective> objective,
             std::vector<Ref<IQuestReward>> rewards, QStringList tags, float repetitionCooldown)
    : id_(std::move(id)),
      viewParams_(std::move(viewParams)),
      objective_(std::move(objective)),
      rewards_(std::move(rewards)),
      tags_(std::move(tags)),
      repetitionCooldown_(repetitionCooldown) {}

}  // namespace vellmoor
