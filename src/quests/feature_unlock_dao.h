#pragma once

#include "core/constants/feature_unlock_name.h"
#include "platform/records/record.h"

namespace vellmoor {

class IDatabase;

// A feature that has unlocked, and whether its announcement has been shown (0 or 1). A feature without a row has not
// unlocked as far as announcements go.
struct FeatureUnlockDao {
    FeatureUnlockName FeatureToUnlockName = FeatureUnlockName::None;
    int UnlockAnimationWasShown = 0;
    RECORD(FeatureUnlockDao, FeatureToUnlockName, UnlockAnimationWasShown)
    PRIMARY_KEY(FeatureToUnlockName)

    // Both leave a row that is there already as it is.
    static void AddNewFeatureToShow(IDatabase& database, FeatureUnlockName name);
    static void AddNewFeatureAsShown(IDatabase& database, FeatureUnlockName name);
    static void SetFeatureAsShown(IDatabase& database, FeatureUnlockName name);
};

}  // namespace vellmoor
