#pragma once

#include "platform/async/task.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

class TimedRewardGenericComponent;

NAMED_ENUM(TimedRewardCategory, None = -1, Store, Patrol);

// Rewards that can be claimed a limited number of times in an interval.
class ITimedRewardService : public Service {
public:
    virtual Task<bool> HasAnyAvailableReward(TimedRewardCategory category) = 0;
    // Shows the component's claims left, or the time to the next, and runs `onNoChargesLeft` when none is left.
    virtual void ShowClaims(TimedRewardGenericComponent& component, const QString& labelText,
                            const QString& remainingClaimsFormat, std::function<void()> onNoChargesLeft) = 0;
    virtual Task<> SaveClaimedNow(TimedRewardGenericComponent& component) = 0;
};

}  // namespace vellmoor
