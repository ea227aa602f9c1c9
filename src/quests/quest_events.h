#pragma once

#include "quests/quest_types.h"

namespace vellmoor {

class IQuestServiceWrapper;

// What analytics hears of quests and milestones. Each event is sent after the change that it reports.
namespace QuestEvents {

void SendQuestFulfilled(const IQuestServiceWrapper& quests, QuestType type, const QString& questId);
void SendQuestClaimed(const IQuestServiceWrapper& quests, QuestType type, const QString& questId);
void SendQuestMaxed(const IQuestServiceWrapper& quests, QuestType type);
void SendMilestoneUnlocked(const IQuestServiceWrapper& quests, QuestType type);
void SendMilestoneCollected(const IQuestServiceWrapper& quests, QuestType type);

}  // namespace QuestEvents
}  // namespace vellmoor
