#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// The screen on which a challenge is chosen.
class ChaosChallengeGraphics {
public:
    static Task<> Open();
};

// Opens the side modes' screens, for their static Open.
class IModeScreens {
public:
    virtual ~IModeScreens() = default;
    virtual Task<> OpenChaosChallenge() = 0;
};

}  // namespace vellmoor
