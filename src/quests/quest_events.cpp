/*
 * Turns quest and milestone changes into analytics events. The public functions choose an event
 * name and what to count, and two shared templates read the numbers from the service wrapper at
 * the moment of sending, so a call made before the change would report the old counts.
 */
#include "quests/quest_events.h"

#include "analytics/analytics_event.h"
#include "core/game_services.h"
#include "quests/i_quest_service_wrapper.h"

namespace vellmoor::QuestEvents {
namespace {

// The name is a template argument because it forms part of the event's type. The counted status
// decides which quests make up quest_number, while quest_total is the size of the active list.
template <EventNameLiteral kName>
void SendQuestEvent(const IQuestServiceWrapper& quests, QuestType type, const QString& questId, ClaimStatus counted) {
    SendAnalytics<NamedEvent<kName>>(AnalyticsParameters{{"quest_id", questId},
                                                         {"quest_type", EnumName(type)},
                                                         {"quest_number", quests.GetQuestStatusCount(type, {counted})},
                                                         {"quest_total", quests.ActiveQuests(type).size()}});
}

template <EventNameLiteral kName>
void SendMilestoneEvent(const IQuestServiceWrapper& quests, QuestType type, qsizetype number) {
    SendAnalytics<NamedEvent<kName>>(AnalyticsParameters{{"quest_type", EnumName(type)},
                                                         {"milestone_number", number},
                                                         {"milestone_total", quests.GetMilestoneCount(type)}});
}

}  // namespace

// Asks for Completed alone, so Claimed is not among the statuses counted.
void SendQuestFulfilled(const IQuestServiceWrapper& quests, QuestType type, const QString& questId) {
    SendQuestEvent<"quest_fulfilled">(quests, type, questId, ClaimStatus::Completed);
}

void SendQuestClaimed(const IQuestServiceWrapper& quests, QuestType type, const QString& questId) {
    SendQuestEvent<"quest_claimed">(quests, type, questId, ClaimStatus::Claimed);
}

// Counts claimed quests as SendQuestClaimed does, but for the type as a whole.
void SendQuestMaxed(const IQuestServiceWrapper& quests, QuestType type) {
    SendQuestEvent<"quest_maxed">(quests, type, "", ClaimStatus::Claimed);
}

void SendMilestoneUnlocked(const IQuestServiceWrapper& quests, QuestType type) {
    SendMilestoneEvent<"quest_milestone_unlocked">(quests, type, quests.GetMilestoneUnlockedCount(type));
}

void SendMilestoneCollected(const IQuestServiceWrapper& quests, QuestType type) {
    // std::ssize gives the signed size that the number parameter takes.
    SendMilestoneEvent<"quest_milestone_collected">(quests, type, std::ssize(quests.GetClaimedMilestoneIds(type)));
}

}  // namespace vellmoor::QuestEvents
