#pragma once

#include "idle/i_timed_reward_service.h"
#include "platform/assets/asset.h"

namespace vellmoor {

struct TimedRewardsConfigEntry {
    vellmoor::TimedReward TimedReward = vellmoor::TimedReward::None;
    vellmoor::TimedRewardCategory TimedRewardCategory = vellmoor::TimedRewardCategory::None;
    int MaxClaimsPerInterval = 1;
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    RECORD(TimedRewardsConfigEntry, TimedReward, TimedRewardCategory, MaxClaimsPerInterval, Days, Hours, Minutes)

    qint64 IntervalSeconds() const;
};

// The timed rewards as they ship. Remote configuration may replace an entry's claims and interval, never its category.
struct TimedRewardsConfig : Asset {
    // Claims further apart than this, by the device clock, from the last server time count as a moved clock.
    float timeTravelThresholdInHours = 1;
    // After the last claim of an interval.
    int cooldownInMinutes = 5;
    std::vector<TimedRewardsConfigEntry> entries;
    RECORD(TimedRewardsConfig, timeTravelThresholdInHours, cooldownInMinutes, entries)

    static Task<Ref<TimedRewardsConfig>> LoadAsset();

    // Without an entry: one claim in ten weeks.
    qint64 GetEpochTimeClaimInterval(TimedReward reward) const;
    std::optional<TimedRewardsConfigEntry> GetRewardEntry(TimedReward reward) const;
    int GetMaxClaimsPerIntervalAmount(TimedReward reward) const;
    // In the order of the asset.
    const std::vector<TimedReward>& GetAllEntryRewardsByCategory(TimedRewardCategory category) const;
    // The rewards that have an entry, here or in remote configuration, in the order of their values.
    std::vector<TimedReward> ConfiguredRewards() const;

private:
    mutable std::map<vellmoor::TimedRewardCategory, std::vector<vellmoor::TimedReward>> rewardsByCategory_;
};

struct TimedRewardsRemoteConfigEntry {
    QString TimedReward;
    QString TimedRewardCategory;
    int MaxClaimsPerInterval = 1;
    // "0d0h0m".
    QString IntervalDuration;
    RECORD(TimedRewardsRemoteConfigEntry, TimedReward, TimedRewardCategory, MaxClaimsPerInterval, IntervalDuration)
};

struct TimedRewardsRemoteConfig {
    static constexpr auto kRemoteKey = "TimedRewards";

    std::vector<TimedRewardsRemoteConfigEntry> TimedRewardsRemoteData;
    RECORD(TimedRewardsRemoteConfig, TimedRewardsRemoteData)
};

}  // namespace vellmoor
