#pragma once

#include "idle/i_patrol_earnings_service.h"
#include "platform/async/event.h"

namespace vellmoor {

// Turns patrol minutes into points and points into rewards. Every reward of the configuration keeps, for each of its
// earning rules that the heroes' progress has unlocked, a running total of points in a row of its own; ten minutes add
// a rule's `PointsByThreshold`, and each whole point pays the rule's `QuantityByFullPoint`. Lists follow the order of
// the configuration.
class PatrolRewardPointsCalculator : public Shared {
public:
    // The service answers for the patrol's times.
    static Task<Ref<PatrolRewardPointsCalculator>> Create(PatrolEarningsRemoteConfig config, bool shouldStartVaults,
                                                          std::weak_ptr<IPatrolEarningsService> service);

    // Connects to the vault, and grants the starting minutes the first time ever.
    Task<> StartVaults();
    Task<> UpdateRewardsCache();
    Task<> UpdateRulesCache();
    // Moves the vault's minutes into the points; once the patrol is full, only what its allowance leaves.
    Task<> OnVaultUpdatePoints();
    Task<> AddMinutesToRewardPoints(float minutes);
    // Takes away the whole points, and keeps the fractions for the next claim.
    Task<> WithdrawCurrentRewardPoints();
    // Writes in the frame in which it is called.
    void WithdrawCurrentRewardPointsNow();

    // What the minutes would pay from no points, rounded down rule by rule.
    int GetRewardQuantityByMinutes(float minutes, RewardIdEnum rewardId) const;
    // The same, rounded down once over the rules.
    int GetRewardMeanQuantityByMinutes(float minutes, RewardIdEnum rewardId) const;
    PatrolRewardPoints GetAllCurrentRewardsPoints() const;
    // What a claim would pay now; rewards of less than 1 are left out.
    const std::vector<RewardEnumAmount>& GetAllCurrentRewardQuantities();
    PatrolRewardPoints GetAllRewardsPointsByMinutes(int minutes) const;
    // Rewards that the minutes would not pay are left out.
    std::vector<RewardEnumAmount> GetAllRewardsQuantitiesByMinutes(int minutes) const;

    Event<> OnPointsUpdate;

    // The progress of every unlocked hero, as the earning rules count it.
    static Task<int> GetCharactersWorldCompletedPoints(PatrolEarningsRemoteConfig config);
    // Whole points of a total, in single precision.
    static int GetRewardMultiplierByPoints(double points);
    // What the minutes add to a rule.
    static double GetRewardPointsByMinutes(float minutes, const EarningRule& rule);

private:
    using RulesByReward = std::vector<std::pair<RewardIdEnum, std::vector<EarningRule>>>;
    using RowsByReward = std::vector<std::pair<RewardIdEnum, std::vector<PatrolRewardDao>>>;

    Task<> Init(PatrolEarningsRemoteConfig config, bool shouldStartVaults);
    Task<std::vector<EarningRule>> GetEarningRulesByWorldPoints(PassiveEarningsConfig reward) const;
    const std::vector<EarningRule>* RulesOf(RewardIdEnum rewardId) const;
    const EarningRule* RuleOf(RewardIdEnum rewardId, int ruleId) const;
    void UpdateVaultPoints();
    void UpdateRewardQuantities();
    void SavePointsAndTell();

    PatrolEarningsRemoteConfig config_;
    std::weak_ptr<IPatrolEarningsService> service_;
    RulesByReward rules_;
    RowsByReward rows_;
    std::optional<std::vector<RewardEnumAmount>> quantities_;
};

}  // namespace vellmoor
