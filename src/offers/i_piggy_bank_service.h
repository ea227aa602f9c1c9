#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Gathers hard currency from won battles, to be bought as a whole.
class IPiggyBankService : public Service {
public:
    virtual bool IsPiggyBankUnlocked(int reachedWorld) const = 0;
    virtual Task<> AddPiggyPointsBasedOnCurrentlyActiveBankLevel() = 0;
    virtual Task<int> GetAccumulatedPiggyPoints() = 0;
    virtual Task<> ResetAccumulatedRunPiggyPoints() = 0;
    // True once the popup has been shown and closed.
    virtual Task<bool> TryShowUnlockPopupIfNotSeenYet(int reachedWorld) = 0;
};

}  // namespace vellmoor
