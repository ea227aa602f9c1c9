#include "modes/mode_screens.h"

#include "core/game_services.h"

namespace vellmoor {

Task<> ChaosChallengeGraphics::Open() {
    return Get<IModeScreens>()->OpenChaosChallenge();
}

}  // namespace vellmoor
