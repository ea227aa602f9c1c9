#pragma once

#include "support/harness.h"

namespace vellmoor {

// Notices a game that has stopped taking input. Whoever plays it calls Check every second or so.
class StallWatch {
public:
    explicit StallWatch(const Harness& game, double patienceSeconds = Harness::kPatienceSeconds);

    // Says what is stuck and what is held, once nothing could be tapped for the whole patience, or the back key was
    // locked for as long with no popup open.
    std::optional<QString> Check();

private:
    const Harness& game_;
    double patienceSeconds_;
    double touchWorkedAt_;
    double backKeyWorkedAt_;
};

}  // namespace vellmoor
