#pragma once

#include <map>

#include "economy/credits.h"
#include "platform/async/task.h"
#include "quests/package/i_quest.h"
#include "quests/quest_types.h"

namespace vellmoor {

// The daily and the weekly quests. Claimed quests pay fame, and fame opens milestone chests; each set starts over at
// midnight UTC, the weekly one on Mondays.
class IQuestServiceWrapper : public Service {
public:
    // Advances every quest with that objective. A login counts once a UTC day unless it is forced.
    virtual void RaiseEvent(QuestObjectiveEnum objective, int quantity = 1, bool forceRaise = false) = 0;

    // Seconds until the reset; negative while a reset is held back.
    virtual qint64 RemainingTime(QuestType type) const = 0;
    // Every quest of the set's list is active once the set has started.
    virtual const std::vector<Ref<IQuest>>& ActiveQuests(QuestType type) const = 0;
    virtual const std::vector<Ref<IQuest>>& AvailableQuests(QuestType type) const = 0;
    // The name of each objective's progress channel.
    virtual std::map<QuestObjectiveEnum, QString> ObjectiveIdToEventPath() const = 0;
    virtual void TryToResetQuests(QuestType type) = 0;
    // Resets are held back while the player looks at the quests.
    virtual void SetCanResetQuest(bool canReset) = 0;

    // Analytics hears of it as a quest claim, whatever the source.
    virtual void AddFame(Credits credit, int amount, const QString& source) = 0;
    // Milestones are numbered from 1.
    virtual std::vector<int> GetClaimedMilestoneIds(QuestType type) const = 0;
    virtual int GetMilestoneUnlockedCount(QuestType type) const = 0;
    virtual int GetMilestoneCount(QuestType type) const = 0;
    virtual void AddClaimedMilestonePersistence(QuestType type, int milestoneNumber) = 0;

    virtual int GetQuestStatusCount(QuestType type, const std::vector<ClaimStatus>& statuses) const = 0;
    virtual bool ExistsQuestToClaim(QuestType type) const = 0;
    virtual bool ExistsMilestoneToClaim(QuestType type) const = 0;
    // The tag that names the screen on which the quest is done; empty when it has none. A tag that names no screen
    // of the game leads nowhere: the go-to button only closes the quests.
    virtual QString GetGoToTag(const IQuest& quest) const = 0;
    // Whether the player has come far enough to see the quests. They progress regardless.
    virtual Task<bool> IsQuestSystemAvailable() const = 0;
};

}  // namespace vellmoor
