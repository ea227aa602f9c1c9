/*
 * Builds the event for collected patrol earnings: the constructor turns both values into text, and
 * GenerateParams pairs them with their keys.
 */
#include "idle/patrol_events.h"

#include "core/constants/product_transactions.h"
#include "economy/currency_analytics_data.h"

namespace vellmoor {

// kStandardClaim is tested first, because -1 must not reach the cast.
AnalyticsEventOfflineGainCollected::AnalyticsEventOfflineGainCollected(qint64 timeMinutes, int claim)
    : currentGainTime(QString::number(timeMinutes)),
      claimType(claim == kStandardClaim ? "standard"
                                        : GetTransactionTypeName(static_cast<ProductTransactionType>(claim))) {}

Task<AnalyticsParameters> AnalyticsEventOfflineGainCollected::GenerateParams() {
    co_return {{"current_gain_time", currentGainTime}, {"type", claimType}};
}

}  // namespace vellmoor
