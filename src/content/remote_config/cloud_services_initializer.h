#pragma once

#include "platform/async/task.h"

namespace vellmoor::CloudServicesInitializer {

// Whether the cloud services can be used, after trying to mend what they lack. A yes is remembered.
Task<bool> CheckCloudDependencies();

}  // namespace vellmoor::CloudServicesInitializer
