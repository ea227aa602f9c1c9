#pragma once

#include "platform/async/task.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(TimedRewardCategory, None = -1, Store, Patrol);

// Rewards that can be claimed a limited number of times in an interval.
class ITimedRewardService : public Service {
public:
    virtual Task<bool> HasAnyAvailableReward(TimedRewardCategory category) = 0;
};

}  // namespace vellmoor
