#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// The screen on which a challenge is chosen.
class ChaosChallengeGraphics {
public:
    static Task<> Open();
};

// The screen of the selected hero's track.
class ProgressionTrackGraphics {
public:
    static Task<> Open();
};

}  // namespace vellmoor
