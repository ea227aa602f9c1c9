/*
 * Turns time spent on patrol into claimable rewards, from two stored moments, the last claim and
 * the last conversion of minutes into points, and a calculator that holds the points. Creation
 * checks the configuration, starts the earnings and then repairs a clock that has gone backwards.
 * A standard claim pays the gathered points and resets both moments, while a quick claim pays a
 * fixed number of minutes and leaves them alone. Until the start has made the calculator, most
 * queries answer with nothing. Both claims raise a counter that the next cloud save request
 * clears.
 */
#include "idle/patrol_earnings_service.h"

#include "content/remote_config/i_remote_config.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/constants/product_transactions.h"
#include "core/logging/i_logger.h"
#include "core/time/epoch.h"
#include "economy/currency_analytics_data.h"
#include "economy/rewards/i_generic_reward_service.h"
#include "idle/i_timed_reward_service.h"
#include "idle/patrol_events.h"
#include "idle/patrol_log.h"
#include "idle/patrol_reward_points_calculator.h"
#include "idle/patrol_tables.h"
#include "idle/vault/i_vault_service.h"
#include "quests/i_feature_unlock_service.h"
#include "quests/i_quest_service_wrapper.h"
#include "run/i_progression_manager.h"
#include "storage/i_cloud_save_service.h"
#include "storage/i_database_service.h"
#include "ui/hud/i_lower_hud_service.h"

