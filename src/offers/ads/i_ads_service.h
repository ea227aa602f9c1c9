#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Rewarded and interstitial ads.
class IAdsService : public Service {
public:
    // Whether a rewarded ad can be shown now.
    virtual Task<bool> HasRewardedVideo() = 0;
};

}  // namespace vellmoor
