#pragma once

#include "support/engine_test.h"
#include "support/game_harness.h"

namespace vellmoor {

using GameTest = Fixture<GameHarness>;
using RestartTest = RestartFixture<GameHarness>;

}  // namespace vellmoor
