/*
 * Provides a timed reward service with nothing to give. It reports no available reward through a
 * default-made task, and ShowClaims runs the no-charges callback before it returns, if the caller
 * gave one.
 */
#include "app/pending/stand_ins.h"
#include "idle/i_timed_reward_service.h"

namespace vellmoor {

template <>
Ref<ITimedRewardService> StandInFor() {
    struct Idle : ITimedRewardService {
        Task<bool> HasAnyAvailableReward(TimedRewardCategory) override { return {}; }
        // No claim is ever left.
        void ShowClaims(TimedRewardGenericComponent&, const QString&, const QString&,
                        std::function<void()> onNoChargesLeft) override {
            if (onNoChargesLeft) onNoChargesLeft();
        }
        Task<> SaveClaimedNow(TimedRewardGenericComponent&) override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
