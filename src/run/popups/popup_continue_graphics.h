#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Offers to resume the saved campaign run, or to give it up.
class PopupContinueGraphics {
public:
    static Task<> Open();
};

}  // namespace vellmoor
