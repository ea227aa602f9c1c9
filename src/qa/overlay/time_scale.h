#pragma once

// The testers' control of the game's speed: every wait in game time follows it, the testers' labels and the corner
// gesture among them.
namespace vellmoor::TimeScale {

// 1 is normal speed, 0 stops game time.
void UnlockAll(float scale);

}  // namespace vellmoor::TimeScale
