#include "app/pending/stand_ins.h"
#include "idle/i_patrol_earnings_service.h"
#include "idle/i_timed_reward_service.h"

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

}  // namespace vellmoor
