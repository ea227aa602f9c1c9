#pragma once

#include <QQuickItem>
#include <functional>
#include <map>

#include "core/constants/feature_unlock_name.h"
#include "platform/async/task.h"

namespace vellmoor {

class IDatabase;

// Remembers, for each feature that a run can unlock, whether it is unlocked and whether its unlock has been announced.
// A feature has no row until it unlocks, then a pending one, then one that says it was shown.
class IFeatureUnlockService : public Service {
public:
    using UnlockTest = std::function<Task<bool>()>;

    // Marks the feature as unlocked and due to be announced, unless it already has a row.
    virtual Task<> ScheduleFeatureToShowUnlock(FeatureUnlockName featureName) = 0;
    // The item on the screen where each pending feature lives, for those that have one.
    virtual Task<std::map<FeatureUnlockName, QQuickItem*>> GetFeaturesToUnlockIconObjects() = 0;
    // Shrinks those items away, until the announcement's icon lands on them.
    virtual Task<> HideFeaturesToUnlockOriginalIcons() = 0;
    // False only once the feature's announcement has been shown.
    virtual Task<bool> WillFeatureShowUnlock(FeatureUnlockName name) = 0;
    // Announces the pending features one after another, the lowest priority first.
    virtual Task<> ShowUnlockedFeatures() = 0;
    // Awaits the test and, when it passes, schedules the feature's announcement in that database.
    virtual Task<> ScheduleNewFeatureIfUnlocked(Ref<IDatabase> database, FeatureUnlockName name,
                                                UnlockTest checkUnlockMethod) = 0;
    // The same, recording the feature as already announced.
    virtual Task<> AddNewFeatureAsShownIfUnlocked(Ref<IDatabase> database, FeatureUnlockName name,
                                                  UnlockTest checkUnlockMethod) = 0;
};

namespace FeatureUnlockRegisterer {

// A feature's unlock test, given the swordsman's highest world, which the piggy bank goes by.
using UnlockTestMaker = std::function<IFeatureUnlockService::UnlockTest(int swordsmanReachedWorld)>;

// A feature that a run unlocks registers its test from a static object of its own, so that the announcements need
// not know each feature.
bool RegisterUnlockTest(FeatureUnlockName feature, UnlockTestMaker test);
// Tests every feature at the end of a run and schedules the announcements of those that have newly unlocked.
Task<> SetFeaturesToUnlockOnRunEnd();

}  // namespace FeatureUnlockRegisterer

namespace FeatureUnlockFlowMigration {

inline constexpr char kDoneKey[] = "FeatureUnlockHasBeenDone";

// Marks as announced whatever a save from before the announcements had already unlocked. Runs once.
Task<> PrepareFeatureUnlockFlowData();
// Lets it run again at the next start.
void ResetMigrationState();

}  // namespace FeatureUnlockFlowMigration

}  // namespace vellmoor
