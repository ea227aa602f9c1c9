#pragma once

#include "platform/async/lifetime.h"

namespace vellmoor {

// The idle stand-in for the service of a feature that is not built yet: nothing is unlocked and nothing is on offer.
// Building the feature deletes its stand-in.
template <class Interface>
Ref<Interface> StandInFor();

}  // namespace vellmoor
