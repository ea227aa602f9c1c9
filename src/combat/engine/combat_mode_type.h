#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// The values are stored in saves.
NAMED_ENUM(CombatModeType, Standard = 0, ChaosChallenge = 1);

}  // namespace vellmoor
