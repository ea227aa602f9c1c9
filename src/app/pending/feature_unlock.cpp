/*
 * Supplies a feature unlock service whose steps do nothing: no icon is hidden, no feature is shown
 * or set, and no flow data is prepared.
 */
#include "app/pending/stand_ins.h"
#include "quests/i_feature_unlock_service.h"

namespace vellmoor {

template <>
Ref<IFeatureUnlockService> StandInFor() {
    struct Idle : IFeatureUnlockService {
        Task<> HideFeaturesToUnlockOriginalIcons() override { return {}; }
        Task<> ShowUnlockedFeatures() override { return {}; }
        Task<> SetFeaturesToUnlockOnRunEnd() override { return {}; }
        Task<> PrepareFeatureUnlockFlowData() override { return {}; }
    };
    return std::make_shared<Idle>();
}

}  // namespace vellmoor
