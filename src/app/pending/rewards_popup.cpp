/*
 * Shows no rewards: Open drops them and runs the close callback, if set, before returning.
 */
#include "economy/rewards/generic_reward_popup_graphics.h"

namespace vellmoor {

Task<> GenericRewardPopupGraphics::Open(std::vector<RewardsAnimationCacheData>, std::function<void()> onClose) {
    if (onClose) onClose();
    return {};
}

}  // namespace vellmoor
