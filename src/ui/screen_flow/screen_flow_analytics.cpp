/*
 * Turns screen flow events into three user properties that describe where the player is and was.
 * Pushes record the name of the pushed screen or popup, while pops ask the flow which screens are
 * open and record the last of them. Both paths meet in UpdateScreenHistoryUserProperty, which
 * shifts one shared history and sends it whole.
 */
#include "ui/screen_flow/screen_flow_analytics.h"

#include "analytics/i_analytics.h"
#include "core/logging/i_logger.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/stackable_screen_config.h"

namespace vellmoor {

ScreenFlowControllerAnalytics::ScreenFlowControllerAnalytics(Ref<IScreenFlowController> screenFlow,
                                                             Ref<IAnalytics> analytics)
    : screenFlow_(std::move(screenFlow)), analytics_(std::move(analytics)) {
    const auto onPush = [this](const ScreenConfigRef& screen) { UpdateScreenHistoryUserProperty(screen->ScreenName); };
    screenFlow_->OnPopupPush.Subscribe(this, onPush);
    screenFlow_->OnScreenPush.Subscribe(this, onPush);
    screenFlow_->OnPopupPop.Subscribe(this, &ScreenFlowControllerAnalytics::SendEventScreenHistoryPop);
    screenFlow_->OnScreenPop.Subscribe(this, &ScreenFlowControllerAnalytics::SendEventScreenHistoryPop);
}

void ScreenFlowControllerAnalytics::EnableAnalyticsLogging() {
    // The exchange yields the former value. Logging starts out enabled, so an enable with no
    // disable before it warns.
    if (std::exchange(isLoggingEnabled_, true)) LogWarning("Analytics logging was redundantly enabled");
}

void ScreenFlowControllerAnalytics::DisableAnalyticsLogging() {
    if (!std::exchange(isLoggingEnabled_, false)) LogWarning("Analytics logging was redundantly disabled");
}

void ScreenFlowControllerAnalytics::UpdateScreenHistoryUserProperty(const QString& screenName) {
    // Changes made while logging is off are not recorded, so the history resumes from where it
    // stopped.
    if (!isLoggingEnabled_) return;
    // Adding one and dropping the oldest keeps exactly three entries, which the fixed indices
    // below rely on.
    history_.prepend(screenName);
    history_.removeLast();
    analytics_->SetUserProperty("screen_current", history_[0]);
    analytics_->SetUserProperty("screen_previous1", history_[1]);
    analytics_->SetUserProperty("screen_previous2", history_[2]);
}

// A pop adds an entry and does not rewind. With A and then B pushed, a pop that uncovers A reports
// A, B, A.
void ScreenFlowControllerAnalytics::SendEventScreenHistoryPop() {
    const std::vector<ScreenConfigRef> open = screenFlow_->GetCurrentOpenScreens();
    if (!open.empty()) UpdateScreenHistoryUserProperty(open.back()->ScreenName);
}

}  // namespace vellmoor
