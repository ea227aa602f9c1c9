#include "app/pending/stand_ins.h"
#include "engagement/i_local_notification_service.h"
#include "engagement/i_store_rating_service.h"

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
        Task<> TryStartRatingProcess(StartRatingData) override { return {}; }
        Task<> OpenSupportEmailTemplate(QString) override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
