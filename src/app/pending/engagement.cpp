#include "app/pending/stand_ins.h"
#include "engagement/i_local_notification_service.h"
#include "engagement/i_store_rating_service.h"
#include "engagement/i_survey_service.h"

namespace vellmoor {

template <>
Ref<ILocalNotificationService> StandInFor() {
    struct Idle : ILocalNotificationService {
        void SetCanUpdate(bool) override {}
    };
    return std::make_shared<Idle>();
}

template <>
Ref<IStoreRatingService> StandInFor() {
    struct Idle : IStoreRatingService {
        Task<bool> RequestNativeReview() override { return Task<bool>::Completed(false); }
        void OpenStorePageForReview() override {}
        Task<> OpenSupportEmailTemplate(QString) override { return {}; }
        Task<> TryStartRatingProcess(StartRatingData) override { return {}; }
        void SetHasChosenGoodRating() override {}
    };
    return std::make_shared<Idle>();
}

template <>
Ref<ISurveyService> StandInFor() {
    struct Idle : ISurveyService {
        void SetHasStartedARun() override {}
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
