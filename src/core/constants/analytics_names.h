#pragma once

#include "core/constants/analytics_sources.h"

namespace vellmoor {

// The texts that stand for the game's enumerations in analytics events. A value without one is an Error.
QString GetSinkName(AnalyticsCurrencySink sink);
QString GetLocationName(PurchaseOfferLocation location);
QString GetChestSourceName(AnalyticsSourceType source);
QString AnalyticsStringValue(bool value);

}  // namespace vellmoor
