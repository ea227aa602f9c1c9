#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// Which world the campaign screen opens on.
NAMED_ENUM(WorldFocusCriterion, None, HighestUnlocked, LastSelected, LastPlayed);

}  // namespace vellmoor
