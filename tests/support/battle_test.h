#pragma once

#include "core/game_services.h"
#include "support/battle_harness.h"
#include "support/game_test.h"

namespace vellmoor {

using BattleTest = Fixture<BattleHarness>;

// For a table of battles: each case is a process of its own.
template <class Case>
class BattleTable : public BattleTest, public testing::WithParamInterface<Case> {};

}  // namespace vellmoor
