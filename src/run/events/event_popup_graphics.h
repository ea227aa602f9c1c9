#pragma once

#include "platform/async/task.h"
#include "run/encounter_types.h"

namespace vellmoor {

class AdventureNavigationGraphics;
class Deck;

namespace EventPopupGraphics {

// Moves the run past the event's stage, opens the event, and shows the next paths once it is over.
Task<> OpenEvent(EventType targetEvent, Ref<AdventureNavigationGraphics> navigation);

}  // namespace EventPopupGraphics

// Writes what an event has made of the deck. The row already stands past the event, so it cannot be played again.
void SaveRunDeck(const Deck& deck);

}  // namespace vellmoor
