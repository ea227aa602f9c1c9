#pragma once

#include "quests/quest_config.h"

namespace vellmoor {

struct QuestObjectiveDao {
    QString QuestId;
    // "daily" or "weekly".
    QString QuestContext;
    int CurrentProgress = 0;
    ClaimStatus CurrentClaimStatus = ClaimStatus::Waiting;
    RECORD(QuestObjectiveDao, QuestId, QuestContext, CurrentProgress, CurrentClaimStatus)
    PRIMARY_KEY(QuestId)
};

struct QuestViewParams {
    QString TitleLocalizationKey;
    // Takes the target as its one argument.
    QString DescriptionLocalizationKey;
    QString IconPath;
};

struct QuestFameReward {
    Credits Credit = Credits::DailyFame;
    int Amount = 0;

    void Give() const;
};

// Counts one kind of event up to a target. Every change of its progress or status is saved.
class Quest {
public:
    // An Error for an objective or a reward that does not exist.
    Quest(const QuestConfig& config, const QString& saveContext);

    const QString Id;
    const QuestViewParams ViewParams;
    const QuestObjectiveEnum Objective;
    const int ObjectiveAmount;
    const std::vector<QuestFameReward> Rewards;
    const QStringList Tags;

    // The progress to show: the whole target once the quest is done, even if the target has changed since.
    int TrackedValueCurrentAmount() const;
    ClaimStatus GetQuestClaimStatus() const { return row_.CurrentClaimStatus; }
    void SetQuestStatus(ClaimStatus status);

    void StartOver();
    // Goes on from a saved row, whose status is brought in line with today's target.
    void Resume(const QuestObjectiveDao& row);
    // True when this is what completes the quest.
    bool Progress(int quantity);

private:
    QuestObjectiveDao row_;
};

}  // namespace vellmoor
