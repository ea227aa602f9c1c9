/*
 * Keeps one unsigned total for each key, in memory for reading and as a database row for later
 * runs. Get an instance from Create, which fills totals_; one built directly starts with no
 * totals.
 */
#pragma once

#include <QHash>

#include "analytics/i_cumulative_tracker_service.h"
#include "platform/records/record.h"

namespace vellmoor {

struct CumulativeTrackerDao {
    QString Id;
    // Decimal digits, since SQLite's integers are signed.
    QString Value;
    RECORD(CumulativeTrackerDao, Id, Value)
    PRIMARY_KEY(Id)
};

class CumulativeTrackerService : public ICumulativeTrackerService {
public:
    static Task<Ref<CumulativeTrackerService>> Create();

    Task<> IncrementTrackedValue(const QString& key, quint64 incrementValue) override;
    // A key without a total reads as 0 and is not added.
    quint64 GetTrackedValue(const QString& key) const override { return totals_.value(key); }

private:
    QHash<QString, quint64> totals_;
};

}  // namespace vellmoor
