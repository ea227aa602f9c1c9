/*
 * Wires the analytics together at start-up and sends the first reports. The order in Init matters:
 * the sinks are added, then initialised, and only then do the reports go out; the cloud sink holds
 * its share until sign-in is done.
 */
#include "analytics/app_analytics.h"

#include "analytics/analytics_service.h"
#include "analytics/analytics_sinks.h"
#include "platform/async/time.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"

namespace vellmoor::AppAnalytics {
namespace {

constexpr auto kCreationDateKey = "hv_creation_date";
constexpr auto kNotFirstSessionKey = "HVCloudNotFirstSession";

void ReportCreationDate(IAnalytics& analytics) {
    // Written only once, so later starts report the stored date and not the current one.
    if (!Preferences::HasKey(kCreationDateKey)) {
        Preferences::SetString(kCreationDateKey, Time::LocalNow().toString("yyyyMMdd"));
    }
    analytics.SetUserProperty("creation_date", Preferences::GetString(kCreationDateKey));
}

void ReportInstallOnce(IAnalytics& analytics) {
    if (Preferences::HasKey(kNotFirstSessionKey)) return;
    // Rounded to whole milliseconds: 2.3456 seconds become 2346.
    const float loadMilliseconds = std::nearbyint(static_cast<float>(Time::RealNow() * 1000));
    analytics.SendEvent("hv_install", {{"device_status", Device::HasNetwork() ? "Online" : "Offline"},
                                       {"load_duration_mili", loadMilliseconds}});
    // Set after the event was handed over; SendEvent does not throw for a rejected one, so even
    // then the install is not reported again.
    Preferences::SetInt(kNotFirstSessionKey, 1);
}

}  // namespace

Ref<IAnalytics> Init() {
    const auto analytics = std::make_shared<AnalyticsService>();
    const auto cloud = std::make_shared<CloudAnalytics>();
    analytics->AddAnalyticsSystem(cloud);
    analytics->AddAnalyticsSystem(std::make_shared<AttributionAnalytics>(cloud));
    analytics->Initialize();
    ReportCreationDate(*analytics);
    ReportInstallOnce(*analytics);
    return analytics;
}

}  // namespace vellmoor::AppAnalytics
