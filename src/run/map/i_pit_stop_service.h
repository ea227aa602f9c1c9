#pragma once

#include "platform/async/task.h"
#include "run/encounter_types.h"

namespace vellmoor {

// Opens the events between the battles of a run.
class IPitStopService : public Service {
public:
    virtual Task<> OpenRequestedEvent(EventType type, std::function<void()> onClosed) = 0;
};

}  // namespace vellmoor
