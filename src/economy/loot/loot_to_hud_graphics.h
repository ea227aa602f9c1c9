#pragma once

#include "ui/hud/generic_reward_to_object_graphics.h"

namespace vellmoor {

// Flies what the last run earned to the wallets, back on the campaign screen, and empties the tally.
class LootToHudGraphics : public View {
    Q_OBJECT
    VIEW_REF(GenericRewardToObjectGraphics, rewardToObjectGraphics)

public:
    // Whether there was any loot to fly.
    Task<bool> TryAnimateLootToHud();
};

}  // namespace vellmoor
