#pragma once

#include "quests/i_quest_service_wrapper.h"
#include "quests/quest_config.h"
#include "quests/quest_providers.h"

namespace vellmoor {

class QuestService;

// When the two current sets began, in seconds of the game clock.
struct QuestServiceWrapperDao {
    int Id = 1;
    qint64 DailyQuestsStartTime = 0;
    qint64 WeeklyQuestsStartTime = 0;
    RECORD(QuestServiceWrapperDao, Id, DailyQuestsStartTime, WeeklyQuestsStartTime)
    PRIMARY_KEY(Id)
    STORED_VALUES(MOMENT_VALUES(DailyQuestsStartTime), MOMENT_VALUES(WeeklyQuestsStartTime))
};

// The game's quests: a service of the quest package for each set, over one table.
class QuestServiceWrapper : public IQuestServiceWrapper {
public:
    // With the quests and milestones of remote configuration.
    static Task<Ref<QuestServiceWrapper>> Create();
    static Task<Ref<QuestServiceWrapper>> Create(AllAvailableQuests quests, QuestMilestoneRemoteConfig milestones);

    void RaiseEvent(QuestObjectiveEnum objective, int quantity, bool forceRaise) override;

    qint64 RemainingTime(QuestType type) const override;
    const std::vector<Ref<IQuest>>& ActiveQuests(QuestType type) const override;
    const std::vector<Ref<IQuest>>& AvailableQuests(QuestType type) const override;
    std::map<QuestObjectiveEnum, QString> ObjectiveIdToEventPath() const override;
    void TryToResetQuests(QuestType type) override;
    void SetCanResetQuest(bool canReset) override { canResetQuests_ = canReset; }

    void AddFame(Credits credit, int amount, const QString& source) override;
    std::vector<int> GetClaimedMilestoneIds(QuestType type) const override;
    int GetMilestoneUnlockedCount(QuestType type) const override;
    int GetMilestoneCount(QuestType type) const override { return static_cast<int>(milestones_.Of(type).size()); }
    void AddClaimedMilestonePersistence(QuestType type, int milestoneNumber) override;

    int GetQuestStatusCount(QuestType type, const std::vector<ClaimStatus>& statuses) const override;
    bool ExistsQuestToClaim(QuestType type) const override;
    bool ExistsMilestoneToClaim(QuestType type) const override;
    QString GetGoToTag(const IQuest& quest) const override;
    Task<bool> IsQuestSystemAvailable() const override;

private:
    const IQuestService& ServiceOf(QuestType type) const;
    // Tells analytics of each quest of the set that progress completes.
    void SubscribeToCompletions(QuestType type);
    void ResetDueSets();
    void KeepStartsNoLaterThanNow();
    // Holds the service weakly, so that it can be dropped.
    static Routine CheckForResets(std::weak_ptr<QuestServiceWrapper> quests);

    std::map<QuestType, Ref<QuestService>> services_;
    QuestObjectiveHelper questObjectiveHelper_;
    QuestMilestoneRemoteConfig milestones_;
    QuestServiceWrapperDao startTimes_;
    bool canResetQuests_ = true;
    RoutineGroup routines_;
};

}  // namespace vellmoor
