/*
 * Declares the service that callers ask for the patrol's times, rewards and claims. It owns the
 * configuration and a PatrolRewardPointsCalculator. The calculator does the arithmetic on points,
 * and calls back into the service for the time since the last claim and the last conversion, and
 * to record a new conversion.
 */
#pragma once

#include "idle/i_patrol_earnings_service.h"

namespace vellmoor {

// A declaration is enough here, because the header holds the calculator only through a Ref.
class PatrolRewardPointsCalculator;

class PatrolEarningsService : public IPatrolEarningsService {
public:
    // With the patrol's remote configuration.
    static Task<Ref<PatrolEarningsService>> Create();
    static Task<Ref<PatrolEarningsService>> Create(vellmoor::PatrolEarningsRemoteConfig config);
    // What its schema cannot tell of a configuration: a world, reward or rule given twice, and a reward that cannot be
    // granted. Empty when there is none.
    static QString FaultOf(const vellmoor::PatrolEarningsRemoteConfig& config);

    // The method bears the name of its return type, so inside this class the bare name finds the
    // method. That is why the type is written with vellmoor:: here and on config_.
    const vellmoor::PatrolEarningsRemoteConfig& PatrolEarningsRemoteConfig() const override { return config_; }
    Task<> TryToStartEarnings() override;
    Task<> TryToTreatTimeTravellingNegativeTime() override;
    Task<bool> IsPatrolUnlocked() override;
    bool ShouldNotify() const override;
    void TryToTriggerCloudSave() override;

    Task<bool> IsPatrolOnMaximumTime() override;
    Task<qint64> GetCurrentPatrolTime() override;
    // In seconds: the calculator divides by 60 before it compares the result with
    // OfflineMaxTimeInMinutes.
    Task<qint64> GetElapsedTimeFromLastClaimed() override;
    bool IsPossibleToClaim() const override;
    Task<qint64> GetElapsedTimeFromLastConversionTime() override;
    std::vector<RewardsAnimationCacheData> GetAvailableRewards() const override;
    Task<> ClaimStandardRewards() override;
    Task<> AddMinutesInPatrolTime(int minutes) override;
    void SetToMaxTime() override;

    Task<bool> IsPossibleToUseQuickEarning() override;
    std::vector<RewardsAnimationCacheData> GetQuickEarningsRewards() const override;
    Task<> ClaimQuickRewards(ProductTransactionType claimType, std::function<void()> price) override;

    // Awaited by the calculator after it has read the elapsed times and before it adds points,
    // since its allowance is measured from the previous conversion.
    Task<> SetPointConversionTime() override;
    Task<> AddMinutesToRewardPoints(int minutes) override;
    std::vector<RewardEnumAmount> GetAllCurrentRewardsQuantities() override;
    std::vector<RewardEnumAmount> GetAllRewardsQuantitiesByMinutes(int minutes) const override;
    PatrolRewardPoints GetAllCurrentRewardsPoints() const override;
    PatrolRewardPoints GetAllRewardsPointsByMinutes(int minutes) const override;
    int GetRewardMeanQuantityByMinutes(float minutes, RewardIdEnum rewardId) const override;
    int GetRewardQuantityByMinutes(float minutes, RewardIdEnum rewardId) const override;
    Task<> WithdrawCurrentRewardPoints() override;
    Task<> UpdateRewardRules() override;
    Task<> UpdateRewardPointsFromVault() override;

    void SubscribeToPointsUpdate(Owner owner, std::function<void()> listener) override;
    void UnsubscribeToPointsUpdate(const Owner& owner) override;

private:
    Task<> Init();
    Task<> StartEarnings();
    Task<> ClaimStandard();
    Task<> SetClaimTime();
    // The rule is given in minutes, the elapsed times in seconds: 480 becomes 28800.
    qint64 MaxTimeSeconds() const { return config_.TimeRule.OfflineMaxTimeInMinutes * 60; }
    std::vector<RewardsAnimationCacheData> DisplayDataOf(const std::vector<RewardEnumAmount>& rewards) const;

    vellmoor::PatrolEarningsRemoteConfig config_;
    // Ownership runs one way: the calculator keeps a weak pointer to its service, so the two do
    // not keep each other alive.
    Ref<PatrolRewardPointsCalculator> calculator_;
    int operationsToCloudSave_ = 0;
    bool areVaultsRunning_ = false;
    // A second call while one is under way waits for it rather than doing it again.
    std::optional<Task<>> starting_;
    std::optional<Task<>> claiming_;
};

}  // namespace vellmoor
