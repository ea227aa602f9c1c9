/*
 * Wires the rate button to the store's page and lets a caller wait until the popup has closed.
 */
#include "engagement/rating/native_review_popup_graphics.h"

#include "core/game_services.h"
#include "engagement/i_store_rating_service.h"

namespace vellmoor {

Task<> NativeReviewPopupGraphics::OpenAndWaitUntilClosed() {
    return PushAndWait<NativeReviewPopupGraphics>(Screens::NativeReviewPopup);
}

void NativeReviewPopupGraphics::CloseablePopupAfterOpeningSetup() {
    rateButton->OnClick.Subscribe(this, [this] {
        // A second tap while the popup is closing would otherwise open the store's page again.
        if (IsClosing()) return;
        Get<IStoreRatingService>()->OpenStorePageForReview();
        Close();
    });
}

REGISTER_QML_TYPES(NativeReviewPopupGraphics);

}  // namespace vellmoor
