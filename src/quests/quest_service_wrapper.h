#pragma once

#include "quests/i_quest_service_wrapper.h"
#include "quests/quest.h"

namespace vellmoor {

// When the two current sets began, in seconds of the game clock.
struct QuestServiceWrapperDao {
    int Id = 1;
    qint64 DailyQuestsStartTime = 0;
    qint64 WeeklyQuestsStartTime = 0;
    RECORD(QuestServiceWrapperDao, Id, DailyQuestsStartTime, WeeklyQuestsStartTime)
    PRIMARY_KEY(Id)
};

class QuestServiceWrapper : public IQuestServiceWrapper {
public:
    // With the quests and milestones of remote configuration.
    static Task<Ref<QuestServiceWrapper>> Create();
    static Task<Ref<QuestServiceWrapper>> Create(AllAvailableQuests quests, QuestMilestoneRemoteConfig milestones);

    void RaiseEvent(QuestObjectiveEnum objective, int quantity, bool forceRaise) override;

    qint64 RemainingTime(QuestType type) const override;
    const std::vector<Ref<Quest>>& ActiveQuests(QuestType type) const override { return sets_.at(type).active; }
    const std::vector<Ref<Quest>>& AvailableQuests(QuestType type) const override { return sets_.at(type).available; }
    void TryToResetQuests(QuestType type) override;
    void SetCanResetQuest(bool canReset) override { canResetQuests_ = canReset; }

    void AddFame(Credits credit, int amount) override;
    std::vector<int> GetClaimedMilestoneIds(QuestType type) const override;
    int GetMilestoneUnlockedCount(QuestType type) const override;
    int GetMilestoneCount(QuestType type) const override { return static_cast<int>(milestones_.Of(type).size()); }
    void AddClaimedMilestonePersistence(QuestType type, int milestoneNumber) override;

    int GetQuestStatusCount(QuestType type, const std::vector<ClaimStatus>& statuses) const override;
    bool ExistsQuestToClaim(QuestType type) const override;
    bool ExistsMilestoneToClaim(QuestType type) const override;
    QString GetGoToTag(const Quest& quest) const override;
    Task<bool> IsQuestSystemAvailable() const override;

private:
    // A quest that joins the configuration becomes active at its set's next reset.
    struct QuestSet {
        std::vector<Ref<Quest>> available;
        std::vector<Ref<Quest>> active;
    };

    void LoadSet(QuestType type, const AvailableQuestsConfig& config, const std::vector<QuestObjectiveDao>& rows);
    void ResetDueSets();
    // Holds the service weakly, so that it can be dropped.
    static Routine CheckForResets(std::weak_ptr<QuestServiceWrapper> quests);

    std::map<QuestType, QuestSet> sets_;
    QuestMilestoneRemoteConfig milestones_;
    QuestServiceWrapperDao startTimes_;
    bool canResetQuests_ = true;
    RoutineGroup routines_;
};

}  // namespace vellmoor
