#include "app/pending/stand_ins.h"
#include "offers/ads/i_ads_service.h"

namespace vellmoor {

template <>
Ref<IAdsService> StandInFor() {
    struct Idle : IAdsService {
        Task<bool> HasRewardedVideo() override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
