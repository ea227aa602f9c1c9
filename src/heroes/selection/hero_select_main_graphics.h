#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// The screen on which the player chooses a hero.
class HeroSelectMainGraphics {
public:
    static Task<> Open();
};

}  // namespace vellmoor
