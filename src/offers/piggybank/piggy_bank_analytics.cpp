/*
 * Builds each event's parameters through one of two Parameters overloads and hands them to
 * SendAnalytics under a name fixed at compile time. The overload with a fill extends the one
 * without, so "type" comes first in every event. No state is kept, so a repeated call sends the
 * event again.
 */
#include "offers/piggybank/piggy_bank_analytics.h"

#include "analytics/analytics_event.h"

namespace vellmoor::PiggyBankAnalytics {

namespace {

AnalyticsParameters Parameters(const QString& levelName) {
    return {{"type", levelName}};
}

AnalyticsParameters Parameters(const QString& levelName, float fill) {
    AnalyticsParameters parameters = Parameters(levelName);
    parameters.emplace_back("status", TransformDecimalPercentageToInt(fill));
    return parameters;
}

}  // namespace

int TransformDecimalPercentageToInt(float fill) {
    // Nothing is clamped: 0.5 gives 50, and a fill below 0, as FillAt gives under the level's
    // minimum, goes out negative.
    return static_cast<int>(fill * 100.0f);
}

void SendPiggyBankUnlockedEvent(const QString& levelName) {
    SendAnalytics<NamedEvent<"piggybank_unlocked">>(Parameters(levelName));
}

void SendPiggyBankOpenedEvent(const QString& levelName, float fill) {
    SendAnalytics<NamedEvent<"piggybank_opened">>(Parameters(levelName, fill));
}

void SendPiggyBankCompletedEvent(const QString& levelName) {
    SendAnalytics<NamedEvent<"piggybank_completed">>(Parameters(levelName));
}

void SendPiggyBankPurchasedEvent(const QString& levelName, float fill) {
    SendAnalytics<NamedEvent<"piggybank_purchased">>(Parameters(levelName, fill));
}

void SendPiggyBankExpiredEvent(const QString& levelName) {
    SendAnalytics<NamedEvent<"piggybank_expired">>(Parameters(levelName));
}

}  // namespace vellmoor::PiggyBankAnalytics
