#pragma once

#include "economy/rewards/rewards_animation_cache_data.h"
#include "platform/async/task.h"

namespace vellmoor {

// Shows rewards that have been granted, and flies them to the wallets as it closes.
class GenericRewardPopupGraphics {
public:
    // Completes once the popup has been pushed.
    static Task<> Open(std::vector<RewardsAnimationCacheData> cachedRewards, std::function<void()> onClose);
};

}  // namespace vellmoor
