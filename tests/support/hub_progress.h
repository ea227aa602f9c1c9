#pragma once

#include "core/game_services.h"
#include "run/i_progression_manager.h"
#include "support/harness.h"

namespace vellmoor {

// Gives the selected hero that record in the campaign.
inline void SetHighscore(Harness& game, RunHighscore highscore) {
    const auto progression = Get<IProgressionManager>();
    game.Await(progression->UpdateRunHighscore(progression->GetSelectedCharacter(), highscore));
}

}  // namespace vellmoor
