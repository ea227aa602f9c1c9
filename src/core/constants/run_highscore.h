#pragma once

#include <algorithm>

#include "core/constants/unlock_rule.h"

namespace vellmoor {

// A hero's best progress in the campaign.
struct RunHighscore {
    int ReachedWorld = 0;
    // The highest world whose unlock the player has seen.
    int ViewedWorld = 0;
    // The furthest stage's index + 1; -1 while the unlock of ReachedWorld waits to be shown.
    int ReachedStage = 0;
    // A combat index, derived on reading and never stored.
    int ReachedBattle = 0;

    int LastWonStage() const { return std::max(ReachedStage - 1, 0); }
    int LastWonBattle() const { return std::max(ReachedBattle - 1, 0); }
    UnlockRule CreateUnlockRule() const;

    bool operator==(const RunHighscore&) const = default;
};

}  // namespace vellmoor
