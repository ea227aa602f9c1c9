#pragma once

#include "core/constants/character.h"
#include "platform/async/task.h"

namespace vellmoor {

// Counts defeats in a hero's last world, after enough of which a bundle is offered.
class IStruggleBundleUnlockService : public Service {
public:
    virtual Task<> TryIncreaseLastWorldDefeatCount(Character hero) = 0;
    virtual Task<> ResetWorldDefeatCount(Character hero) = 0;
};

}  // namespace vellmoor
