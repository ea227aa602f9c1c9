#pragma once

#include "analytics/i_analytics.h"

namespace vellmoor::AppAnalytics {

// Builds the dispatch service with its two sinks, reports the player's creation date and, the first time, the install.
Ref<IAnalytics> Init();

}  // namespace vellmoor::AppAnalytics
