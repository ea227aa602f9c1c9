#pragma once

#include "platform/async/lifetime.h"
#include "platform/async/task.h"
#include "platform/records/enum_names.h"

namespace vellmoor::HVNativeReview {

// What a step of the review flow answers.
NAMED_ENUM(ReviewErrorCode, NoError, NetworkUnavailable, ServiceFailure, PromptUnavailable);

// What the review service hands over for one prompt.
struct ReviewInfo {
    qint64 requestedAt = 0;
};

// The device's side of the review: the review service is asked for leave to prompt, and the prompt is our own
// small popup. Each step answers with an error code.
class ReviewManager : public Shared {
public:
    struct InfoAnswer {
        ReviewErrorCode error = ReviewErrorCode::NoError;
        ReviewInfo info;
    };

    // Waits while the "Review" switch stalls; offline or failing, it answers with that error.
    Task<InfoAnswer> RequestReviewFlow();
    // Completes when the player has closed the prompt.
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info);
};

// Shows the review prompt, one flow at a time.
class NativeReviewObject : public Shared {
public:
    NativeReviewObject();

    // True when both steps went through. While a flow runs, every request gets that flow's answer.
    Task<bool> RequestReview();

private:
    Task<bool> ReviewFlow();

    Ref<ReviewManager> reviewManager_;
    std::optional<Task<bool>> pendingReview_;
};

}  // namespace vellmoor::HVNativeReview
