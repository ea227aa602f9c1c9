#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// The screen of the selected hero's track.
class ProgressionTrackGraphics {
public:
    static Task<> Open();
};

// Opens the side modes' screens, for their static Open.
class IModeScreens {
public:
    virtual ~IModeScreens() = default;
    virtual Task<> OpenProgressionTrack() = 0;
};

}  // namespace vellmoor
