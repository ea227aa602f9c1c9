#pragma once

#include "platform/async/task.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(TimedReward, None = -1, UncommonChest, RareChest, Gold, QuickEarningAd, QuickEarningHc);
NAMED_ENUM(TimedRewardCategory, None = -1, Store, Patrol);
NAMED_ENUM(TimedRewardEnvironmentState, Valid, NoInternet, TimeTravel, InCooldown);

struct TimedRewardAvailability {
    bool CanClaim = false;
    // Below 0 when more were claimed than the interval now allows.
    int AvailableClaims = 0;
    // Negative once the interval has run out.
    qint64 EpochTimeToNextClaim = 0;
};

// Rewards that may be claimed a limited number of times in an interval of real time. It grants nothing: callers ask
// before they grant a claim and tell it after.
class ITimedRewardService : public Service {
public:
    // Notes the server's time when it can be had; it never holds up the caller for long.
    virtual Task<> UpdateServerSyncTime() = 0;
    virtual Task<TimedRewardEnvironmentState> CheckEnvironment(TimedReward reward) = 0;
    virtual Task<bool> CanShow(TimedReward reward) = 0;
    // Writes nothing: an interval that has run out reads as a fresh one, whose count the next claim starts over.
    virtual Task<TimedRewardAvailability> GetAvailability(TimedReward reward) = 0;
    // Counts one claim now; the first opens the interval.
    virtual Task<> SaveClaimedNow(TimedReward reward) = 0;
    // Reads what a claim needs and gives what counts it: that writes in the frame in which it is called, so that the
    // claim can be saved in one transaction with what it pays. Counted twice, it is one claim.
    virtual Task<std::function<void()>> ReadyClaim(TimedReward reward) = 0;
    virtual Task<bool> HasAnyAvailableReward(TimedRewardCategory category) = 0;
    virtual void StartCooldown(TimedReward reward) = 0;
    virtual void FlushCooldown() = 0;
    // For testers: a blocked sync always fails.
    virtual void ToggleBlockTimeServerSync() = 0;
    virtual bool IsTimeServerSyncBlocked() const = 0;
};

}  // namespace vellmoor
