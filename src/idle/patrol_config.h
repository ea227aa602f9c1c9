#pragma once

#include <optional>

#include "core/constants/unlock_rule.h"
#include "economy/rewards/reward_ids.h"
#include "storage/sql_queries.h"

// The patrol's tuning, as remote configuration holds it, and the two tables that remember its progress.
namespace vellmoor {

struct TimeRule {
    // The patrol time stops growing here.
    qint64 OfflineMaxTimeInMinutes = 0;
    RECORD(TimeRule, OfflineMaxTimeInMinutes)
};

struct PatrolUnlockRule {
    vellmoor::UnlockRule UnlockRule;
    // Granted once, when the patrol first unlocks.
    int StartingTimeInMinutes = 0;
    RECORD(PatrolUnlockRule, UnlockRule, StartingTimeInMinutes)
};

struct QuickEarningsRule {
    int HardCurrencyCost = 0;
    int TimeToBeEarnedInMinutes = 0;
    RECORD(QuickEarningsRule, HardCurrencyCost, TimeToBeEarnedInMinutes)
};

struct EarningRule {
    // Unique among the rules of one reward.
    int RuleId = 0;
    // The world points from which the rule counts.
    int WorldPoints = 0;
    // Gained per ten minutes of patrol.
    double PointsByThreshold = 0;
    // Units of the reward for each whole point.
    int QuantityByFullPoint = 0;
    RECORD(EarningRule, RuleId, WorldPoints, PointsByThreshold, QuantityByFullPoint)

    // Two rules as one, under no id of either.
    friend EarningRule operator+(const EarningRule& a, const EarningRule& b) {
        return {0, a.WorldPoints + b.WorldPoints, a.PointsByThreshold + b.PointsByThreshold,
                a.QuantityByFullPoint + b.QuantityByFullPoint};
    }
};

struct PassiveEarningsConfig {
    RewardIdEnum RewardId = RewardIdEnum::None;
    std::vector<EarningRule> EarningRules;
    RECORD(PassiveEarningsConfig, RewardId, EarningRules)
};

struct PatrolWorldPoints {
    // Counted from 0.
    int WorldIndex = 0;
    // What having gone past the world is worth.
    int WorldPoints = 0;
    RECORD(PatrolWorldPoints, WorldIndex, WorldPoints)
};

struct PatrolEarningsRemoteConfig {
    static constexpr auto kRemoteKey = "PatrolEarnings";

    vellmoor::TimeRule TimeRule;
    // Without it the patrol stays locked.
    std::optional<vellmoor::PatrolUnlockRule> PatrolUnlockRule;
    vellmoor::QuickEarningsRule QuickEarningsRule;
    std::vector<PassiveEarningsConfig> PatrolEarningsRemoteConfigs;
    std::vector<vellmoor::PatrolWorldPoints> PatrolWorldPoints;
    RECORD(PatrolEarningsRemoteConfig, TimeRule, PatrolUnlockRule, QuickEarningsRule, PatrolEarningsRemoteConfigs,
           PatrolWorldPoints)
};

// The one row of the patrol's times, in seconds of the game clock.
struct PatrolServiceDao {
    int Id = 0;
    // Until the first start of the patrol has granted its starting minutes.
    bool IsFirstTime = true;
    // The patrol time counts from here.
    qint64 LastClaimTime = 0;
    // When minutes were last turned into points.
    qint64 LastPointConversionTime = 0;
    RECORD(PatrolServiceDao, Id, IsFirstTime, LastClaimTime, LastPointConversionTime)
    PRIMARY_KEY(Id)
    STORED_VALUES(MOMENT_VALUES(LastClaimTime), MOMENT_VALUES(LastPointConversionTime))
};

// The points of one reward by one earning rule, not yet claimed. One row for each pair that has ever counted.
struct PatrolRewardDao : IncrementedIdDao {
    int RuleId = 0;
    RewardIdEnum RewardId = RewardIdEnum::None;
    double Points = 0;
    DERIVED_RECORD(PatrolRewardDao, IncrementedIdDao, RuleId, RewardId, Points)
};

}  // namespace vellmoor
