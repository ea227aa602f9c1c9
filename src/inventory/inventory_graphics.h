#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// The screen of the heroes' equipment.
class InventoryGraphics {
public:
    static Task<> Open();
};

// Opens the equipment screen, for InventoryGraphics::Open.
class IInventoryScreen {
public:
    virtual ~IInventoryScreen() = default;
    virtual Task<> Open() = 0;
};

}  // namespace vellmoor
