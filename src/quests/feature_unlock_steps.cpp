/*
 * Passes the run-end step and the save's migration on to the feature unlock service, returning its
 * tasks to the caller.
 */
#include "core/game_services.h"
#include "quests/i_feature_unlock_service.h"

namespace vellmoor {

Task<> FeatureUnlockRegisterer::SetFeaturesToUnlockOnRunEnd() {
    return Get<IFeatureUnlockService>()->SetFeaturesToUnlockOnRunEnd();
}

Task<> FeatureUnlockFlowMigration::PrepareFeatureUnlockFlowData() {
    return Get<IFeatureUnlockService>()->PrepareFeatureUnlockFlowData();
}

}  // namespace vellmoor
