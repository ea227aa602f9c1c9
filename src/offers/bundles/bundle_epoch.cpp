/*
 * Converts between date-times and whole epoch seconds, and measures bundle windows against the
 * device's UTC time. Differences are taken in milliseconds and divided last, so fractions are not
 * lost early.
 */
#include "offers/bundles/bundle_epoch.h"

#include <algorithm>
#include <limits>

#include "platform/async/time.h"

namespace vellmoor {

QDateTime BundleEpoch::EpochStart() {
    return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

QDateTime BundleEpoch::ZeroDateTime() {
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QDateTime BundleEpoch::UtcNow() {
    return Time::UtcNow().toUTC();
}

qint64 BundleEpoch::Now() {
    return ToEpoch(UtcNow());
}

QDateTime BundleEpoch::ToDateTime(qint64 seconds) {
    return EpochStart().addSecs(seconds);
}

qint64 BundleEpoch::ToEpoch(const QDateTime& dateTime) {
    // Division truncates toward zero, also before 1970.
    return dateTime.toMSecsSinceEpoch() / 1000;
}

int BundleEpoch::RemainingSeconds(const QDateTime& start, int seconds) {
    // For 60 seconds, 59.5 elapsed leave 500 ms and yield 0; 61.5 elapsed leave -1500 ms and yield
    // -1.
    const qint64 milliseconds = start.toMSecsSinceEpoch() + qint64(seconds) * 1000 - UtcNow().toMSecsSinceEpoch();
    const qint64 whole = milliseconds / 1000;
    // Clamped before the cast: a start at ZeroDateTime lies over 60 billion seconds back and
    // yields the lowest int, not a wrapped value.
    return static_cast<int>(
        std::clamp<qint64>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

qint64 BundleEpoch::ElapsedMilliseconds(const QDateTime& start) {
    return UtcNow().toMSecsSinceEpoch() - start.toMSecsSinceEpoch();
}

}  // namespace vellmoor
