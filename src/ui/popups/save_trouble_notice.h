#pragma once

namespace vellmoor {

// Tells the player, once in a session, that their progress has stopped being saved (a save or a file kept beside the
// saves could not be written), and why; and that the sign-in kept on this device could not be read, so that they play
// on signed out. Each notice waits for the first screen after loading and stays until the player closes it.
namespace SaveTroubleNotice {

// From the start of the start-up, so that no trouble goes unheard; what comes before the screens can show it waits.
void Watch();
void ScreensAreReady();

}  // namespace SaveTroubleNotice
}  // namespace vellmoor
