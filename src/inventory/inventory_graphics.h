#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// The screen of the heroes' equipment.
class InventoryGraphics {
public:
    static Task<> Open();
};

}  // namespace vellmoor
