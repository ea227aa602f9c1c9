#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// Announces the features that a run has unlocked.
class IFeatureUnlockService : public Service {
public:
    virtual Task<> HideFeaturesToUnlockOriginalIcons() = 0;
    virtual Task<> ShowUnlockedFeatures() = 0;
};

namespace FeatureUnlockRegisterer {

Task<> SetFeaturesToUnlockOnRunEnd();

}  // namespace FeatureUnlockRegisterer

namespace FeatureUnlockFlowMigration {

// Marks as announced whatever a save from before the announcements had already unlocked.
Task<> PrepareFeatureUnlockFlowData();

}  // namespace FeatureUnlockFlowMigration

}  // namespace vellmoor
