#pragma once

#include "economy/rewards/generic_reward_amount.h"
#include "economy/rewards/reward_ids.h"
#include "economy/rewards/rewards_animation_cache_data.h"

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
    // Pays as a grant with feedback does, but without waiting between the writes: what the rewards and a random token
    // need is read first, then everything is paid in one frame and one transaction with whatever `alongside` writes
    // before and `given` writes after, with what was given, so that a kill keeps all or none. Currencies, keys, energy
    // and tokens only; a chest throws. Without feedback it completes once paid and leaves the wallets alone, for a
    // feature that shows its grant itself.
    virtual Task<Granted> GiveRewardsTogether(std::vector<GenericRewardAmount> genericRewardAmounts,
                                              AnalyticsSourceType sourceType, std::function<void()> alongside,
                                              QString sourceNameOverride = {}, bool showFeedback = true,
                                              std::function<void(const Granted&)> given = {}) = 0;
    // The same for rewards named by their identifiers.
    virtual Task<Granted> GiveRewardsTogether(std::vector<RewardEnumAmount> rewardAmounts,
                                              AnalyticsSourceType sourceType, std::function<void()> alongside,
                                              bool showFeedback = true) = 0;
    // Fills a `RewardGrid` of another feature's view with rewards still to be claimed.
    virtual void ShowInGrid(QQuickItem* grid, const Granted& rewards) const = 0;
    // Grants nothing.
    virtual RewardsAnimationCacheData GetAnimationData(RewardEnumAmount rewardEnumAmount) const = 0;
};

}  // namespace vellmoor
