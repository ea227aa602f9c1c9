/*
 * Checks each event against the limits, logs it and hands it to the added sinks in turn. Purchases
 * are filtered first, while user properties, user ids and ad impressions go straight through.
 * SendEvent turns a std::exception into a logged error, so a rejected event does not throw at its
 * sender; the other operations let a sink's exception pass to the caller.
 */
#include "analytics/analytics_service.h"

#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "platform/async/time.h"
#include "platform/services/device.h"
#include "platform/system/application.h"
#include "platform/system/error.h"

namespace vellmoor {
namespace {

constexpr int kMaxNameLength = 40;
constexpr int kMaxParameters = 25;
constexpr int kMaxValueLength = 100;

// The limits are inclusive: a name of 40 characters passes and one of 41 throws. Values are
// measured as the text ValueText gives.
void CheckLimits(const QString& name, const AnalyticsParameters& parameters) {
    if (name.size() > kMaxNameLength) throw Error("HVAnalytics: Event name is larger than limit");
    if (parameters.size() > kMaxParameters) {
        throw Error("HVAnalytics: number of event parameters has passed the allowed limit");
    }
    for (const AnalyticsParameter& parameter : parameters) {
        if (parameter.parameterKey.size() > kMaxNameLength) {
            throw Error("HVAnalytics: Event parameter name is larger than limit");
        }
        if (parameter.ValueText().size() > kMaxValueLength) {
            throw Error("HVAnalytics: Event parameter value is larger than limit");
        }
    }
}

// Gives, for example, "[end_turn:", then one indented key=value line for each parameter, joined by
// commas, and a closing "]".
QString LogLine(const QString& name, const AnalyticsParameters& parameters) {
    QStringList lines;
    for (const AnalyticsParameter& parameter : parameters) lines << "\n    " + parameter.ToString();
    return '[' + name + ':' + lines.join(',') + ']';
}

}  // namespace

void AnalyticsService::Initialize() {
    for (const auto& system : analyticsSystems_) system->Initialize();
}

void AnalyticsService::SetUserProperty(const QString& propertyName, const QString& propertyValue) {
    for (const auto& system : analyticsSystems_) system->SetUserProperty(propertyName, propertyValue);
}

void AnalyticsService::LogPurchase(const QString& purchaseEvent, const PurchasedProduct& product, bool isValid) {
    // Purchases that failed validation and those made in development builds reach no sink.
    if (!isValid || Application::IsDevelopmentBuild()) return;
    for (const auto& system : analyticsSystems_) system->LogPurchase(purchaseEvent, product);
}

void AnalyticsService::SendEvent(const QString& eventName, const AnalyticsParameters& eventParameters) {
    try {
        // The check comes first, so an event over a limit reaches no sink.
        CheckLimits(eventName, eventParameters);
        LogInfo(PackageLogTags::Analytics, LogLine(eventName, eventParameters));
        for (const auto& system : analyticsSystems_) system->SendEvent(eventName, eventParameters);
    } catch (const std::exception& error) {
        LogError(PackageLogTags::Analytics, error.what());
    }
}

void AnalyticsService::LogAdImpression(const AdImpression& impression) {
    for (const auto& system : analyticsSystems_) system->LogAdImpression(impression);
}

void AnalyticsService::SetUserId(const QString& userId) {
    for (const auto& system : analyticsSystems_) system->SetUserId(userId);
}

QString AnalyticsService::GenerateUniqueString() {
    constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Two calls within the same second on one device differ only in the ten random characters that
    // follow.
    QString text = Device::UniqueIdentifier() + Time::LocalNow().toString("MM/dd/yyyy HH:mm:ss");
    for (int count = 0; count < 10; ++count) {
        text += kCharacters[Rng::Independent().Range(0, static_cast<int>(kCharacters.size()))];
    }
    return text;
}

}  // namespace vellmoor
