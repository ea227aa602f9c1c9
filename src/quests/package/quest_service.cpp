/*
 * Builds a context's quests, restores the active ones and sends their progress to analytics.
 * Create loads the save, lets the provider build quests around it, and starts tracking those that
 * have a saved row. From then on the objectives count by themselves and call back into
 * OnQuestProgressed and OnQuestCompleted. A new pick wipes the saved progress and starts tracking
 * afresh.
 */
#include "quests/package/quest_service.h"

#include "analytics/analytics_event.h"
#include "quests/package/quest.h"
#include "quests/package/quest_progress_save.h"

namespace vellmoor {

// Also sent for the step that completes a quest, ahead of the completed event.
void QuestAnalytics::SendQuestProgressed(const QString& questId, int newProgress) const {
    SendAnalytics<NamedEvent<"hv_quest_progressed">>(
        AnalyticsParameters{{"quest_id", questId}, {"quest_new_progress", newProgress}});
}

void QuestAnalytics::SendQuestCompleted(const QString& questId) const {
    SendAnalytics<NamedEvent<"hv_quest_completed">>(AnalyticsParameters{{"quest_id", questId}});
}

Task<Ref<QuestService>> QuestService::Create(QString serviceContext, Ref<IQuestProvider> provider,
                                             Ref<IQuestPicker> picker, Ref<IDatabaseProvider> databaseProvider) {
    // The save is loaded before the quests are built, because their objectives share it and it
    // must already hold the old rows.
    const Ref<QuestProgressSave> save = co_await QuestProgressSave::Create(serviceContext, databaseProvider);
    const Ref<QuestService> service(new QuestService(std::move(picker), save));
    // The picker gets a bare pointer, which does not keep the service alive; AllQuestPicker takes
    // its quests from it.
    service->picker_->SetQuestService(service.get());
    service->allAvailableQuests_ = provider->LoadQuests(save);

    // The saved rows say which quests were active; a quest added to the list since waits for the next pick.
    const std::vector<QString> saved = save->GetAllActiveQuestsId();
    for (const Ref<IQuest>& quest : service->allAvailableQuests_) {
        if (std::ranges::find(saved, quest->Id()) != saved.end()) service->activeQuests_.push_back(quest);
    }
    for (const Ref<IQuest>& quest : service->activeQuests_) quest->StartTrackingObjective();
    co_return service;
}

QuestService::QuestService(Ref<IQuestPicker> picker, Ref<QuestProgressSave> save)
    : picker_(std::move(picker)), save_(std::move(save)) {}

// The order matters. Old objectives stop first, or one that is not picked again would go on
// hearing raises with no row to save to. The save is cleared before tracking starts, since
// StartTracking adds the fresh rows, and clearing later would delete them. The result refers to
// the service's own list, which the next pick replaces.
const std::vector<Ref<IQuest>>& QuestService::PickNewActiveQuestsAndStartTracking(int amount) {
    for (const Ref<IQuest>& quest : activeQuests_) quest->StopTrackingObjective();
    save_->ClearSave();
    activeQuests_ = picker_->PickQuests(amount);
    for (const Ref<IQuest>& quest : activeQuests_) quest->StartTrackingObjective();
    return activeQuests_;
}

// Called by the objective once its new count has been handed to the save.
void QuestService::OnQuestProgressed(const QString& questId, int currentProgressAmount) {
    analytics_.SendQuestProgressed(questId, currentProgressAmount);
}

void QuestService::OnQuestCompleted(const QString& questId) {
    analytics_.SendQuestCompleted(questId);
}

RemoteConfigQuestProvider::RemoteConfigQuestProvider(AvailableQuestsConfig config,
                                                     Ref<IQuestObjectiveProvider> objectiveProvider,
                                                     Ref<IQuestRewardProvider> rewardProvider)
    : config_(std::move(config)),
      objectiveProvider_(std::move(objectiveProvider)),
      rewardProvider_(std::move(rewardProvider)) {}

// An error thrown by either provider ends the whole load, so one bad entry means no list at all.
std::vector<Ref<IQuest>> RemoteConfigQuestProvider::LoadQuests(const Ref<QuestProgressSave>& save) {
    save_ = save;
    std::vector<Ref<IQuest>> quests;
    for (const QuestConfig& quest : config_.AvailableQuests) {
        QuestViewParams viewParams{quest.TitleLocalizationKey, quest.DescriptionLocalizationKey,
                                   "QuestIcon_" + quest.Objective.ObjectiveId};
        Ref<IQuestObjective> objective =
            objectiveProvider_->GetObjectiveFromConfig(quest.QuestId, quest.Objective, save);
        std::vector<Ref<IQuestReward>> rewards = rewardProvider_->GetRewardsFromConfig(quest.Rewards);
        quests.push_back(std::make_shared<Quest>(quest.QuestId, std::move(viewParams), std::move(objective),
                                                 std::move(rewards), quest.Tags, quest.RepetitionCooldown));
    }
    return quests;
}

}  // namespace vellmoor
