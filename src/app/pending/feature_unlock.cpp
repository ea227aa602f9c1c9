#include "app/pending/stand_ins.h"
#include "quests/i_feature_unlock_service.h"

namespace vellmoor {

template <>
Ref<IFeatureUnlockService> StandInFor() {
    struct Idle : IFeatureUnlockService {
        Task<> HideFeaturesToUnlockOriginalIcons() override { return {}; }
        Task<> ShowUnlockedFeatures() override { return {}; }
    };
    return std::make_shared<Idle>();
}

Task<> FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd() {
    return {};
}

Task<> FeatureUnlockFlowMigration::PrepareFeatureUnlockFlowData() {
    return {};
}

}  // namespace vellmoor
