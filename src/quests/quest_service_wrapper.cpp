/*
 * Runs the daily and the weekly quests, each set over its own quest service, with what differs
 * between them kept in a table of rules. Create builds both sets, loads their start times and
 * starts a routine that looks once a second for a set whose period has ended. A reset clears the
 * fame and the opened chests, picks the quests anew and moves the start time, all in one write.
 * The milestones reached are not stored: they are worked out from the fame balance whenever they
 * are asked for.
 */
#include "quests/quest_service_wrapper.h"

#include "content/remote_config/remote_config_getter.h"
#include "core/i_hero_progress.h"
#include "core/logging/i_logger.h"
#include "core/time/epoch.h"
#include "core/tools/threading_utility.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "platform/system/error.h"
#include "quests/package/quest_progress_save.h"
#include "quests/package/quest_service.h"
#include "quests/quest_events.h"
#include "storage/i_database_service.h"
#include "storage/i_persistent_data.h"
#include "storage/writes_together.h"

namespace vellmoor {
namespace {

constexpr qint64 kDay = 86400;
constexpr int kQuestUnlockWorld = 2;

// All that tells the daily set from the weekly one.
struct SetRules {
    const char* saveContext;
    const char* milestonesKey;
    Credits fame;
    QuestObjectiveEnum login;
    // Names a field of the start time row, read as startTimes_.*startTime, so that the same code
    // serves both sets.
    qint64 QuestServiceWrapperDao::* startTime;
    // In seconds, and also the step that StartOfPeriod rounds down to. At 700000 a day gives
    // 691200, the midnight of day 8 of 1970's count, and seven days give 345600, the Monday of day
    // 4.
    qint64 duration;

