#pragma once

#include "support/harness.h"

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
};

}  // namespace vellmoor
