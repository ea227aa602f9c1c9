#pragma once

#include <limits>

#include "idle/i_timed_reward_service.h"
#include "idle/timed_rewards_config.h"

namespace vellmoor {

// The claims counted in a reward's open interval.
struct TimedRewardDAO {
    QString RewardKey;
    int AlreadyClaimedAmount = 0;
    // When the interval opened, with its first claim; 0 while none is open.
    qint64 OpenedEpochTime = 0;
    RECORD(TimedRewardDAO, RewardKey, AlreadyClaimedAmount, OpenedEpochTime)
    PRIMARY_KEY(RewardKey)
    STORED_VALUES(VALUES_OF(AlreadyClaimedAmount, 0, std::numeric_limits<int>::max()), MOMENT_VALUES(OpenedEpochTime))
};

struct TimedRewardSystemDao {
    static constexpr int CurrentId = 0;

    int Id = CurrentId;
    // The server's time at the last sync; 0 before the first.
    qint64 LastServerSyncEpochTime = 0;
    RECORD(TimedRewardSystemDao, Id, LastServerSyncEpochTime)
    PRIMARY_KEY(Id)
    STORED_VALUES(MOMENT_VALUES(LastServerSyncEpochTime))
};

// The key of a reward's row. None has none.
QString GetSaveString(TimedReward reward);
// The rewarded ad that pays for a store reward.
QString GetAdPlacement(TimedReward reward);

class TimedRewardService : public ITimedRewardService {
public:
    // Asks for the server's time without waiting for it.
    static Task<Ref<TimedRewardService>> Create();

    Task<> UpdateServerSyncTime() override;
    Task<TimedRewardEnvironmentState> CheckEnvironment(TimedReward reward) override;
    Task<bool> CanShow(TimedReward) override { return Task<bool>::Completed(true); }
    Task<TimedRewardAvailability> GetAvailability(TimedReward reward) override;
    Task<> SaveClaimedNow(TimedReward reward) override;
    Task<std::function<void()>> ReadyClaim(TimedReward reward) override;
    Task<bool> HasAnyAvailableReward(TimedRewardCategory category) override;
    void StartCooldown(TimedReward reward) override;
    void FlushCooldown() override { cooldownStarts_.clear(); }
    void ToggleBlockTimeServerSync() override;
    bool IsTimeServerSyncBlocked() const override { return blockTimeServerSync_; }

private:
    Task<TimedRewardDAO> GetTimedRewardData(TimedReward reward);
    // True also for a reward that has no interval open.
    bool HasIntervalRunOut(TimedReward reward, const TimedRewardDAO& row) const;
    Task<bool> HasTravelledInTime();
    bool IsInCooldown(TimedReward reward) const;

    Ref<TimedRewardsConfig> config_;
    // The latest row of each reward that has been read or counted; what is written is copied from here.
    std::map<TimedReward, TimedRewardDAO> rows_;
    std::map<TimedReward, qint64> cooldownStarts_;
    bool blockTimeServerSync_ = false;
};

}  // namespace vellmoor
