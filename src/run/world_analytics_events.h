#pragma once

#include "analytics/analytics_event.h"

namespace vellmoor {

// Sent for the first two worlds only.
struct AnalyticsEventXthWorldBeatenFirstTime : OneTimeAnalyticsEvent {
    explicit AnalyticsEventXthWorldBeatenFirstTime(int world) : world(world) {}

    QString Name() const override { return QStringList{"first_world_beaten", "second_world_beaten"}.value(world - 1); }
    QString PersistentDataKey() const override { return QString("XthWorldBeatenFirstTime_%1_Triggered").arg(world); }
    Task<bool> ShouldSendNonPersistenceCheck() override { return Task<bool>::Completed(!Name().isNull()); }

    int world;
};

// Describes the run that opened a world. The battle has put its hit points and revives into the run's row by then.
struct AnalyticsEventWorldUnlocked : AnalyticsEvent {
    explicit AnalyticsEventWorldUnlocked(int unlockedWorld) : unlockedWorld(unlockedWorld) {}

    QString Name() const override { return "world_unlocked"; }
    Task<AnalyticsParameters> GenerateParams() override;

    int unlockedWorld;
};

}  // namespace vellmoor
