#pragma once

namespace vellmoor {

// Opens the first scene, from which the game starts itself. The engine must be up.
void StartGame();

}  // namespace vellmoor
