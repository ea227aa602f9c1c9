#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Opens the loading screen, from which the game starts itself. The task completes when the first screen is open.
Task<> StartGame();

// The same without the first screen, for tools that go on to a screen of their own choice.
Task<> LoadGame();

}  // namespace vellmoor
