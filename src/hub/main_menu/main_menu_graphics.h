#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// The title screen.
class MainMenuGraphics {
public:
    // Replaces the current screen and every popup.
    static Task<> Open();
};

}  // namespace vellmoor
