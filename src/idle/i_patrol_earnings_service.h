#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// What the heroes earn while the player is away.
class IPatrolEarningsService : public Service {
public:
    virtual Task<bool> IsPatrolUnlocked() = 0;
    virtual Task<> TryToStartEarnings() = 0;
    virtual Task<> UpdateRewardRules() = 0;
};

}  // namespace vellmoor
