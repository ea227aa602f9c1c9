/*
 * Runs a review request in two steps: the review service is reached first, then the game's own
 * popup is shown and awaited. ReviewFlow chains the steps and turns their error codes into a log
 * entry and a plain true or false.
 */
#include "engagement/rating/native_review_object.h"

#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "engagement/rating/native_review_popup_graphics.h"
#include "platform/async/time.h"
#include "platform/services/outside_services.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor::HVNativeReview {

Task<ReviewManager::InfoAnswer> ReviewManager::RequestReviewFlow() {
    try {
        co_await OutsideServices::Reach(OutsideService::Review);
    } catch (const OutsideServiceError&) {
        // The exception alone does not decide the code: the service's mode, read here, separates
        // being offline from other failures.
        const bool offline = OutsideServices::Mode(OutsideService::Review) == ServiceMode::Offline;
        co_return InfoAnswer{offline ? ReviewErrorCode::NetworkUnavailable : ReviewErrorCode::ServiceFailure};
    }
    co_return InfoAnswer{.info = {Time::UtcNow().toSecsSinceEpoch()}};
}

// The answer to the request comes on a later frame, when the player may be changing screens: the prompt waits for the
// change to end and shows over the screen it leads to.
Task<ReviewErrorCode> ReviewManager::LaunchReviewFlow(ReviewInfo) {
    const auto flow = Get<IScreenFlowController>();
    // Checked before the wait, so that a missing popup is answered at once.
    if (!flow->HasScreen(Screens::NativeReviewPopup)) co_return ReviewErrorCode::PromptUnavailable;
    co_await UntilStill();
    // Checked after the wait, because the popup may have been opened by someone else in the
    // meantime.
    if (flow->IsPopupOpen(Screens::NativeReviewPopup)) co_return ReviewErrorCode::PromptUnavailable;
    co_await NativeReviewPopupGraphics::OpenAndWaitUntilClosed();
    co_return ReviewErrorCode::NoError;
}

NativeReviewObject::NativeReviewObject() : reviewManager_(std::make_shared<ReviewManager>()) {}

Task<bool> NativeReviewObject::RequestReview() {
    // Only an unfinished flow is shared. Once it has completed, with either answer, the next
    // request starts a new one in its place.
    if (pendingReview_ && !pendingReview_->IsCompleted()) return *pendingReview_;
    pendingReview_ = ReviewFlow();
    return *pendingReview_;
}

Task<bool> NativeReviewObject::ReviewFlow() {
    const ReviewManager::InfoAnswer requested = co_await reviewManager_->RequestReviewFlow();
    if (requested.error != ReviewErrorCode::NoError) {
        LogError("The review could not be requested: " + EnumName(requested.error));
        co_return false;
    }
    const ReviewErrorCode launched = co_await reviewManager_->LaunchReviewFlow(requested.info);
    if (launched != ReviewErrorCode::NoError) {
        LogError("The review prompt could not be shown: " + EnumName(launched));
        co_return false;
    }
    // True means that the prompt was shown and has closed, not that the player chose to rate.
    co_return true;
}

}  // namespace vellmoor::HVNativeReview
