#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

// The features that an unlock popup announces.
NAMED_ENUM(FeatureUnlockName, None, ChaosBounty, ChaoticPack, Patrol, Quests, MaelisCharacter, PiggyBank,
           ProgressionTrackSwordsman, ProgressionTrackWitch);

}  // namespace vellmoor
