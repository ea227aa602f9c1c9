/*
 * Serves bundle state from a map in memory and passes changes on to the database without waiting
 * for them. Create fills the map from the stored rows, and InitializeBundlesSave then adds the ids
 * that have none, so that the getters find a row for each bundle built. Setters change the map
 * before they write, so a read right after a set sees the new value. Rows of the older table reach
 * the newer one through a migration step registered here.
 */
#include "offers/bundles/bundles_save.h"

#include "core/logging/i_logger.h"
#include "core/time/epoch.h"
#include "offers/bundles/bundle_epoch.h"
#include "storage/data_migration.h"

namespace vellmoor {

namespace {

// Rewrites the rows of the older table, whose unlock time was a date-time, as epoch seconds. The older table stays.
Task<> MigrateData(Ref<IDatabaseProvider> provider) {
    const Ref<IDatabase> database = provider->GetDatabase(true);
    const std::vector<BundleDao> old = co_await database->GetTable<BundleDao>();
    if (old.empty()) co_return;
    std::vector<OfferBundleDao> rows;
    for (const BundleDao& row : old) {
        // The values follow the field order of OfferBundleDao. The two flags are both bool, so
        // swapping them would compile and mix up unlocked with purchased.
        rows.push_back(
            {row.BundleId, row.IsUnlocked, row.WasPreviouslyPurchased, BundleEpoch::ToEpoch(row.LastUnlockTime)});
    }
    co_await database->InsertData(rows);
}

// The constant exists for its initializer, which registers the step during static initialization,
// so no other code has to call it.
const bool kMigrationAdded = [] {
    DataMigration::AddStep(
        {"Offer bundles: unlock times in epoch seconds", "1.0.0", MigrateData, "com.halvikgames.offer-bundles"});
    return true;
}();

}  // namespace

Task<Ref<BundlesSave>> BundlesSave::Create(Ref<IDatabaseProvider> provider) {
    const Ref<BundlesSave> save(new BundlesSave(provider->GetDatabase(false)));
    const qint64 now = BundleEpoch::Now();
    for (OfferBundleDao row : co_await save->database_->GetTable<OfferBundleDao>()) {
        // A window opened later than now runs its full length from now.
        const qint64 unlocked = row.LastUnlockEpochTime;
        row.LastUnlockEpochTime = Epoch::StartNoLaterThan(unlocked, now, kLogTag, "the window of " + row.BundleId);
        save->saveDataCache_[row.BundleId] = row;
        // Written back so that the window keeps its new start. With 1500 stored and 1000 as now,
        // the row becomes 1000; left unsaved, a start of the game at 1100 would move it to 1100
        // and lengthen the offer again.
        if (row.LastUnlockEpochTime != unlocked) save->Write(row);
    }
    co_return save;
}

void BundlesSave::LogMissingBundle(const QString& id) {
    LogError(kLogTag, "Could not get Bundle with id: " + id);
}

const OfferBundleDao* BundlesSave::Find(const QString& id) const {
    const auto row = saveDataCache_.find(id);
    if (row != saveDataCache_.end()) return &row->second;
    LogMissingBundle(id);
    return nullptr;
}

bool BundlesSave::GetBundleIsUnlocked(const QString& id) const {
    const OfferBundleDao* row = Find(id);
    return row && row->IsUnlocked;
}

bool BundlesSave::GetBundleWasPreviouslyPurchased(const QString& id) const {
    const OfferBundleDao* row = Find(id);
    return row && row->WasPreviouslyPurchased;
}

QDateTime BundlesSave::GetBundleLastUnlockTime(const QString& id) const {
    const OfferBundleDao* row = Find(id);
    return row ? BundleEpoch::ToDateTime(row->LastUnlockEpochTime) : BundleEpoch::ZeroDateTime();
}

// An existing row is returned as it is and the given time is ignored: a row with 700 keeps 700
// when called with 0. The reference stays valid when other rows are added, as map nodes do not
// move.
OfferBundleDao& BundlesSave::RowOf(const QString& id, qint64 newRowUnlockTime) {
    const auto [row, isNew] = saveDataCache_.try_emplace(id, OfferBundleDao{id, false, false, newRowUnlockTime});
    return row->second;
}

void BundlesSave::SetBundleIsUnlocked(const QString& id, bool value) {
    // The current time goes only into a new row. An existing row keeps its old time, so an unlock
    // must also call SetBundleLastUnlockTime.
    OfferBundleDao& row = RowOf(id, BundleEpoch::Now());
    row.IsUnlocked = value;
    Write(row);
}

void BundlesSave::SetBundleWasPreviouslyPurchased(const QString& id, bool value) {
    OfferBundleDao& row = RowOf(id, BundleEpoch::Now());
    row.WasPreviouslyPurchased = value;
    Write(row);
}

void BundlesSave::SetBundleLastUnlockTime(const QString& id, const QDateTime& time) {
    OfferBundleDao& row = RowOf(id, 0);
    row.LastUnlockEpochTime = BundleEpoch::ToEpoch(time);
    Write(row);
}

void BundlesSave::InitializeBundlesSave(const std::vector<QString>& ids) {
    std::vector<OfferBundleDao> rows;
    for (const QString& id : ids) {
        // RowOf also puts the fresh row into the cache, so an id listed twice is found there the
        // second time and inserted once.
        if (!saveDataCache_.contains(id)) rows.push_back(RowOf(id, 0));
    }
    if (!rows.empty()) database_->InsertData(rows);
}

void BundlesSave::Write(const OfferBundleDao& row) {
    // The cache has the change already; the write is queued.
    database_->InsertData(row);
}

}  // namespace vellmoor
