#pragma once

#include "economy/credits.h"
#include "platform/async/task.h"
#include "quests/quest_types.h"

namespace vellmoor {

class Quest;

// The daily and the weekly quests. Claimed quests pay fame, and fame opens milestone chests; each set starts over at
// midnight UTC, the weekly one on Mondays.
class IQuestServiceWrapper : public Service {
public:
    // Advances every quest with that objective. A login counts once a UTC day unless it is forced.
    virtual void RaiseEvent(QuestObjectiveEnum objective, int quantity = 1, bool forceRaise = false) = 0;

    // Seconds until the reset; negative while a reset is held back.
    virtual qint64 RemainingTime(QuestType type) const = 0;
    virtual const std::vector<Ref<Quest>>& ActiveQuests(QuestType type) const = 0;
    virtual const std::vector<Ref<Quest>>& AvailableQuests(QuestType type) const = 0;
    virtual void TryToResetQuests(QuestType type) = 0;
    // Resets are held back while the player looks at the quests.
    virtual void SetCanResetQuest(bool canReset) = 0;

    virtual void AddFame(Credits credit, int amount) = 0;
    // Milestones are numbered from 1.
    virtual std::vector<int> GetClaimedMilestoneIds(QuestType type) const = 0;
    virtual int GetMilestoneUnlockedCount(QuestType type) const = 0;
    virtual int GetMilestoneCount(QuestType type) const = 0;
    virtual void AddClaimedMilestonePersistence(QuestType type, int milestoneNumber) = 0;

    virtual int GetQuestStatusCount(QuestType type, const std::vector<ClaimStatus>& statuses) const = 0;
    virtual bool ExistsQuestToClaim(QuestType type) const = 0;
    virtual bool ExistsMilestoneToClaim(QuestType type) const = 0;
    // The tag that names the screen on which the quest is done; empty when it has none.
    virtual QString GetGoToTag(const Quest& quest) const = 0;
    // Whether the player has come far enough to see the quests. They progress regardless.
    virtual Task<bool> IsQuestSystemAvailable() const = 0;
};

}  // namespace vellmoor
