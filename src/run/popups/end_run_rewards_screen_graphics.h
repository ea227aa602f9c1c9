#pragma once

#include "platform/async/task.h"

namespace vellmoor {

class EndRunRewardsScreenGraphics {
public:
    static Task<> Open(bool isVictory, bool isAtBoss);
};

}  // namespace vellmoor
