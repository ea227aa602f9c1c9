/*
 * Fans each report out to the sinks in analyticsSystems_. Add the sinks before calling Initialize,
 * which reaches only those present at that moment.
 */
#pragma once

#include "analytics/i_analytics_system.h"

namespace vellmoor {

class AnalyticsService : public IAnalytics {
public:
    // Sinks are called in the order in which they were added.
    void AddAnalyticsSystem(Ref<IAnalyticsSystem> system) { analyticsSystems_.push_back(std::move(system)); }
    // Not part of IAnalytics, so it is called by whoever builds the service, before handing it out
    // as that interface.
    void Initialize();

    void SetUserProperty(const QString& propertyName, const QString& propertyValue) override;
    void LogPurchase(const QString& purchaseEvent, const PurchasedProduct& product, bool isValid) override;
    void SendEvent(const QString& eventName, const AnalyticsParameters& eventParameters) override;
    void LogAdImpression(const AdImpression& impression) override;
    void SetUserId(const QString& userId) override;
    QString GenerateUniqueString() override;

private:
    std::vector<Ref<IAnalyticsSystem>> analyticsSystems_;
};

}  // namespace vellmoor
