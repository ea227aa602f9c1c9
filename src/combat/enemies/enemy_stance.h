/*
 * Names the stances whose idles an enemy's figure can loop.
 */
#pragma once

#include "platform/records/enum_names.h"

namespace vellmoor {

NAMED_ENUM(AnimationStance, None, CounterStance);

}  // namespace vellmoor