// The patrol's times are on the vault's clock, so that the testers' offset of that clock moves the patrol as a whole
// and its maximum still holds.
namespace vellmoor {
namespace {

constexpr int kCloudSaveDelaySeconds = 4;

}  // namespace

// Gives the first fault found, worded to complete the log sentence in Create, or an empty string
// if the configuration can be used.
QString PatrolEarningsService::FaultOf(const vellmoor::PatrolEarningsRemoteConfig& config) {
    const auto twice = [](const auto& range, auto key) {
        std::set<int> seen;
        // The insertion fails on a key already seen. The set is new for each call, so two rewards
        // may both have a rule 1, but one reward may not have it twice.
        return std::ranges::any_of(range, [&](const auto& entry) { return !seen.insert(int(key(entry))).second; });
    };
    const auto grantable = RewardIdToPathMap::RewardIdToPath();
    if (twice(config.PatrolWorldPoints, [](const PatrolWorldPoints& entry) { return entry.WorldIndex; })) {
        return "lists a world twice";
    }
    if (twice(config.PatrolEarningsRemoteConfigs, [](const PassiveEarningsConfig& entry) { return entry.RewardId; })) {
        return "lists a reward twice";
    }
    for (const PassiveEarningsConfig& reward : config.PatrolEarningsRemoteConfigs) {
        if (!grantable.contains(reward.RewardId))
            return "pays " + EnumName(reward.RewardId) + ", which cannot be granted";
        if (twice(reward.EarningRules, [](const EarningRule& rule) { return rule.RuleId; }))
            return "lists a rule twice";
    }
    return {};
}

Task<Ref<PatrolEarningsService>> PatrolEarningsService::Create() {
    using Config = vellmoor::PatrolEarningsRemoteConfig;
    Config config = RemoteConfigGetter::GetOrDefault<Config>();
    // One fault discards the whole remote configuration, not just the faulty entry, so that tuning
    // from two sources is never mixed.
    if (const QString fault = FaultOf(config); !fault.isEmpty()) {
        LogError(LoggerTags::PassiveEarnings, "The patrol configuration " + fault + ": the built-in one is used");
        config = IRemoteConfig::Deserialize<Config>(Config::kRemoteKey,
                                                    Get<IRemoteConfig>()->GetDefaultValue(Config::kRemoteKey));
    }
    return Create(std::move(config));
}

// Takes the configuration as it is, without the check for faults. It must be in place before Init,
// which reads the unlock rule and hands the configuration to the calculator, and the object must
// already be in a shared pointer, since the start calls shared_from_this.
Task<Ref<PatrolEarningsService>> PatrolEarningsService::Create(vellmoor::PatrolEarningsRemoteConfig config) {
    const auto service = std::make_shared<PatrolEarningsService>();
    service->config_ = std::move(config);
    co_await service->Init();
    co_return service;
}

Task<> PatrolEarningsService::Init() {
    // The start comes first because the repair withdraws points through the calculator, and
    // without one that withdrawal does nothing.
    co_await TryToStartEarnings();
    co_await TryToTreatTimeTravellingNegativeTime();
}

Task<> PatrolEarningsService::TryToStartEarnings() {
    // Callers that arrive during a start share its task, so two calculators cannot be made. After
    // it has completed a new call runs again, which is how a patrol unlocked later gets its vaults
    // started.
    if (!starting_ || starting_->IsCompleted()) starting_ = StartEarnings();
    return *starting_;
}

Task<> PatrolEarningsService::StartEarnings() {
    // Asked before the calculator is made, because a first answer of true also stores the row of
    // times.
    const bool unlocked = co_await IsPatrolUnlocked();
    if (!calculator_) {
        PatrolVerbose("Starting Patrol Calculator");
        // Made even while the patrol is locked, so that quantities by minutes can be asked for;
        // the flag tells it whether the patrol is unlocked.
        calculator_ = co_await PatrolRewardPointsCalculator::Create(
            config_, unlocked, std::dynamic_pointer_cast<PatrolEarningsService>(shared_from_this()));
        areVaultsRunning_ = unlocked;
    } else if (unlocked && !areVaultsRunning_) {
        // Set before the wait, and not set back if a hero for whom the patrol is locked is
        // selected later.
        areVaultsRunning_ = true;
        co_await calculator_->StartVaults();
    }
}

Task<bool> PatrolEarningsService::IsPatrolUnlocked() {
    if (!config_.PatrolUnlockRule) co_return false;
    const auto progression = Get<IProgressionManager>();
    const bool fulfilled = co_await progression->IsUnlockRuleFulfilled(config_.PatrolUnlockRule->UnlockRule,
                                                                       progression->GetSelectedCharacter());
    PatrolVerbose("Patrol Unlock Rule is Fulfilled: {0}", fulfilled ? "True" : "False");
    if (!fulfilled) co_return false;

    PatrolServiceDao row = co_await PatrolTables::GetServiceData();
    // Holds only before the first unlock: the row stored below has a claim time, so later calls
    // skip this block and the event is sent once. IsFirstTime is left true here.
    if (row.IsFirstTime && row.LastClaimTime == 0) {
        SendAnalytics<AnalyticsEventOfflineGainUnlocked>();
        const qint64 now = PackageEpoch::Now();
        // Dating the claim back grants the starting minutes: with 30 of them it lies 1800 seconds
        // ago, and the patrol time reads 1800 at once, if the maximum allows.
        row.LastClaimTime = now - config_.PatrolUnlockRule->StartingTimeInMinutes * 60LL;
        // From now, so that a first conversion at the maximum has its whole allowance.
        row.LastPointConversionTime = now;
        co_await GameDatabase()->InsertData(row);
    }
    co_return true;
}

bool PatrolEarningsService::ShouldNotify() const {
    // A list that is not empty is enough here, while IsPossibleToClaim also wants an amount of at
    // least 1.
    const bool notify = calculator_ && !calculator_->GetAllCurrentRewardQuantities().empty();
    PatrolVerbose(notify ? "Patrol should notify." : "Patrol should not notify.");
    return notify;
}

void PatrolEarningsService::TryToTriggerCloudSave() {
    if (operationsToCloudSave_ <= 0) return;
    // Cleared before the request, so three claims since the last call lead to one upload and a
    // further call without a claim to none.
    operationsToCloudSave_ = 0;
    Get<ICloudSaveService>()->UploadLocalSave(kCloudSaveDelaySeconds);
}

Task<bool> PatrolEarningsService::IsPatrolOnMaximumTime() {
    co_return co_await GetCurrentPatrolTime() >= MaxTimeSeconds();
}

Task<qint64> PatrolEarningsService::GetCurrentPatrolTime() {
    // Capped above but not below: with a maximum of 28800 seconds, 30000 elapsed reads as 28800,
    // while -50 stays -50. The repair of a clock set back relies on that sign.
    co_return std::min(MaxTimeSeconds(), co_await GetElapsedTimeFromLastClaimed());
}

Task<qint64> PatrolEarningsService::GetElapsedTimeFromLastClaimed() {
    co_return PackageEpoch::Now() - (co_await PatrolTables::GetServiceData()).LastClaimTime;
}

Task<qint64> PatrolEarningsService::GetElapsedTimeFromLastConversionTime() {
    co_return PackageEpoch::Now() - (co_await PatrolTables::GetServiceData()).LastPointConversionTime;
}

bool PatrolEarningsService::IsPossibleToClaim() const {
    if (!calculator_) return false;
    return std::ranges::any_of(calculator_->GetAllCurrentRewardQuantities(),
                               [](const RewardEnumAmount& reward) { return reward.Amount >= 1; });
}

Task<> PatrolEarningsService::TryToTreatTimeTravellingNegativeTime() {
    if (co_await GetCurrentPatrolTime() >= 0) co_return;
    LogWarning(LoggerTags::PassiveEarnings, "The clock is behind the last claim: the patrol starts again from now");
    Get<IVaultService>()->WithdrawVaultPoints(1);
    // Both moments move to now. If only the claim time did, the conversion time could still lie in
    // the future and its elapsed time would stay negative.
    co_await SetClaimTime();
    co_await SetPointConversionTime();
    co_await WithdrawCurrentRewardPoints();
}

std::vector<RewardsAnimationCacheData> PatrolEarningsService::DisplayDataOf(
    const std::vector<RewardEnumAmount>& rewards) const {
    std::vector<RewardsAnimationCacheData> data;
    const auto rewardService = Get<IGenericRewardService>();
    for (const RewardEnumAmount& reward : rewards) {
        // Amounts below 1 are left out, so the result can be shorter than the list given, or
        // empty.
        if (reward.Amount >= 1) data.push_back(rewardService->GetAnimationData(reward));
    }
    return data;
}

std::vector<RewardsAnimationCacheData> PatrolEarningsService::GetAvailableRewards() const {
    return calculator_ ? DisplayDataOf(calculator_->GetAllCurrentRewardQuantities())
                       : std::vector<RewardsAnimationCacheData>{};
}

std::vector<RewardsAnimationCacheData> PatrolEarningsService::GetQuickEarningsRewards() const {
    // Worked out from the configured minutes, not from the points gathered, so a standard claim
    // does not empty it.
    return DisplayDataOf(GetAllRewardsQuantitiesByMinutes(config_.QuickEarningsRule.TimeToBeEarnedInMinutes));
}

// Calls made during a claim get the same task, so the points are paid once. A call after it has
// completed makes a new claim.
Task<> PatrolEarningsService::ClaimStandardRewards() {
    PatrolVerbose("Trying to claim Patrol Rewards.");
    // A second tap while the first claim is under way waits for it.
    if (!claiming_ || claiming_->IsCompleted()) claiming_ = ClaimStandard();
    return *claiming_;
}

// The rewards, the new patrol time and the points they cost are saved in one transaction: a kill at any frame leaves
// the claim paid or still to be claimed.
Task<> PatrolEarningsService::ClaimStandard() {
    // Read while the old claim time still stands, for the analytics below. The wait comes before
    // the rewards are listed, so nothing suspends between listing them and handing them over.
    const qint64 patrolTime = co_await GetCurrentPatrolTime();
    // Taken before the withdrawal makes a new list.
    std::vector<RewardEnumAmount> rewards = GetAllCurrentRewardsQuantities();
    const auto alongside = [this, patrolTime] {
        // Whole minutes: 5430 seconds are reported as 90.
        SendAnalytics<AnalyticsEventOfflineGainCollected>(patrolTime / 60,
                                                          AnalyticsEventOfflineGainCollected::kStandardClaim);
        // This is a plain function that cannot wait, so the tasks of both writes are not awaited,
        // and the points go through the immediate form of the withdrawal.
        SetClaimTime();
        SetPointConversionTime();
        if (calculator_) calculator_->WithdrawCurrentRewardPointsNow();
        Get<IQuestServiceWrapper>()->RaiseEvent(QuestObjectiveEnum::PatrolClaim, 1, false);
        ++operationsToCloudSave_;
    };
    PatrolVerbose("Claiming {0} rewards.", static_cast<int>(rewards.size()));
    co_await Get<IGenericRewardService>()->GiveRewardsTogether(std::move(rewards), AnalyticsSourceType::PatrolEarnings,
                                                               alongside);
}

// Each is paid for, so each pays, also while another claim is under way.
Task<> PatrolEarningsService::ClaimQuickRewards(ProductTransactionType claimType, std::function<void()> price) {
    PatrolVerbose("Trying to claim Quick Earnings Rewards.");
    const int minutes = config_.QuickEarningsRule.TimeToBeEarnedInMinutes;
    // Comes from the configured minutes alone. Neither the stored moments nor the gathered points
    // change, so the patrol goes on as it was.
    std::vector<RewardEnumAmount> rewards = GetAllRewardsQuantitiesByMinutes(minutes);
    PatrolVerbose("Claiming {0} rewards.", static_cast<int>(rewards.size()));
    const auto alongside = [this, minutes, claimType, price = std::move(price)] {
        // The default is an empty function, and calling that would throw.
        if (price) price();
        SendAnalytics<AnalyticsEventOfflineGainCollected>(minutes, static_cast<int>(claimType));
        Get<IQuestServiceWrapper>()->RaiseEvent(QuestObjectiveEnum::QuickEarningsClaim, 1, false);
        ++operationsToCloudSave_;
    };
    co_await Get<IGenericRewardService>()->GiveRewardsTogether(std::move(rewards), AnalyticsSourceType::QuickEarnings,
                                                               alongside);
}

Task<> PatrolEarningsService::AddMinutesInPatrolTime(int minutes) {
    const PatrolServiceDao row = co_await PatrolTables::GetServiceData();
    // An earlier claim makes the patrol longer: 30 minutes move it back by 1800 seconds. No points
    // are added and the conversion time stays, and GetCurrentPatrolTime still caps the result.
    co_await PatrolTables::UpdateClaimTime(row.LastClaimTime - minutes * 60LL);
}

void PatrolEarningsService::SetToMaxTime() {
    // Puts the elapsed time exactly at the maximum, which IsPatrolOnMaximumTime counts as reached.
    PatrolTables::UpdateClaimTime(PackageEpoch::Now() - MaxTimeSeconds());
}

Task<bool> PatrolEarningsService::IsPossibleToUseQuickEarning() {
    // Looks only at the limits of the timed rewards; whether the patrol is unlocked is not asked
    // here.
    return Get<ITimedRewardService>()->HasAnyAvailableReward(TimedRewardCategory::Patrol);
}

Task<> PatrolEarningsService::SetClaimTime() {
    return PatrolTables::UpdateClaimTime(PackageEpoch::Now());
}

Task<> PatrolEarningsService::SetPointConversionTime() {
    return PatrolTables::UpdatePointConversionTime(PackageEpoch::Now());
}

Task<> PatrolEarningsService::AddMinutesToRewardPoints(int minutes) {
    co_await calculator_->AddMinutesToRewardPoints(static_cast<float>(minutes));
    // Written once the minutes are in the points, so that the next conversion counts from here.
    co_await SetPointConversionTime();
}

// Like the getters that follow, answers with an empty or zero result until the calculator exists,
// so screens may ask before the start has finished.
std::vector<RewardEnumAmount> PatrolEarningsService::GetAllCurrentRewardsQuantities() {
    return calculator_ ? calculator_->GetAllCurrentRewardQuantities() : std::vector<RewardEnumAmount>{};
}

std::vector<RewardEnumAmount> PatrolEarningsService::GetAllRewardsQuantitiesByMinutes(int minutes) const {
    return calculator_ ? calculator_->GetAllRewardsQuantitiesByMinutes(minutes) : std::vector<RewardEnumAmount>{};
}

PatrolRewardPoints PatrolEarningsService::GetAllCurrentRewardsPoints() const {
    return calculator_ ? calculator_->GetAllCurrentRewardsPoints() : PatrolRewardPoints{};
}

PatrolRewardPoints PatrolEarningsService::GetAllRewardsPointsByMinutes(int minutes) const {
    return calculator_ ? calculator_->GetAllRewardsPointsByMinutes(minutes) : PatrolRewardPoints{};
}

int PatrolEarningsService::GetRewardMeanQuantityByMinutes(float minutes, RewardIdEnum rewardId) const {
    return calculator_ ? calculator_->GetRewardMeanQuantityByMinutes(minutes, rewardId) : 0;
}

int PatrolEarningsService::GetRewardQuantityByMinutes(float minutes, RewardIdEnum rewardId) const {
    return calculator_ ? calculator_->GetRewardQuantityByMinutes(minutes, rewardId) : 0;
}

Task<> PatrolEarningsService::WithdrawCurrentRewardPoints() {
    if (calculator_) co_await calculator_->WithdrawCurrentRewardPoints();
}

Task<> PatrolEarningsService::UpdateRewardRules() {
    // Nothing is lost by returning early: there are no caches to refresh before the calculator is
    // made.
    if (!calculator_) co_return;
    co_await calculator_->UpdateRulesCache();
    co_await calculator_->UpdateRewardsCache();
}

Task<> PatrolEarningsService::UpdateRewardPointsFromVault() {
    if (calculator_) co_await calculator_->OnVaultUpdatePoints();
    // Written after the vault's points are taken in, and also when there is no calculator yet.
    co_await SetPointConversionTime();
}

void PatrolEarningsService::SubscribeToPointsUpdate(Owner owner, std::function<void()> listener) {
    // A listener that comes before the calculator exists is dropped, not kept for later, so
    // subscribe after the start has completed.
    if (calculator_) calculator_->OnPointsUpdate.Subscribe(std::move(owner), std::move(listener));
}

void PatrolEarningsService::UnsubscribeToPointsUpdate(const Owner& owner) {
    if (calculator_) calculator_->OnPointsUpdate.Unsubscribe(owner);
}

// The announcements test at each run's end whether the patrol has unlocked.
[[maybe_unused]] const bool kUnlockTested = FeatureUnlockRegisterer::RegisterUnlockTest(
    FeatureUnlockName::Patrol, [](int) -> IFeatureUnlockService::UnlockTest {
        // The service is looked up when the test runs, because registration happens during static
        // initialisation. The test is not a pure query: its first answer of true stores the row of
        // times and so begins the patrol.
        return [] { return Get<IPatrolEarningsService>()->IsPatrolUnlocked(); };
    });

}  // namespace vellmoor
