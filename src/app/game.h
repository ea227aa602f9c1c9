#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Opens the loading screen, from which the game starts itself. The task completes when the first screen is open.
Task<> StartGame();

}  // namespace vellmoor
