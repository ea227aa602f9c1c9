/*
 * Supplies rating and survey services that ask nothing of the player: requests to rate or to email
 * support do no work, and the news that a run has started is not kept.
 */
#include "app/pending/stand_ins.h"
#include "engagement/i_store_rating_service.h"
#include "engagement/i_survey_service.h"

namespace vellmoor {

template <>
Ref<IStoreRatingService> StandInFor() {
    struct Idle : IStoreRatingService {
        Task<> TryStartRatingProcess(StartRatingData) override { return {}; }
        Task<> OpenSupportEmailTemplate(QString) override { return {}; }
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
