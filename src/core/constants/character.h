#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// The key of every per-hero record. The values are stored in saves.
NAMED_ENUM(Character, ComingSoon = -2, None = -1, Swordsman = 0, Witch = 1);

}  // namespace vellmoor
