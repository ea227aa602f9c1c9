/*
 * Supplies a reward service without a popup. Of its two ways to give rewards, only the one taking
 * reward objects hands anything out.
 */
#include "app/pending/stand_ins.h"
#include "economy/rewards/i_generic_reward_service.h"

namespace vellmoor {

// Shows nothing, but grants reward assets, so that what a battle has earned is not lost.
template <>
Ref<IGenericRewardService> StandInFor() {
    struct Silent : IGenericRewardService {
        // Rewards named by enum are not granted here, and the result is a default-made task.
        Task<Granted> GiveRewards(std::vector<RewardEnumAmount>, AnalyticsSourceType, bool) override { return {}; }

        Task<Granted> GiveRewards(std::vector<GenericRewardAmount> rewards, AnalyticsSourceType source, bool,
                                  std::function<void()> onPopupClosed, QString sourceName) override {
            Granted granted;
            // Grants run one after another, so the results keep the order of the rewards. If one
            // throws, the later rewards are not granted and the callback is not called.
            for (const auto& [reward, amount] : rewards) {
                granted.push_back(co_await reward->GiveAndGetAnimationCacheData(amount, source, sourceName));
            }
            // No popup exists to close, so its callback runs once all grants are done.
            if (onPopupClosed) onPopupClosed();
            co_return granted;
        }

        RewardsAnimationCacheData GetAnimationData(RewardEnumAmount) const override { return {}; }
    };
    return std::make_shared<Silent>();
}

}  // namespace vellmoor
