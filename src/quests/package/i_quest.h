#pragma once

#include <functional>

#include "platform/async/lifetime.h"
#include "quests/package/quest_records.h"

// What the quest package is made of. A quest counts one objective up to a target; its objective listens to a progress
// channel that game code raises. Where quests come from, how objectives and rewards are made, and which quests are
// picked are the game's to say, through the providers and the picker.
namespace vellmoor {

class QuestProgressSave;

class IQuestObjective {
public:
    virtual ~IQuestObjective() = default;

    virtual int TrackedValueCurrentAmount() const = 0;
    virtual int ObjectiveAmount() const = 0;
    // Called with the quest's id when progress completes it; not when it is found complete as tracking starts.
    std::function<void(const QString& questId)> OnQuestCompleted;
    virtual ClaimStatus GetQuestClaimStatus() const = 0;
    virtual void SetQuestStatus(ClaimStatus status) = 0;
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
};

class IQuestReward {
public:
    virtual ~IQuestReward() = default;

    virtual void Give() const = 0;
};

class IQuest {
public:
    virtual ~IQuest() = default;

    virtual const QString& Id() const = 0;
    virtual IQuestObjective& Objective() const = 0;
    virtual const std::vector<Ref<IQuestReward>>& Rewards() const = 0;
    virtual const QStringList& Tags() const = 0;
    virtual const QuestViewParams& ViewParams() const = 0;
    virtual ClaimStatus GetQuestClaimStatus() const = 0;
    virtual void SetQuestStatus(ClaimStatus status) = 0;
    virtual void StartTrackingObjective() = 0;
    virtual void StopTrackingObjective() = 0;
};

class IQuestService {
public:
    virtual ~IQuestService() = default;

    virtual const std::vector<Ref<IQuest>>& AllAvailableQuests() const = 0;
    // Empty until quests are restored or picked.
    virtual const std::vector<Ref<IQuest>>& ActiveQuests() const = 0;
    // Starts the context over: its saved progress goes, and the picked quests start from nothing.
    virtual const std::vector<Ref<IQuest>>& PickNewActiveQuestsAndStartTracking(int amount) = 0;
    virtual void OnQuestProgressed(const QString& questId, int currentProgressAmount) = 0;
    virtual void OnQuestCompleted(const QString& questId) = 0;
};

class IQuestPicker {
public:
    virtual ~IQuestPicker() = default;

    virtual std::vector<Ref<IQuest>> PickQuests(int amount) = 0;
    // Held weakly by the service's picker: the service owns the picker.
    virtual void SetQuestService(IQuestService* service) = 0;
};

class IQuestProvider {
public:
    virtual ~IQuestProvider() = default;

    // An Error for a quest that cannot be built.
    virtual std::vector<Ref<IQuest>> LoadQuests(const Ref<QuestProgressSave>& save) = 0;
};

class IQuestObjectiveProvider {
public:
    virtual ~IQuestObjectiveProvider() = default;

    // An Error for an objective it does not know.
    virtual Ref<IQuestObjective> GetObjectiveFromConfig(const QString& questId, const QuestObjectiveConfig& config,
                                                        const Ref<QuestProgressSave>& save) = 0;
};

class IQuestRewardProvider {
public:
    virtual ~IQuestRewardProvider() = default;

    // An Error for a reward it does not know.
    virtual std::vector<Ref<IQuestReward>> GetRewardsFromConfig(const std::vector<QuestRewardConfig>& configs) = 0;
};

}  // namespace vellmoor
