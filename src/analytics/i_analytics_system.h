#pragma once

#include "analytics/i_analytics.h"

namespace vellmoor {

// A sink. Every operation returns at once; what has to wait for the sink's initialisation goes on in the background.
class IAnalyticsSystem : public Shared {
public:
    virtual void Initialize() = 0;
    virtual void SendEvent(const QString& eventType, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserId(const QString& userId) = 0;

    // Not every sink takes these.
    virtual void SetUserProperty(const QString& /*propertyName*/, const QString& /*propertyValue*/) {}
    virtual void LogPurchase(const QString& /*purchaseEvent*/, const PurchasedProduct&) {}
    virtual void LogAdImpression(const AdImpression&) {}
};

}  // namespace vellmoor
