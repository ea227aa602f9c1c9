#pragma once

#include "support/game_harness.h"

namespace vellmoor {

// Boots the game and gives the swordsman's save `count` items drawn from the whole catalogue, in the three lowest
// tiers and at levels 1 to 9, as a long-time collector has them, with the best of each slot worn. Steps until all
// are written.
void FillInventory(GameHarness& game, int count, quint32 seed);

}  // namespace vellmoor
