/*
 * Ends a requested pit stop event at once by running its callback, which must be set, and leaves
 * the next encounter undecided.
 */
#include "run/map/adventure_navigation_graphics.h"
#include "run/map/pit_stop_service.h"

namespace vellmoor {

Task<> PitStopService::OpenRequestedEvent(EventType, std::function<void()> onClosed) {
    onClosed();
    return {};
}

Task<> AdventureNavigationGraphics::DecideNextEncounter(std::vector<EncounterOption>) {
    return {};
}

REGISTER_QML_TYPES(AdventureNavigationGraphics);

}  // namespace vellmoor
