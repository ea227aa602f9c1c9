/*
 * Each button records its answer in outcome_ and closes the popup. AfterClosure then passes that
 * record to FollowUp, which opens the report popup if asked to and sends the analytics event. The
 * store's page is opened earlier, before the popup closes.
 */
#include "engagement/rating/rating_popup_graphics.h"

#include "core/game_services.h"
#include "engagement/i_store_rating_service.h"
#include "engagement/rating/report_a_problem_popup_graphics.h"

namespace vellmoor {

Task<> RatingPopupGraphics::Open() {
    return Push<RatingPopupGraphics>(Screens::RatingPopup);
}

void RatingPopupGraphics::CloseablePopupAfterOpeningSetup() {
    ratingBadButton->OnClick.Subscribe(this, &RatingPopupGraphics::OnBadRating);
    ratingMidButton->OnClick.Subscribe(this, &RatingPopupGraphics::OnMidRating);
    ratingGoodButton->OnClick.Subscribe(this, &RatingPopupGraphics::OnGoodRating);
    // Stands until a button is tapped, so closing the popup without an answer is reported as None.
    outcome_.reviewAnswerType = ReviewAnswerType::None;
}

// A second tap while the popup closes changes nothing: the first answer stands.
void RatingPopupGraphics::OnBadRating() {
    if (IsClosing()) return;
    outcome_.reviewAnswerType = ReviewAnswerType::Negative;
    outcome_.reportAProblemOrigin = reportAProblemBadRating;
    OpenReportAProblem();
}

void RatingPopupGraphics::OnMidRating() {
    if (IsClosing()) return;
    outcome_.reviewAnswerType = ReviewAnswerType::Neutral;
    outcome_.reportAProblemOrigin = reportAProblemNeutralRating;
    OpenReportAProblem();
}

void RatingPopupGraphics::OnGoodRating() {
    if (IsClosing()) return;
    // openReportAProblem stays false here, so FollowUp goes straight to the event.
    outcome_.reviewAnswerType = ReviewAnswerType::Positive;
    OpenStorePage();
}

void RatingPopupGraphics::OpenStorePage() {
    const auto rating = Get<IStoreRatingService>();
    rating->OpenStorePageForReview();
    rating->SetHasChosenGoodRating();
    Close();
}

void RatingPopupGraphics::OpenReportAProblem() {
    // This method is public and can be called without passing through the answer handlers, so it
    // makes the check itself.
    if (IsClosing()) return;
    outcome_.openReportAProblem = true;
    Close();
}

void RatingPopupGraphics::AfterClosure() {
    FollowUp(outcome_);
}

// Static and given its own copy of the outcome, so nothing after the wait touches the popup.
Task<> RatingPopupGraphics::FollowUp(Outcome outcome) {
    // Open completes once the report popup has been pushed, so the event does not wait for the
    // player to close it.
    if (outcome.openReportAProblem) co_await ReportAProblemPopupGraphics::Open(outcome.reportAProblemOrigin);
    SendAnalytics<AnalyticsEventReviewAsked>(outcome.reviewAnswerType);
}

REGISTER_QML_TYPES(RatingPopupGraphics);

}  // namespace vellmoor
