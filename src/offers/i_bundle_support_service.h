#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// What the offer bundles need to know of the player's progress.
class IBundleSupportService : public Service {
public:
    virtual Task<> UpdateUnlockPersistenceCache() = 0;
};

}  // namespace vellmoor
