#pragma once

#include <QStringList>

#include "economy/rewards/reward_ids.h"
#include "quests/quest_types.h"

// The quests and their milestones as remote configuration holds them.
namespace vellmoor {

struct QuestObjectiveConfig {
    // The name of a QuestObjectiveEnum value.
    QString ObjectiveId;
    int ProgressAmountToComplete = 0;
    RECORD(QuestObjectiveConfig, ObjectiveId, ProgressAmountToComplete)
};

struct QuestConfig {
    // Unique across the daily and the weekly list.
    QString QuestId;
    QString TitleLocalizationKey;
    QString DescriptionLocalizationKey;
    QuestObjectiveConfig Objective;
    // "DailyFame" or "WeeklyFame".
    std::vector<RewardIdAmount> Rewards;
    QStringList Tags;
    RECORD(QuestConfig, QuestId, TitleLocalizationKey, DescriptionLocalizationKey, Objective, Rewards, Tags)
};

struct AvailableQuestsConfig {
    std::vector<QuestConfig> AvailableQuests;
    RECORD(AvailableQuestsConfig, AvailableQuests)
};

struct AllAvailableQuests {
    static constexpr auto kRemoteKey = "AllAvailableQuests";

    AvailableQuestsConfig DailyAvailableQuests;
    AvailableQuestsConfig WeeklyAvailableQuests;
    RECORD(AllAvailableQuests, DailyAvailableQuests, WeeklyAvailableQuests)
};

struct QuestMilestoneRemoteConfigEntry {
    // The step from the milestone before.
    int FameRequirement = 0;
    std::vector<GenericRewardRemoteConfigEntry> Rewards;
    RECORD(QuestMilestoneRemoteConfigEntry, FameRequirement, Rewards)
};

struct QuestMilestoneRemoteConfig {
    static constexpr auto kRemoteKey = "QuestMilestones";

    std::vector<QuestMilestoneRemoteConfigEntry> DailyMilestones;
    std::vector<QuestMilestoneRemoteConfigEntry> WeeklyMilestones;
    RECORD(QuestMilestoneRemoteConfig, DailyMilestones, WeeklyMilestones)

    const std::vector<QuestMilestoneRemoteConfigEntry>& Of(QuestType type) const {
        return type == QuestType::Daily ? DailyMilestones : WeeklyMilestones;
    }
};

}  // namespace vellmoor
