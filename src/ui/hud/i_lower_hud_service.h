#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// The menu bar of the current screen. Most screens have none: fetch it with GameServices::GetService and test for null.
class ILowerHudService {
public:
    virtual ~ILowerHudService() = default;

    // Works all the badges out anew.
    virtual void UpdateLowerHud(bool skipIfAlreadyOn) = 0;
    // May show that badge, but never hides it.
    virtual Task<> UpdateInventoryNotification(bool skipIfAlreadyOn) = 0;
    virtual void LockLowerHud() = 0;
    virtual void UnlockLowerHud() = 0;
};

}  // namespace vellmoor
