#pragma once

#include "platform/async/task.h"

namespace vellmoor {

class PopupLastBreathGraphics {
public:
    static Task<> Open(bool isAtBoss);
};

}  // namespace vellmoor
