#include "engagement/inbox/inbox_button_graphics.h"

#include "analytics/i_analytics.h"
#include "analytics/screen_events.h"
#include "engagement/i_inbox_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {

Task<bool> InboxButtonGraphics::ShouldShowButton() {
    return Task<bool>::Completed(Get<IInboxService>()->ShouldShow());
}

Task<bool> InboxButtonGraphics::ShouldShowAlert() {
    return Get<IInboxService>()->ShouldNotify();
}

// The badge goes at once; the page's close records the edition, so it stays out.
Task<> InboxButtonGraphics::OnButtonPressed() {
    ForceHideAlert();
    SendAnalytics<AnalyticsEventInboxOpened>();
    const TouchBlockedScope blocked("opening the inbox");
    co_await Get<IScreenFlowController>()->PushPopup(Screens::InboxWebViewPopup);
}

REGISTER_QML_TYPES(InboxButtonGraphics);

}  // namespace vellmoor
