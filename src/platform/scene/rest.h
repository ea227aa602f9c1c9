#pragma once

// Whether the game is at rest: the player has left it alone for a few seconds, and nothing has moved in that time but
// the ambient motion (backdrops, particles, endless tweens and clips that have played through). A screen at rest is
// drawn less often.
namespace vellmoor::Rest {

inline constexpr double kAfterSeconds = 4;

// The player touched, pressed or moved something.
void Touched();
// Something that is not ambient moved: a tween with an end, or a clip that has not yet played through.
void Moved();
bool IsResting();

}  // namespace vellmoor::Rest
