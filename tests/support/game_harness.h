#pragma once

#include "support/harness.h"
#include "ui/screen_flow/campaign_screen.h"

namespace vellmoor {

// The harness with the whole game in it. Nothing starts by itself, so that a test can prepare the data folder and the
// outside services first.
class GameHarness : public Harness {
public:
    using Harness::Harness;

    // Starts the game as main() does, without stepping.
    void Start();
    // Starts the game and steps until it has finished loading, but opens no first screen.
    void Boot();

    // Each takes a returning player, who has consented, seen every tutorial and started a run before, to that screen,
    // and steps until it takes input. They boot the game if that has not been done.
    void OpenMainMenu();
    void OpenCampaign(WorldFocusCriterion criterion = WorldFocusCriterion::HighestUnlocked);
    // What those make of the save before they open the screen: a returning player, who has consented, seen every
    // tutorial, started a run and been offered every bundle before. Boots the game if that has not been done.
    void BecomeReturningPlayer();
};

}  // namespace vellmoor
