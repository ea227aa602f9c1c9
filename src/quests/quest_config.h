#pragma once

#include "economy/rewards/reward_ids.h"
#include "quests/quest_types.h"

// The quests and their milestones as remote configuration holds them. A quest's objective id is the name of a
// QuestObjectiveEnum value, and its reward id "DailyFame" or "WeeklyFame"; ids are unique across both lists.
namespace vellmoor {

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
