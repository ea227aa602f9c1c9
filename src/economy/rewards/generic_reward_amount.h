#pragma once

#include "platform/assets/asset.h"

namespace vellmoor {

// What a reward does is in generic_reward.h; a feature that only hands rewards to the reward service names them.
struct GenericReward;

struct GenericRewardAmount {
    Ref<vellmoor::GenericReward> GenericReward;
    int Amount = 0;
    RECORD(GenericRewardAmount, GenericReward, Amount)
};

}  // namespace vellmoor
