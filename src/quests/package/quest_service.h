#pragma once

#include "platform/async/task.h"
#include "quests/package/i_quest.h"

namespace vellmoor {

class IDatabaseProvider;
class IQuestObjectiveProvider;
class IQuestRewardProvider;

// What the package tells analytics.
class QuestAnalytics {
public:
    void SendQuestProgressed(const QString& questId, int newProgress) const;
    void SendQuestCompleted(const QString& questId) const;
};

// One context's quests: those on offer, and the active ones that count. Restored from the save as it is created.
class QuestService : public IQuestService {
public:
    // An Error when the provider cannot build a quest.
    static Task<Ref<QuestService>> Create(QString serviceContext, Ref<IQuestProvider> provider,
                                          Ref<IQuestPicker> picker, Ref<IDatabaseProvider> databaseProvider);

    const std::vector<Ref<IQuest>>& AllAvailableQuests() const override { return allAvailableQuests_; }
    const std::vector<Ref<IQuest>>& ActiveQuests() const override { return activeQuests_; }
    const std::vector<Ref<IQuest>>& PickNewActiveQuestsAndStartTracking(int amount) override;
    void OnQuestProgressed(const QString& questId, int currentProgressAmount) override;
    void OnQuestCompleted(const QString& questId) override;

    const Ref<QuestProgressSave>& ProgressSave() const { return save_; }

private:
    QuestService(Ref<IQuestPicker> picker, Ref<QuestProgressSave> save);

    Ref<IQuestPicker> picker_;
    Ref<QuestProgressSave> save_;
    QuestAnalytics analytics_;
    std::vector<Ref<IQuest>> allAvailableQuests_;
    std::vector<Ref<IQuest>> activeQuests_;
};

// Builds the quests of a configured list, in its order.
class RemoteConfigQuestProvider : public IQuestProvider {
public:
    RemoteConfigQuestProvider(AvailableQuestsConfig config, Ref<IQuestObjectiveProvider> objectiveProvider,
                              Ref<IQuestRewardProvider> rewardProvider);

    std::vector<Ref<IQuest>> LoadQuests(const Ref<QuestProgressSave>& save) override;

private:
    AvailableQuestsConfig config_;
    Ref<IQuestObjectiveProvider> objectiveProvider_;
    Ref<IQuestRewardProvider> rewardProvider_;
    Ref<QuestProgressSave> save_;
};

}  // namespace vellmoor
