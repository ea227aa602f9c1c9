#pragma once

#include "analytics/i_analytics.h"
#include "platform/services/i_billing_sdk.h"

namespace vellmoor {

// What the purchase store tells analytics: requests, purchases, failures, restores and how the billing service
// started, and two running counts of this device's purchases as user properties.
class IAPAnalytics {
public:
    static constexpr auto kCumulativePurchases = "cumulative_purchases";
    static constexpr auto kCumulativePurchasesCurrency = "cumulative_purchases_currency";
    static constexpr auto kCumulativePurchasesCurrencyCode = "cumulative_purchases_currency_code";

    struct ProductInfo {
        QString id;
        double price = 0;
        QString currencyCode;
    };

    // Throws an Error without a sink.
    explicit IAPAnalytics(Ref<IAnalytics> analytics);

    static ProductInfo GetProductInfo(const BillingProduct& product);

    void LogIapRequest(const QString& productId, double price, const QString& currencyCode) const;
    void LogIapPurchase(const BillingProduct& product) const;
    void LogIapPurchaseFail(const BillingProduct& product, const QString& reason) const;
    void LogIapRestore() const;
    void LogInitialization(bool status, const QString& error) const;

private:
    Ref<IAnalytics> analytics_;
};

}  // namespace vellmoor