    // The midnight that began the day or week. Both count from 29 December 1969, a Monday.
    qint64 StartOfPeriod(qint64 now) const { return now - (now + 3 * kDay) % duration; }
};

constexpr SetRules kDaily = {"daily",
                             "dailyMilestone",
                             Credits::DailyFame,
                             QuestObjectiveEnum::DailyLogin,
                             &QuestServiceWrapperDao::DailyQuestsStartTime,
                             kDay};
constexpr SetRules kWeekly = {"weekly",
                              "weekMilestone",
                              Credits::WeeklyFame,
                              QuestObjectiveEnum::WeeklyLogin,
                              &QuestServiceWrapperDao::WeeklyQuestsStartTime,
                              7 * kDay};

// Whatever is not Daily gets the weekly rules, so a caller that must refuse other values has to
// check first.
const SetRules& RulesOf(QuestType type) {
    return type == QuestType::Daily ? kDaily : kWeekly;
}

// The opened chests are kept for the two sets alone.
const char* MilestonePersistenceKey(QuestType type) {
    // Without this, RulesOf would answer an unknown type with the weekly key and mix its chests
    // with the weekly ones.
    if (type != QuestType::Daily && type != QuestType::Weekly) throw Error("Milestone persistence key not created");
    return RulesOf(type).milestonesKey;
}

}  // namespace

Task<Ref<QuestServiceWrapper>> QuestServiceWrapper::Create() {
    return Create(RemoteConfigGetter::GetOrDefault<AllAvailableQuests>(),
                  RemoteConfigGetter::GetOrDefault<QuestMilestoneRemoteConfig>());
}

Task<Ref<QuestServiceWrapper>> QuestServiceWrapper::Create(AllAvailableQuests quests,
                                                           QuestMilestoneRemoteConfig milestones) {
    const auto service = std::make_shared<QuestServiceWrapper>();
    service->milestones_ = std::move(milestones);
    const auto objectives = std::make_shared<QuestObjectiveProvider>();
    const auto rewards = std::make_shared<QuestRewardProvider>();
    const Ref<IDatabaseProvider> database = Get<IDatabaseService>()->GetDatabaseProvider();
    // The pointers lead into quests, which is taken by value and so lives in the coroutine's frame
    // across each co_await.
    for (const auto& [type, config] : {std::pair{QuestType::Daily, &quests.DailyAvailableQuests},
                                       std::pair{QuestType::Weekly, &quests.WeeklyAvailableQuests}}) {
        service->services_[type] = co_await QuestService::Create(
            RulesOf(type).saveContext, std::make_shared<RemoteConfigQuestProvider>(*config, objectives, rewards),
            std::make_shared<AllQuestPicker>(), database);
        service->SubscribeToCompletions(type);
    }
    // Such a row stays until its set resets, so that a quest that comes back keeps what was done.
    for (const QString& id : service->services_.at(QuestType::Daily)->ProgressSave()->GetAllActiveQuestsId()) {
        const auto offers = [&](const auto& entry) {
            return std::ranges::any_of(entry.second->AllAvailableQuests(),
                                       [&](const auto& quest) { return quest->Id() == id; });
        };
        // Both sets are searched, and a quest found in neither is only logged: its row is left
        // alone here.
        if (std::ranges::none_of(service->services_, offers)) {
            LogWarning(LoggerTags::Quest, "The save holds progress of a quest that is no longer offered: " + id);
        }
    }

    // A new save has no start times, which makes both sets overdue.
    const auto startTimes = co_await GameDatabase()->GetTable<QuestServiceWrapperDao>();
    if (!startTimes.empty()) service->startTimes_ = startTimes.front();
    // Started last, because the routine judges by startTimes_: with the zeros of a fresh object it
    // would find both sets overdue and reset saved progress.
    service->routines_.Start(CheckForResets(service));
    co_return service;
}

const IQuestService& QuestServiceWrapper::ServiceOf(QuestType type) const {
    // A type without a service throws here, where operator[] would add an empty entry.
    return *services_.at(type);
}

const std::vector<Ref<IQuest>>& QuestServiceWrapper::ActiveQuests(QuestType type) const {
    return ServiceOf(type).ActiveQuests();
}

const std::vector<Ref<IQuest>>& QuestServiceWrapper::AvailableQuests(QuestType type) const {
    return ServiceOf(type).AllAvailableQuests();
}

std::map<QuestObjectiveEnum, QString> QuestServiceWrapper::ObjectiveIdToEventPath() const {
    return ObjectiveIdToEventPathMap::ObjectiveIdToEventPath();
}

void QuestServiceWrapper::SubscribeToCompletions(QuestType type) {
    for (const Ref<IQuest>& quest : ActiveQuests(type)) {
        IQuestObjective& objective = quest->Objective();
        // The handler already there is moved into the new one and runs first. Each call adds a
        // layer, so a second call for the same objectives would report one completion twice.
        objective.OnQuestCompleted = [this, type, before = std::move(objective.OnQuestCompleted)](const QString& id) {
            if (before) before(id);
            QuestEvents::SendQuestFulfilled(*this, type, id);
        };
    }
}

Routine QuestServiceWrapper::CheckForResets(std::weak_ptr<QuestServiceWrapper> quests) {
    const CancellationToken quit = ThreadingUtility::QuitToken();
    while (!quests.expired() && !quit.IsCancellationRequested()) {
        // The strong reference lasts for this one check and is gone before the wait, so the
        // routine does not keep the service alive between checks.
        Guarded([&] { quests.lock()->ResetDueSets(); });
        co_await RealSeconds(1);
    }
}

void QuestServiceWrapper::ResetDueSets() {
    // Comes first, since a start in the future would make the remaining time longer than a period
    // and put the reset off.
    KeepStartsNoLaterThanNow();
    for (const QuestType type : EnumValues<QuestType>()) {
        // Strictly below zero: a daily set that began at 691200 is due from 777601, not yet at
        // 777600.
        if (RemainingTime(type) < 0) TryToResetQuests(type);
    }
}

// A set whose period began later than now keeps its quests, done and claimed as they are, until the period that holds
// now ends: it is not reset at once, which would pay its quests twice.
void QuestServiceWrapper::KeepStartsNoLaterThanNow() {
    bool isMoved = false;
    for (const QuestType type : EnumValues<QuestType>()) {
        const SetRules& rules = RulesOf(type);
        qint64& start = startTimes_.*rules.startTime;
        const qint64 settled = Epoch::StartNoLaterThanNow(start, LoggerTags::Quest,
                                                          QString("the %1 quests' period").arg(rules.saveContext));
        if (settled == start) continue;
        // Rounded down so that the set still ends on the usual boundary: for the daily set, 700000
        // becomes 691200, which ends at 777600.
        start = rules.StartOfPeriod(settled);
        isMoved = true;
    }
    if (isMoved) GameDatabase()->InsertData(startTimes_);
}

qint64 QuestServiceWrapper::RemainingTime(QuestType type) const {
    // Goes negative once the period is over and stays so while resets are held back, so whoever
    // displays it has to clamp it.
    return startTimes_.*RulesOf(type).startTime + RulesOf(type).duration - Epoch::Now();
}

void QuestServiceWrapper::TryToResetQuests(QuestType type) {
    // A set held back stays overdue, and the check made each second resets it soon after the hold
    // ends.
    if (!canResetQuests_) return;
    // One request and one transaction for the whole reset, rather than one for each quest and each metadata row.
    const WritesTogether together;
    const SetRules& rules = RulesOf(type);
    // The fame and the list of opened chests must go together: old fame beside an empty list would
    // let the same chests pay again.
    Get<ICredits>()->SetCredits(rules.fame, 0, "QuestReset");
    Get<IPersistentData>()->SetValue(rules.milestonesKey, std::vector<int>());

    const auto& service = services_.at(type);
    // The old handler is dropped before SubscribeToCompletions wraps what it finds, so that an
    // objective picked again does not carry two of them.
    for (const Ref<IQuest>& quest : service->ActiveQuests()) quest->Objective().OnQuestCompleted = nullptr;
    // The picker given in Create ignores the amount, so zero still brings the whole list.
    service->PickNewActiveQuestsAndStartTracking(0);
    SubscribeToCompletions(type);
    // Raised once the new quests are tracked, so that it counts for them, and forced, since
    // today's login may have been counted already.
    RaiseEvent(rules.login, 1, true);

    // With the rest: a reset that is cut short is done again at the next start.
    startTimes_.*rules.startTime = rules.StartOfPeriod(Epoch::Now());
    GameDatabase()->InsertData(startTimes_);
}

void QuestServiceWrapper::RaiseEvent(QuestObjectiveEnum objective, int quantity, bool forceRaise) {
    questObjectiveHelper_.RaiseEvent(objective, quantity, forceRaise);
}

void QuestServiceWrapper::AddFame(Credits credit, int amount, const QString&) {
    // A credit that is not fame at all falls to the weekly set here, and the comparison below then
    // pays nothing for it.
    const QuestType type = credit == Credits::DailyFame ? QuestType::Daily : QuestType::Weekly;
    // Taken before the payment, as the balance is all that tells which milestones were unlocked.
    const int before = GetMilestoneUnlockedCount(type);
    if (credit == RulesOf(type).fame)
        Get<ICurrencyTracker>()->AddCurrency(amount, credit, AnalyticsSourceType::QuestClaim);

    const int after = GetMilestoneUnlockedCount(type);
    // One event is sent even when a single payment passes two milestones.
    if (after > before) QuestEvents::SendMilestoneUnlocked(*this, type);
    if (after >= GetMilestoneCount(type)) QuestEvents::SendQuestMaxed(*this, type);
}

std::vector<int> QuestServiceWrapper::GetClaimedMilestoneIds(QuestType type) const {
    return Get<IPersistentData>()->GetValue<std::vector<int>>(MilestonePersistenceKey(type));
}

int QuestServiceWrapper::GetMilestoneUnlockedCount(QuestType type) const {
    double fame = Get<ICredits>()->GetCreditValue(RulesOf(type).fame);
    int count = 0;
    for (const QuestMilestoneRemoteConfigEntry& milestone : milestones_.Of(type)) {
        // A requirement is a step on top of the earlier ones, not a total. With steps of 20, 30
        // and 50, a fame of 60 leaves 40, then 10, which is short of 50, so two are unlocked.
        if (fame < milestone.FameRequirement) break;
        fame -= milestone.FameRequirement;
        ++count;
    }
    return count;
}

void QuestServiceWrapper::AddClaimedMilestonePersistence(QuestType type, int milestoneNumber) {
    std::vector<int> claimed = GetClaimedMilestoneIds(type);
    // Added without a search for duplicates. The caller must not record a number twice, because
    // ExistsMilestoneToClaim goes by the length of this list.
    claimed.push_back(milestoneNumber);
    Get<IPersistentData>()->SetValue(MilestonePersistenceKey(type), claimed);
}

int QuestServiceWrapper::GetQuestStatusCount(QuestType type, const std::vector<ClaimStatus>& statuses) const {
    return static_cast<int>(std::ranges::count_if(ActiveQuests(type), [&](const auto& quest) {
        return std::ranges::find(statuses, quest->GetQuestClaimStatus()) != statuses.end();
    }));
}

bool QuestServiceWrapper::ExistsQuestToClaim(QuestType type) const {
    return GetQuestStatusCount(type, {ClaimStatus::Completed}) > 0;
}

bool QuestServiceWrapper::ExistsMilestoneToClaim(QuestType type) const {
    // Comparing counts is enough while only unlocked chests are recorded, each once: with two
    // unlocked and one opened, 1 < 2 means that one is waiting.
    return std::ssize(GetClaimedMilestoneIds(type)) < GetMilestoneUnlockedCount(type);
}

QString QuestServiceWrapper::GetGoToTag(const IQuest& quest) const {
    // Keeps the tags that contain the text anywhere. The last of them wins, and a quest without
    // one gives an empty string.
    const QStringList tags = quest.Tags().filter("GoTo");
    return tags.empty() ? "" : tags.back();
}

Task<bool> QuestServiceWrapper::IsQuestSystemAvailable() const {
    const auto highscore = co_await Get<IHeroProgress>()->GetGlobalRunHighscore();
    // Pairs compare the world first and then the stage: world 2 at stage 1 passes, world 2 at
    // stage 0 does not, and world 3 passes at stage 0.
    co_return std::pair(highscore.ReachedWorld, highscore.ReachedStage) > std::pair(kQuestUnlockWorld, 0);
}

}  // namespace vellmoor
