#include "app/pending/stand_ins.h"
#include "engagement/i_local_notification_service.h"

namespace vellmoor {

template <>
Ref<ILocalNotificationService> StandInFor() {
    struct Idle : ILocalNotificationService {
        void SetCanUpdate(bool) override {}
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
