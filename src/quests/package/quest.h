/*
 * Joins a quest's fixed data to an objective that does the counting. Quest hands status and
 * tracking calls on to its objective, which asks the shared save for the status and hears progress
 * from its channel. Between StartTracking and StopTracking the channel can call back into the
 * objective.
 */
#pragma once

#include "quests/package/i_quest.h"

namespace vellmoor {

class QuestProgressEvent;

// Counts what its channel raises up to its target. The claim status lives in the save alone.
class QuestObjective : public IQuestObjective {
public:
    // Nothing is loaded or heard until StartTracking.
    QuestObjective(QString questId, int objectiveAmount, QuestProgressEvent& channel, Ref<QuestProgressSave> save);
    ~QuestObjective() override;

    int TrackedValueCurrentAmount() const override { return trackedValueCurrentAmount_; }
    int ObjectiveAmount() const override { return objectiveAmount_; }
    ClaimStatus GetQuestClaimStatus() const override;
    void SetQuestStatus(ClaimStatus status) override;
    // Brings the saved state in line with today's target, then listens while the quest is still Waiting.
    void StartTracking() override;
    // Does nothing when the objective is not listening, and leaves the saved row as it is.
    void StopTracking() override;

    const QuestProgressEvent& Channel() const { return channel_; }

private:
    // True for Completed and Claimed alike. A quest without a row reads as Waiting, so it counts
    // as not completed.
    bool IsQuestCompleted() const { return GetQuestClaimStatus() != ClaimStatus::Waiting; }
    void Progress(int quantity);

    const QString questId_;
    const int objectiveAmount_;
    // Zero until StartTracking loads it; the save copies it from here on each update.
    int trackedValueCurrentAmount_ = 0;
    // Held by reference, so the channel must outlive the objective, as those from
    // QuestProgressEvent::Find do.
    QuestProgressEvent& channel_;
    const Ref<QuestProgressSave> save_;
};

// Keeps no status of its own, so a status set here is at once what the objective sees.
class Quest : public IQuest {
public:
    Quest(QString id, QuestViewParams viewParams, Ref<IQuestObjective> objective,
          std::vector<Ref<IQuestReward>> rewards, QStringList tags, float repetitionCooldown);

    const QString& Id() const override { return id_; }
    IQuestObjective& Objective() const override { return *objective_; }
    const std::vector<Ref<IQuestReward>>& Rewards() const override { return rewards_; }
    const QStringList& Tags() const override { return tags_; }
    const QuestViewParams& ViewParams() const override { return viewParams_; }
    float RepetitionCooldown() const { return repetitionCooldown_; }
    ClaimStatus GetQuestClaimStatus() const override { return objective_->GetQuestClaimStatus(); }
    void SetQuestStatus(ClaimStatus status) override { objective_->SetQuestStatus(status); }
    void StartTrackingObjective() override { objective_->StartTracking(); }
    void StopTrackingObjective() override { objective_->StopTracking(); }

private:
    const QString id_;
    const QuestViewParams viewParams_;
    const Ref<IQuestObjective> objective_;
    const std::vector<Ref<IQuestReward>> rewards_;
    const QStringList tags_;
    const float repetitionCooldown_;
};

}  // namespace vellmoor
