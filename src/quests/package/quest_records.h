#pragma once

#include <QStringList>
#include <limits>

#include "platform/records/enum_names.h"
#include "platform/records/record.h"

// The quest package's records: what a quest is made from, and what is saved of it. The package knows nothing of the
// game; the game says where quests come from and what their objectives and rewards are.
namespace vellmoor {

NAMED_ENUM(ClaimStatus, Waiting, Completed, Claimed);

// One row for each quest tracked since its context last started over.
struct QuestObjectiveDao {
    // Unique across all contexts.
    QString QuestId;
    // The save context of the service that owns the row.
    QString QuestContext;
    // Never above the target at the time it was written.
    int CurrentProgress = 0;
    ClaimStatus CurrentClaimStatus = ClaimStatus::Waiting;
    RECORD(QuestObjectiveDao, QuestId, QuestContext, CurrentProgress, CurrentClaimStatus)
    PRIMARY_KEY(QuestId)
    STORED_VALUES(VALUES_OF(CurrentProgress, 0, std::numeric_limits<int>::max()))
};

struct QuestObjectiveConfig {
    // Names the kind of objective.
    QString ObjectiveId;
    int ProgressAmountToComplete = 0;
    RECORD(QuestObjectiveConfig, ObjectiveId, ProgressAmountToComplete)
};

struct QuestRewardConfig {
    QString RewardId;
    int Amount = 0;
    RECORD(QuestRewardConfig, RewardId, Amount)
};

struct QuestConfig {
    QString QuestId;
    QString TitleLocalizationKey;
    QString DescriptionLocalizationKey;
    QuestObjectiveConfig Objective;
    std::vector<QuestRewardConfig> Rewards;
    QStringList Tags;
    // Carried into the quest; nothing reads it.
    float RepetitionCooldown = 0;
    RECORD(QuestConfig, QuestId, TitleLocalizationKey, DescriptionLocalizationKey, Objective, Rewards, Tags,
           RepetitionCooldown)
};

// Quests are built in this order.
struct AvailableQuestsConfig {
    std::vector<QuestConfig> AvailableQuests;
    RECORD(AvailableQuestsConfig, AvailableQuests)
};

struct QuestViewParams {
    QString TitleLocalizationKey;
    // Takes the target as its one argument.
    QString DescriptionLocalizationKey;
    // "QuestIcon_" and the objective's id.
    QString IconPath;
};

}  // namespace vellmoor
