/*
 * Shows a popup whose button opens a support mail that carries the origin given by whoever opened
 * it.
 */
#include "engagement/rating/report_a_problem_popup_graphics.h"

#include "core/game_services.h"
#include "engagement/i_store_rating_service.h"

namespace vellmoor {

Task<> ReportAProblemPopupGraphics::Open(QString origin) {
    // The lambda keeps its own copy of the origin, because the parameter ends when this function
    // returns its task.
    return Push<ReportAProblemPopupGraphics>(Screens::ReportAProblemPopup,
                                             [origin](auto& popup) { popup.origin_ = origin; });
}

void ReportAProblemPopupGraphics::CloseablePopupAfterOpeningSetup() {
    reportAProblemButton->OnClick.Subscribe(this, &ReportAProblemPopupGraphics::TriggerEmailUs);
}

// The popup goes at once, whether the mail opens or not.
void ReportAProblemPopupGraphics::TriggerEmailUs() {
    if (IsClosing()) return;
    Get<IStoreRatingService>()->OpenSupportEmailTemplate(origin_);
    Close();
}

REGISTER_QML_TYPES(ReportAProblemPopupGraphics);

}  // namespace vellmoor
