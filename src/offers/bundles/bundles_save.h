#pragma once

#include <QDateTime>
#include <map>

#include "platform/records/record.h"
#include "storage/i_database_provider.h"

namespace vellmoor {

// One offer bundle's state, in the synced save.
struct OfferBundleDao {
    // The bundle's product id.
    QString BundleId;
    // Set once, the first time an unlockable bundle's condition held.
    bool IsUnlocked = false;
    // The rewards of the current offer were delivered.
    bool WasPreviouslyPurchased = false;
    // Whole seconds since 1970 UTC of the last unlock; 0 when never unlocked.
    qint64 LastUnlockEpochTime = 0;
    RECORD(OfferBundleDao, BundleId, IsUnlocked, WasPreviouslyPurchased, LastUnlockEpochTime)
    PRIMARY_KEY(BundleId)
    STORED_VALUES(MOMENT_VALUES(LastUnlockEpochTime))
};

// The state as saves kept it before the unlock time became epoch seconds. Only the migration reads it.
struct BundleDao {
    QString BundleId;
    bool IsUnlocked = false;
    bool WasPreviouslyPurchased = false;
    QDateTime LastUnlockTime;
    RECORD(BundleDao, BundleId, IsUnlocked, WasPreviouslyPurchased, LastUnlockTime)
    PRIMARY_KEY(BundleId)
};

// Every bundle's state, read once and kept in memory: a change is seen at once and its write is queued.
class BundlesSave : public Shared {
public:
    static constexpr auto kLogTag = "HVOfferBundles";

    static Task<Ref<BundlesSave>> Create(Ref<IDatabaseProvider> provider);

    // False, or the zero date-time, with an error in the log, for an id without a row.
    bool GetBundleIsUnlocked(const QString& id) const;
    bool GetBundleWasPreviouslyPurchased(const QString& id) const;
    QDateTime GetBundleLastUnlockTime(const QString& id) const;

    // An id without a row gets one.
    void SetBundleIsUnlocked(const QString& id, bool value);
    void SetBundleWasPreviouslyPurchased(const QString& id, bool value);
    void SetBundleLastUnlockTime(const QString& id, const QDateTime& time);

    // Gives every id without a row a fresh one; rows that exist are left alone.
    void InitializeBundlesSave(const std::vector<QString>& ids);

    static void LogMissingBundle(const QString& id);

private:
    explicit BundlesSave(Ref<IDatabase> database) : database_(std::move(database)) {}

    const OfferBundleDao* Find(const QString& id) const;
    // The row of the id, made with both flags false and the given unlock time when there is none.
    OfferBundleDao& RowOf(const QString& id, qint64 newRowUnlockTime);
    void Write(const OfferBundleDao& row);

    Ref<IDatabase> database_;
    std::map<QString, OfferBundleDao> saveDataCache_;
};

}  // namespace vellmoor
