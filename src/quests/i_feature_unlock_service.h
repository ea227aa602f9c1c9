#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Announces the features that a run has unlocked.
class IFeatureUnlockService : public Service {
public:
    virtual Task<> HideFeaturesToUnlockOriginalIcons() = 0;
    virtual Task<> ShowUnlockedFeatures() = 0;
    // Notes what the run that has just ended unlocked, to be announced back in the hub.
    virtual Task<> SetFeaturesToUnlockOnRunEnd() = 0;
    virtual Task<> PrepareFeatureUnlockFlowData() = 0;
};

namespace FeatureUnlockRegisterer {

Task<> SetFeaturesToUnlockOnRunEnd();

}  // namespace FeatureUnlockRegisterer

namespace FeatureUnlockFlowMigration {

// Marks as announced whatever a save from before the announcements had already unlocked.
Task<> PrepareFeatureUnlockFlowData();

}  // namespace FeatureUnlockFlowMigration

}  // namespace vellmoor
