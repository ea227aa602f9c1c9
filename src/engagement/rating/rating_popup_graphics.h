#pragma once

#include "analytics/action_events.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The popup "RatingPopup": what the player thinks of the game, in three answers. The good one leads to the store's
// page, the other two to the report-a-problem popup; every closing is reported with the answer.
class RatingPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    using ReviewAnswerType = AnalyticsEventReviewAsked::ReviewAnswerType;

    static constexpr auto reportAProblemBadRating = "review -1";
    static constexpr auto reportAProblemNeutralRating = "review 0";

    // Completes when the popup has been pushed.
    static Task<> Open();

    VIEW_REF(Button, ratingBadButton)
    VIEW_REF(Button, ratingMidButton)
    VIEW_REF(Button, ratingGoodButton)

    // Closes and goes on to the report-a-problem popup, with the answer and origin as they stand.
    void OpenReportAProblem();

private:
    // What the closing acts on. It is kept apart from the view, which is gone by the time the follow-up runs.
    struct Outcome {
        bool openReportAProblem = false;
        ReviewAnswerType reviewAnswerType = ReviewAnswerType::None;
        QString reportAProblemOrigin;
    };

    void CloseablePopupAfterOpeningSetup() override;
    void AfterClosure() override;

    void OnBadRating();
    void OnMidRating();
    void OnGoodRating();
    void OpenStorePage();
    static Task<> FollowUp(Outcome outcome);

    Outcome outcome_;
};

}  // namespace vellmoor
