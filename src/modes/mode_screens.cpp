/*
 * Forwards the static call to the mode-screens service and returns its task.
 */
#include "modes/mode_screens.h"

#include "core/game_services.h"

namespace vellmoor {

Task<> ProgressionTrackGraphics::Open() {
    return Get<IModeScreens>()->OpenProgressionTrack();
}

}  // namespace vellmoor
