#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// The kind of a chest, which chooses its look.
NAMED_ENUM(GachaBoxRarity, Common = 0, Uncommon = 100, Rare = 1, World1, World2, World3, World4 = 9, World5,
           Chaotic = 5, Chaotic1, Chaotic2, Chaotic3, Tobren = 1000, Maelis = 2000);

}  // namespace vellmoor
