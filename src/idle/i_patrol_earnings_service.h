#pragma once

#include "economy/rewards/rewards_animation_cache_data.h"
#include "idle/patrol_config.h"
#include "platform/async/task.h"

namespace vellmoor {

enum class ProductTransactionType : int;

// Points of each reward by earning rule.
using PatrolRewardPoints = std::map<RewardIdEnum, std::map<int, double>>;

// What the heroes earn on patrol while the player is away or busy. Times are whole seconds of the game clock.
class IPatrolEarningsService : public Service {
public:
    virtual const vellmoor::PatrolEarningsRemoteConfig& PatrolEarningsRemoteConfig() const = 0;

    // Starts gathering once the patrol is unlocked; at most once for each launch, however often it is asked.
    virtual Task<> TryToStartEarnings() = 0;
    // A clock set back behind the last claim starts the patrol afresh from now, and what it held is lost.
    virtual Task<> TryToTreatTimeTravellingNegativeTime() = 0;
    // For the selected hero. The first answer of true begins the patrol.
    virtual Task<bool> IsPatrolUnlocked() = 0;
    // Whether anything could be claimed.
    virtual bool ShouldNotify() const = 0;
    // Asks for one upload of the save if anything was claimed since the last one.
    virtual void TryToTriggerCloudSave() = 0;

    virtual Task<bool> IsPatrolOnMaximumTime() = 0;
    // Up to the maximum; negative while the last claim lies in the future.
    virtual Task<qint64> GetCurrentPatrolTime() = 0;
    virtual Task<qint64> GetElapsedTimeFromLastClaimed() = 0;
    virtual bool IsPossibleToClaim() const = 0;
    virtual Task<qint64> GetElapsedTimeFromLastConversionTime() = 0;
    virtual std::vector<RewardsAnimationCacheData> GetAvailableRewards() const = 0;
    // Pays the whole points and starts the patrol time again from now, in one transaction.
    virtual Task<> ClaimStandardRewards() = 0;
    virtual Task<> AddMinutesInPatrolTime(int minutes) = 0;
    virtual void SetToMaxTime() = 0;

    virtual Task<bool> IsPossibleToUseQuickEarning() = 0;
    virtual std::vector<RewardsAnimationCacheData> GetQuickEarningsRewards() const = 0;
    // Pays what the quick-earning minutes are worth; the limit is the caller's. `price` writes what the earning costs
    // (the coins, or the count of a free claim), in one transaction with what it pays.
    virtual Task<> ClaimQuickRewards(ProductTransactionType claimType, std::function<void()> price = {}) = 0;

    virtual Task<> SetPointConversionTime() = 0;
    virtual Task<> AddMinutesToRewardPoints(int minutes) = 0;
    virtual std::vector<RewardEnumAmount> GetAllCurrentRewardsQuantities() = 0;
    virtual std::vector<RewardEnumAmount> GetAllRewardsQuantitiesByMinutes(int minutes) const = 0;
    virtual PatrolRewardPoints GetAllCurrentRewardsPoints() const = 0;
    virtual PatrolRewardPoints GetAllRewardsPointsByMinutes(int minutes) const = 0;
    virtual int GetRewardMeanQuantityByMinutes(float minutes, RewardIdEnum rewardId) const = 0;
    virtual int GetRewardQuantityByMinutes(float minutes, RewardIdEnum rewardId) const = 0;
    virtual Task<> WithdrawCurrentRewardPoints() = 0;
    // After progress: rules that it unlocks count from now on.
    virtual Task<> UpdateRewardRules() = 0;
    virtual Task<> UpdateRewardPointsFromVault() = 0;

    // Raised after every change of the points.
    virtual void SubscribeToPointsUpdate(Owner owner, std::function<void()> listener) = 0;
    virtual void UnsubscribeToPointsUpdate(const Owner& owner) = 0;
};

}  // namespace vellmoor
