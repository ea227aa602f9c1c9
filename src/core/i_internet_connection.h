#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Knows whether the device really reaches the internet.
class IInternetConnection : public Service {
public:
    // A fresh probe.
    virtual Task<bool> IsInternetCurrentlyAvailable() = 0;
};

}  // namespace vellmoor
