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
    // Pays as a grant with feedback does, but in the frame in which the rewards have been read, in one transaction with
    // whatever `alongside` writes then: a kill keeps both or neither. Currencies, keys, energy and tokens only.
    virtual Task<Granted> GiveRewardsTogether(std::vector<RewardEnumAmount> rewardAmounts,
                                              AnalyticsSourceType sourceType, std::function<void()> alongside) = 0;
    // Fills a `RewardGrid` of another feature's view with rewards still to be claimed.
    virtual void ShowInGrid(QQuickItem* grid, const Granted& rewards) const = 0;
    // Pays every reward before it returns, so that the grant can be written together with what earned it, and gives
    // what the rewards popup shows. Whether there are several heroes is what a grant would otherwise wait for, and is
    // read beforehand with HasSeveralHeroes(). Shows nothing; a chest cannot be given so.
    virtual Granted GiveRewardsAtOnce(const std::vector<GenericRewardAmount>& genericRewardAmounts,
                                      AnalyticsSourceType sourceType, bool hasSeveralHeroes) = 0;
    // Grants nothing.
    virtual RewardsAnimationCacheData GetAnimationData(RewardEnumAmount rewardEnumAmount) const = 0;
};

}  // namespace vellmoor
