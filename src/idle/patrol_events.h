#pragma once

#include "analytics/analytics_event.h"

namespace vellmoor {

// The patrol, as analytics hears of it.

using AnalyticsEventOfflineGainUnlocked = NamedEvent<"offlinegain_unlocked">;
using AnalyticsEventOfflineGainMainOpened = NamedEvent<"offlinegain_main_opened">;
using AnalyticsEventOfflineGainMaxTime = NamedEvent<"offlinegain_max_time">;
using AnalyticsEventOfflineGainQuickOpened = NamedEvent<"offlinegain_quick_opened">;

struct AnalyticsEventOfflineGainCollected : NamedEvent<"offlinegain_collected"> {
    static constexpr int kStandardClaim = -1;

    // A quick claim gives the ProductTransactionType that paid for it. Any other number is an Error.
    AnalyticsEventOfflineGainCollected(qint64 timeMinutes, int claim);
    Task<AnalyticsParameters> GenerateParams() override;

    QString currentGainTime;
    QString claimType;
};

}  // namespace vellmoor
