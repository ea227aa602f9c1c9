/*
 * Keeps the saved record of unlocked features in one table, where 0 marks an announcement still to
 * be made and 1 one already made. The two add methods share an insert that leaves an existing row
 * alone, and SetFeatureAsShown is what moves a row from 0 to 1. Single reads fall back to a
 * default row, so a caller gets a value even from an empty table.
 */
#include "quests/feature_unlock_dao.h"

#include "storage/i_database.h"

namespace vellmoor {
namespace {

// A plain insert would fail, and be logged, for a feature that has a row already; that row must keep its state.
void InsertUnlessPresent(IDatabase& database, FeatureUnlockName name, int shown) {
    database.WriteQuery<FeatureUnlockDao>(
        "INSERT OR IGNORE INTO FeatureUnlockDao (FeatureToUnlockName, UnlockAnimationWasShown) VALUES (?, ?)",
        {static_cast<int>(name), shown});
}

}  // namespace

Task<FeatureUnlockDao> FeatureUnlockDao::TryGetData(Ref<IDatabase> database, SqlQuery query) {
    const std::vector<FeatureUnlockDao> rows = co_await database->ReadQuery<FeatureUnlockDao>(query);
    co_return rows.empty() ? CreateDefaultData() : rows.front();
}

Task<std::vector<FeatureUnlockDao>> FeatureUnlockDao::GetAllFeaturesToShowUnlock(IDatabase& database) {
    return database.ReadQuery<FeatureUnlockDao>(GetAllFeaturesToShowUnlockQuery);
}

// A missing row and a pending one both give 0 for UnlockAnimationWasShown; only
// FeatureToUnlockName, None in the default row, tells them apart.
Task<FeatureUnlockDao> FeatureUnlockDao::GetFeatureUnlockShownData(Ref<IDatabase> database, FeatureUnlockName name) {
    return TryGetData(std::move(database),
                      {"SELECT * FROM FeatureUnlockDao WHERE FeatureToUnlockName=? LIMIT 1", {static_cast<int>(name)}});
}

void FeatureUnlockDao::AddNewFeatureToShow(IDatabase& database, FeatureUnlockName name) {
    InsertUnlessPresent(database, name, 0);
}

void FeatureUnlockDao::AddNewFeatureAsShown(IDatabase& database, FeatureUnlockName name) {
    InsertUnlessPresent(database, name, 1);
}

// Changes nothing for a feature without a row, so the feature has to be added first.
void FeatureUnlockDao::SetFeatureAsShown(IDatabase& database, FeatureUnlockName name) {
    database.WriteQuery<FeatureUnlockDao>(
        "UPDATE FeatureUnlockDao SET UnlockAnimationWasShown = 1 WHERE FeatureToUnlockName = ?",
        {static_cast<int>(name)});
}

Task<> FeatureUnlockDao::ClearFeatureUnlockSave(IDatabase& database) {
    return database.ClearTable<FeatureUnlockDao>();
}

}  // namespace vellmoor
