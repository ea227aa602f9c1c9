#pragma once

#include "engagement/i_store_rating_service.h"
#include "engagement/mail/support_email_generator.h"
#include "engagement/rating/native_review_object.h"

namespace vellmoor {

// Asks for a rating at most once an app session, right after a world unlock, when remote configuration allows it.
class StoreRatingService : public IStoreRatingService {
public:
    static constexpr auto StorePageHostSetting = "hosts/store_page";
    // How long the retry waits after a popup has gone, so that one that follows at once is not opened over.
    static constexpr double RetryDelaySeconds = 0.5;

    static Task<Ref<StoreRatingService>> Create();

    Task<bool> RequestNativeReview() override;
    void OpenStorePageForReview() override;
    Task<> OpenSupportEmailTemplate(QString origin) override;
    Task<> TryStartRatingProcess(StartRatingData data) override;
    void SetHasChosenGoodRating() override;

    // Empty when the settings name no store host.
    static QUrl StorePageUrl();

private:
    Task<> Setup();
    Task<bool> CanOpenRatingPopup(StartRatingData data);
    Task<> RetryOpeningPopup();
    Task<> StoreGoodRating();

    Ref<HVNativeReview::NativeReviewObject> nativeReview_;
    Ref<SupportEmailGenerator> supportEmailGenerator_;
    bool hasStartedRatingProcessThisSession_ = false;
    // Holds the retry's subscription to the popups' closing while a popup keeps the prompt waiting.
    std::optional<Lifetime> retrySubscription_;
};

}  // namespace vellmoor
