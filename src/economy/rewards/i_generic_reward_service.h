#pragma once

#include "economy/rewards/generic_reward.h"
#include "economy/rewards/reward_ids.h"

namespace vellmoor {

// Grants rewards one after another and, with feedback, shows them in the rewards popup and opens their chests.
// A grant gives the display data of each reward, once that popup has closed.
class IGenericRewardService : public Service {
public:
    using Granted = std::vector<RewardsAnimationCacheData>;

    virtual Task<Granted> GiveRewards(std::vector<RewardEnumAmount> rewardAmounts, AnalyticsSourceType sourceType,
                                      bool showFeedback) = 0;
    virtual Task<Granted> GiveRewards(std::vector<GenericRewardAmount> genericRewardAmounts,
                                      AnalyticsSourceType sourceType, bool showFeedback,
                                      std::function<void()> onPopupClosed = {}, QString sourceNameOverride = {}) = 0;
    // Grants nothing.
    virtual RewardsAnimationCacheData GetAnimationData(RewardEnumAmount rewardEnumAmount) const = 0;
};

}  // namespace vellmoor
