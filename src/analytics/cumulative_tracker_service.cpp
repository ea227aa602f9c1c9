/*
 * Totals are loaded once in Create and then kept in memory, with each increment also written to
 * the database.
 */
#include "analytics/cumulative_tracker_service.h"

#include "storage/i_database_service.h"

namespace vellmoor {

Task<Ref<CumulativeTrackerService>> CumulativeTrackerService::Create() {
    const auto service = std::make_shared<CumulativeTrackerService>();
    for (const CumulativeTrackerDao& row : co_await GameDatabase()->GetTable<CumulativeTrackerDao>()) {
        service->totals_[row.Id] = row.Value.toULongLong();
    }
    co_return service;
}

Task<> CumulativeTrackerService::IncrementTrackedValue(const QString& key, quint64 incrementValue) {
    // A new key starts at 0. With 5 stored, adding 3 makes the total 8 before the row is written,
    // so GetTrackedValue already returns 8.
    const quint64 total = totals_[key] += incrementValue;
    return GameDatabase()->InsertData(CumulativeTrackerDao{key, QString::number(total)});
}

}  // namespace vellmoor
