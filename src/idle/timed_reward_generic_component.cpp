#include "idle/timed_reward_generic_component.h"

#include "core/game_services.h"
#include "idle/i_timed_reward_service.h"

namespace vellmoor {

REGISTER_QML_TYPES(TimedRewardGenericComponent);

void TimedRewardGenericComponent::Setup(const QString& labelText, const QString& remainingClaimsFormat,
                                        std::function<void()> onNoChargesLeft) {
    Get<ITimedRewardService>()->ShowClaims(*this, labelText, remainingClaimsFormat, std::move(onNoChargesLeft));
}

Task<> TimedRewardGenericComponent::SetClaim() {
    return Get<ITimedRewardService>()->SaveClaimedNow(*this);
}

}  // namespace vellmoor
