#include "engagement/survey/popup_survey_graphics.h"

#include "analytics/i_analytics.h"
#include "analytics/screen_events.h"
#include "engagement/survey/survey_button_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// A task, not a routine of the popup: it takes the popup away and must go on to open the page.
Task<> ReplaceWithSurveyPage(Ref<PopupSurveyGraphics> offer) {
    const TouchBlockedScope blocked("going to the survey");
    const auto flow = Get<IScreenFlowController>();
    co_await flow->PopPopup(offer.get());
    co_await flow->PushPopup(Screens::SurveyWebViewPopup);
}

}  // namespace

Task<> PopupSurveyGraphics::Open(Ref<SurveyButtonGraphics> surveyButtonGraphics, std::function<void()> onClose) {
    SendAnalytics<AnalyticsEventSurveyOffered>();
    co_await Push<PopupSurveyGraphics>(Screens::SurveyPopup, [=](PopupSurveyGraphics& popup) {
        popup.surveyButton_ = surveyButtonGraphics;
        popup.onClose_ = onClose;
    });
}

void PopupSurveyGraphics::CloseablePopupAfterOpeningSetup() {
    goToSurveyButton->OnClick.Subscribe(this, &PopupSurveyGraphics::GoToSurvey);
}

// Leaves without the closing hook, so the offer does not count as dismissed.
void PopupSurveyGraphics::GoToSurvey() {
    if (IsClosing() || std::exchange(isGoingToSurvey_, true)) return;
    DisableCloseButtons();
    if (surveyButton_ && !surveyButton_->IsDestroyed()) surveyButton_->ForceHideButton();
    SendAnalytics<AnalyticsEventSurveyOpened>();
    ReplaceWithSurveyPage(RefTo(this));
}

void PopupSurveyGraphics::AfterClosure() {
    SendAnalytics<AnalyticsEventSurveyClosed>();
    if (onClose_) onClose_();
}

REGISTER_QML_TYPES(PopupSurveyGraphics);

}  // namespace vellmoor
