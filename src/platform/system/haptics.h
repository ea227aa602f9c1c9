#pragma once

#include "platform/async/event.h"

namespace vellmoor::Haptics {

// Raised to vibrate the device once. A desktop has no motor, so nothing listens there.
inline Event<> Vibrate;

}  // namespace vellmoor::Haptics
