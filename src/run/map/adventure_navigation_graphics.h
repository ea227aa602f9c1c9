#pragma once

#include "platform/scene/view.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

// The choice of the path between two stages.
class AdventureNavigationGraphics : public View {
    Q_OBJECT

public:
    Task<> DecideNextEncounter(std::vector<EncounterOption> encounterOptions);
};

}  // namespace vellmoor
