#pragma once

#include "core/constants/character.h"
#include "platform/async/task.h"

namespace vellmoor {

// Decides when a struggle bundle may be offered: after enough defeats in the hero's last unlocked world, and only
// once a cooldown has passed since the farthest struggle offer ended. Times are on the game clock.
class IStruggleBundleUnlockService : public Service {
public:
    // The moment, in seconds since 1970 UTC on the game clock, at which the latest offer ends or ended.
    virtual Task<> SetFarthestBundleExpiration(Character hero, qint64 nextBundleExpirationEpochTime) = 0;
    // Counts a defeat in the hero's last unlocked world, unless the cooldown is still running.
    virtual Task<> TryIncreaseLastWorldDefeatCount(Character hero) = 0;
    virtual Task<> ResetWorldDefeatCount(Character hero) = 0;
    virtual Task<bool> CanUnlockAnyStruggleBundle(Character hero) = 0;
};

}  // namespace vellmoor
