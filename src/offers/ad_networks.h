#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Resets the ads service, starts the networks anew with the stored consent, and registers a fresh service over them.
Task<> RestartAdNetworks();

}  // namespace vellmoor
