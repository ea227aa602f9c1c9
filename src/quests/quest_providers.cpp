/*
 * Connects the quest package to the game: it builds objectives and rewards from configuration and
 * raises the events that move them. An objective's enum value leads through one table to a channel
 * name, and both GetObjectiveFromConfig and RaiseEvent use that table, so a raise reaches the
 * objectives built for the same value. Login events must first pass a once-a-day gate that keeps
 * its times in persistent data.
 */
#include "quests/quest_providers.h"

#include "core/logging/i_logger.h"
#include "core/logging/logger_tags.h"
#include "core/logging/verbose_log.h"
#include "core/time/epoch.h"
#include "platform/text/format.h"
#include "quests/i_quest_service_wrapper.h"
#include "quests/package/quest.h"
#include "quests/package/quest_progress_event.h"
#include "storage/i_persistent_data.h"

namespace vellmoor {
namespace {

constexpr qint64 kDay = 86400;

[[noreturn]] void Fail(const QString& message) {
    throw Error(message);
}

QString Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// A value needs an entry here both to be built as an objective and to be raised. The map is made
// anew on each call.
std::map<QuestObjectiveEnum, QString> ObjectiveIdToEventPathMap::ObjectiveIdToEventPath() {
    using enum QuestObjectiveEnum;
    return {
        {DailyLogin, "QuestProgressDailyLoginEvent"},
        {NewAdventure, "QuestProgressNewAdventureEvent"},
        {DefeatBoss, "QuestProgressBossDefeatedEvent"},
        {OpenChaosPack, "QuestProgressChaosPackEvent"},
        {EarnTimedReward, "QuestProgressTimedRewardsEvent"},
        {EnhanceEquip, "QuestProgressEnhanceEquipEvent"},
        {DailyGold, "QuestProgressDailyGoldEvent"},
        {DailyChest, "QuestProgressDailyChestEvent"},
        {WeeklyChest, "QuestProgressWeeklyChestEvent"},
        {MergeEquip, "QuestProgressMergeEquipEvent"},
        {DefeatMiniboss, "QuestProgressMiniBossDefeatedEvent"},
        {WitchAdventure, "QuestProgressWitchAdventureEvent"},
        {SwordsmanAdventure, "QuestProgressSwordsmanAdventureEvent"},
        {IapBought, "QuestProgressIAPBoughtEvent"},
        {ShopItemBought, "QuestProgressStoreItemsEvent"},
        {WeeklyLogin, "QuestProgressWeeklyLoginEvent"},
        {PatrolClaim, "QuestProgressPatrolClaimEvent"},
        {QuickEarningsClaim, "QuestProgressQuickEarningsClaimEvent"},
    };
}

QuestFameReward::QuestFameReward(Credits credit, int amount) : Credit(credit), Amount(amount) {
    // A wrong credit is logged, but the reward is still made with it.
    if (credit != Credits::DailyFame && credit != Credits::WeeklyFame)
        LogError(LoggerTags::Quest, "Trying to create a quest reward with wrong credit");
}

void QuestFameReward::Give() const {
    Get<IQuestServiceWrapper>()->AddFame(Credit, Amount, "QuestCompletion");
}

// The amount is ignored and the full list returned. Without a service the list is empty.
std::vector<Ref<IQuest>> AllQuestPicker::PickQuests(int) {
    return service_ ? service_->AllAvailableQuests() : std::vector<Ref<IQuest>>();
}

Ref<IQuestObjective> QuestObjectiveProvider::GetObjectiveFromConfig(const QString& questId,
                                                                    const QuestObjectiveConfig& config,
                                                                    const Ref<QuestProgressSave>& save) {
    const auto objective = ParseEnum<QuestObjectiveEnum>(config.ObjectiveId);
    // Kept in a local because the iterators compared below must come from the same map.
    const auto paths = ObjectiveIdToEventPathMap::ObjectiveIdToEventPath();
    // An unknown id is given the end iterator too, so the one test below catches both a bad id and
    // a value without a channel.
    const auto path = objective ? paths.find(*objective) : paths.end();
    if (path == paths.end()) {
        LogError(LoggerTags::Quest, QString("Failed to get quest objective: isValidObjectiveId%1 - isValidPath %2")
                                        .arg(Bool(objective.has_value()), Bool(path != paths.end())));
        LogError(LoggerTags::Quest, "Could not find objective: " + config.ObjectiveId);
        Fail("Could not find objective: " + config.ObjectiveId);
    }
    return std::make_shared<QuestObjective>(questId, config.ProgressAmountToComplete,
                                            QuestProgressEvent::Find(path->second), save);
}

std::vector<Ref<IQuestReward>> QuestRewardProvider::GetRewardsFromConfig(
    const std::vector<QuestRewardConfig>& configs) {
    std::vector<Ref<IQuestReward>> rewards;
    for (const auto& [id, amount] : configs) {
        if (id == "DailyFame") {
            rewards.push_back(std::make_shared<QuestFameReward>(Credits::DailyFame, amount));
        } else if (id == "WeeklyFame") {
            rewards.push_back(std::make_shared<QuestFameReward>(Credits::WeeklyFame, amount));
        } else {
            LogError(LoggerTags::Quest, "GetRewardFromConfig: Unrecognized reward id " + id);
            // Throws instead of skipping the entry, so a quest is never built with part of its
            // rewards.
            Fail("GetRewardFromConfig: Unrecognized reward id " + id);
        }
    }
    return rewards;
}

// A quantity below 1 leaves before the login gate, so it does not use up the day's login. The log
// line is written ahead of the gate and can therefore appear for a raise that the gate then stops.
void QuestObjectiveHelper::RaiseEvent(QuestObjectiveEnum objective, int quantity, bool forceRaise) const {
    if (quantity < 1) return;
    if (VerboseLog::CanLog(VerboseLoggingGroup::Quests)) {
        VerboseLog::TryLog(VerboseLoggingGroup::Quests, LoggerTags::Quest,
                           Format("----{0} Quest Objective Progress. {1} Times----", EnumName(objective), quantity));
    }
    if (!PassesLoginGate(objective, forceRaise)) return;
    ChannelOf(objective).Raise(quantity);
}

QuestProgressEvent& QuestObjectiveHelper::ChannelOf(QuestObjectiveEnum objective) {
    // Throws std::out_of_range for a value that has no entry in the table.
    return QuestProgressEvent::Find(ObjectiveIdToEventPathMap::ObjectiveIdToEventPath().at(objective));
}

// Lets a login through once per day, and other objectives without a check. WeeklyLogin is gated by
// the day as well, so it can count several days' logins.
bool QuestObjectiveHelper::PassesLoginGate(QuestObjectiveEnum objective, bool forceRaise) {
    if (objective != QuestObjectiveEnum::DailyLogin && objective != QuestObjectiveEnum::WeeklyLogin) return true;
    const auto data = Get<IPersistentData>();
    const qint64 now = Epoch::Now();
    // Whole-number division compares day numbers, not elapsed time. A login at 172799 is day 1 and
    // one at 172800 is day 2, so the second passes a second later; one at 90000 is also day 1 and
    // would block 172799.
    if (!forceRaise && now / kDay <= data->GetValue<qint64>(EnumName(objective)) / kDay) return false;
    // A forced raise is recorded too, so an unforced one later that day is stopped. The
    // objective's name is the key, which keeps the two logins apart.
    data->SetValue(EnumName(objective), now);
    return true;
}

// Adds up fame rewards whatever their credit, so 10 DailyFame and 5 WeeklyFame give 15.
int FameOf(const IQuest& quest) {
    int fame = 0;
    for (const Ref<IQuestReward>& reward : quest.Rewards()) {
        // The cast gives null for other kinds of reward, which are left out of the sum.
        if (const auto* paid = dynamic_cast<const QuestFameReward*>(reward.get())) fame += paid->Amount;
    }
    return fame;
}

}  // namespace vellmoor
