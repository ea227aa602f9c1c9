#pragma once

#include "core/constants/feature_unlock_name.h"
#include "platform/async/task.h"
#include "platform/records/record.h"
#include "storage/i_database.h"

namespace vellmoor {

// A feature that has unlocked, and whether its announcement has been shown (0 or 1). A feature without a row has not
// unlocked as far as announcements go.
struct FeatureUnlockDao {
    FeatureUnlockName FeatureToUnlockName = FeatureUnlockName::None;
    int UnlockAnimationWasShown = 0;
    RECORD(FeatureUnlockDao, FeatureToUnlockName, UnlockAnimationWasShown)
    PRIMARY_KEY(FeatureToUnlockName)
    STORED_VALUES(VALUES_OF(UnlockAnimationWasShown, 0, 1))

    static constexpr char GetAllEntriesQuery[] = "SELECT * FROM FeatureUnlockDao";
    static constexpr char GetAllFeaturesToShowUnlockQuery[] =
        "SELECT * FROM FeatureUnlockDao WHERE UnlockAnimationWasShown=0";

    // What a read that finds nothing answers: no feature, not shown.
    static FeatureUnlockDao CreateDefaultData() { return {}; }
    // The first row the query gives, or the default one.
    static Task<FeatureUnlockDao> TryGetData(Ref<IDatabase> database, SqlQuery query);

    // The features whose announcement is pending, in the table's order.
    static Task<std::vector<FeatureUnlockDao>> GetAllFeaturesToShowUnlock(IDatabase& database);
    // The feature's row, or the default one when it has none.
    static Task<FeatureUnlockDao> GetFeatureUnlockShownData(Ref<IDatabase> database, FeatureUnlockName name);

    // Both leave a row that is there already as it is.
    static void AddNewFeatureToShow(IDatabase& database, FeatureUnlockName name);
    static void AddNewFeatureAsShown(IDatabase& database, FeatureUnlockName name);
    static void SetFeatureAsShown(IDatabase& database, FeatureUnlockName name);
    // Forgets every feature, announced or not. The feature unlock service knows what is pending from the table as it
    // was at its creation: a clear takes full effect at the next start.
    static Task<> ClearFeatureUnlockSave(IDatabase& database);
};

}  // namespace vellmoor
