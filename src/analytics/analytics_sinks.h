#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <deque>

#include "analytics/i_analytics_system.h"
#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/services/attribution_sdk.h"

namespace vellmoor {

// Passes events and user properties to the cloud analytics once the player is signed in, anonymously if need be, and
// every logged error to the crash reports.
class CloudAnalytics : public IAnalyticsSystem {
public:
    CloudAnalytics();

    // Empty until the sink is initialised, and while nobody is signed in.
    QString GetUserId() const;

    void Initialize() override { SignIn(); }
    void SendEvent(const QString& eventType, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const QString& propertyName, const QString& propertyValue) override;
    void SetUserId(const QString& userId) override;

    Event<QString> OnUserIdChanged;

private:
    Task<> SignIn();
    void Announce(const QString& userId);
    // Each call runs once the sink is initialised, after the calls made before it.
    void WhenInitialized(std::function<void()> call);
    Task<> DeliverWhenInitialized();
    Task<> WaitForModuleToInitialize();

    bool initialized_ = false;
    QJsonArray eventParameters_;
    std::deque<std::function<void()>> held_;
};

// Passes events, purchases and ad revenue to the attribution service, under the cloud sink's user id.
class AttributionAnalytics : public IAnalyticsSystem {
public:
    explicit AttributionAnalytics(Ref<CloudAnalytics> cloudAnalytics);

    void Initialize() override { StartWhenUserIsKnown(); }
    void SendEvent(const QString& eventType, const AnalyticsParameters& parameters) override;
    void SetUserId(const QString& userId) override { sdk_.SetCustomUserId(userId); }
    void LogPurchase(const QString& purchaseEvent, const PurchasedProduct& product) override;
    void LogAdImpression(const AdImpression& impression) override;

private:
    Task<> StartWhenUserIsKnown();

    QJsonObject eventParameters_;
    Ref<CloudAnalytics> cloudAnalytics_;
    AttributionSdk sdk_;
};

}  // namespace vellmoor
