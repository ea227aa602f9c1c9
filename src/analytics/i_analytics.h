#pragma once

#include "analytics/analytics_parameter.h"
#include "platform/async/lifetime.h"

namespace vellmoor {

// What the store reports of a bought product.
struct PurchasedProduct {
    QString id;
    QString transactionId;
    double price = 0;
    QString currencyCode;
};

struct AdImpression {
    double value = 0;
    QString currencyCode;
    QString adNetwork;
    QString unitId;
    QString placementId;
};

// Hands everything that is reported to each sink. Features send their events with `SendAnalytics`.
class IAnalytics : public Service {
public:
    virtual void SetUserProperty(const QString& propertyName, const QString& propertyValue) = 0;
    virtual void LogPurchase(const QString& purchaseEvent, const PurchasedProduct& product, bool isValid) = 0;
    // An event over the limits is logged as an error and dropped: 25 parameters, 40 characters for a name or a key,
    // 100 for a value.
    virtual void SendEvent(const QString& eventName, const AnalyticsParameters& eventParameters) = 0;
    virtual void LogAdImpression(const AdImpression& impression) = 0;
    virtual void SetUserId(const QString& userId) = 0;
    virtual QString GenerateUniqueString() = 0;
};

}  // namespace vellmoor
