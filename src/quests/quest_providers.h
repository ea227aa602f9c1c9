#pragma once

#include <map>

#include "economy/credits.h"
#include "quests/package/i_quest.h"
#include "quests/quest_types.h"

// What the game gives the quest package: its objectives, its rewards and the pick of quests.
namespace vellmoor {

class QuestProgressEvent;

namespace ObjectiveIdToEventPathMap {

// The channel of each objective, made anew at each call.
std::map<QuestObjectiveEnum, QString> ObjectiveIdToEventPath();

}  // namespace ObjectiveIdToEventPathMap

// Pays fame of its set when the quest's reward is taken.
class QuestFameReward : public IQuestReward {
public:
    // Only DailyFame and WeeklyFame are quest rewards; another is logged, and still made.
    QuestFameReward(Credits credit, int amount);

    void Give() const override;

    const Credits Credit;
    const int Amount;
};

// Every quest of the list, whatever the amount asked for.
class AllQuestPicker : public IQuestPicker {
public:
    std::vector<Ref<IQuest>> PickQuests(int amount) override;
    void SetQuestService(IQuestService* service) override { service_ = service; }

private:
    IQuestService* service_ = nullptr;
};

class QuestObjectiveProvider : public IQuestObjectiveProvider {
public:
    // The objective id is the name of a QuestObjectiveEnum value, in its exact case.
    Ref<IQuestObjective> GetObjectiveFromConfig(const QString& questId, const QuestObjectiveConfig& config,
                                                const Ref<QuestProgressSave>& save) override;
};

class QuestRewardProvider : public IQuestRewardProvider {
public:
    // "DailyFame" and "WeeklyFame" alone.
    std::vector<Ref<IQuestReward>> GetRewardsFromConfig(const std::vector<QuestRewardConfig>& configs) override;
};

// Decides whether an objective may count, and raises its channel. A login counts once a UTC day unless forced.
class QuestObjectiveHelper {
public:
    // Nothing for a quantity below 1, which consumes no login either.
    void RaiseEvent(QuestObjectiveEnum objective, int quantity, bool forceRaise) const;

    static QuestProgressEvent& ChannelOf(QuestObjectiveEnum objective);

private:
    static bool PassesLoginGate(QuestObjectiveEnum objective, bool forceRaise);
};

// The fame that a quest pays, for its row and its claim.
int FameOf(const IQuest& quest);

}  // namespace vellmoor
