#pragma once

#include "analytics/i_analytics.h"

namespace vellmoor::AppAnalytics {

// The preference that holds the day of the player's first start, as yyyyMMdd, reported as the "creation_date" user
// property.
inline constexpr char kCreationDateKey[] = "hv_creation_date";

// Builds the dispatch service with its two sinks, reports the player's creation date and, the first time, the install.
Ref<IAnalytics> Init();

}  // namespace vellmoor::AppAnalytics
