/*
 * Shows none of the three run popups: each Open ignores its arguments and returns a default-made
 * task at once.
 */
#include "run/popups/end_run_rewards_screen_graphics.h"
#include "run/popups/popup_last_breath_graphics.h"
#include "run/popups/popup_win_reward_graphics.h"

namespace vellmoor {

Task<> PopupWinRewardGraphics::Open(Ref<EncounterConfig>, int) {
    return {};
}

Task<> PopupLastBreathGraphics::Open(bool) {
    return {};
}

Task<> EndRunRewardsScreenGraphics::Open(bool, bool) {
    return {};
}

}  // namespace vellmoor
