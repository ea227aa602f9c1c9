#include "app/pending/stand_ins.h"
#include "idle/i_patrol_earnings_service.h"
#include "idle/i_timed_reward_service.h"
#include "idle/timed_reward_generic_component.h"

namespace vellmoor {

template <>
Ref<IPatrolEarningsService> StandInFor() {
    struct Idle : IPatrolEarningsService {
        Task<bool> IsPatrolUnlocked() override { return {}; }
        Task<> TryToStartEarnings() override { return {}; }
        Task<> UpdateRewardRules() override { return {}; }
    };
    return std::make_shared<Idle>();
}

template <>
Ref<ITimedRewardService> StandInFor() {
    struct Idle : ITimedRewardService {
        Task<bool> HasAnyAvailableReward(TimedRewardCategory) override { return {}; }
    };
    return std::make_shared<Idle>();
}

// No claim is ever left.
void TimedRewardGenericComponent::Setup(const QString&, const QString&, std::function<void()> onNoChargesLeft) {
    if (onNoChargesLeft) onNoChargesLeft();
}

Task<> TimedRewardGenericComponent::SetClaim() {
    return {};
}

REGISTER_QML_TYPES(TimedRewardGenericComponent);

}  // namespace vellmoor
