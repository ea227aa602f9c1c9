#pragma once

#include <QDateTime>

namespace vellmoor {

// The offer bundles' own clock: the device's UTC time, to the millisecond. Bundle windows follow it, and the testers'
// offset of the game clock does not move them.
struct BundleEpoch {
    static constexpr qint64 Minute = 60;
    static constexpr qint64 Hour = 3600;
    static constexpr qint64 Day = 86400;
    static constexpr qint64 Week = 604800;

    // 1970-01-01 00:00 UTC.
    static QDateTime EpochStart();
    // The date-time of no save at all: 0001-01-01 00:00 UTC.
    static QDateTime ZeroDateTime();
    static bool IsZero(const QDateTime& dateTime) { return dateTime == ZeroDateTime(); }

    static QDateTime UtcNow();
    // Whole seconds since 1970, truncated toward zero.
    static qint64 Now();
    static QDateTime ToDateTime(qint64 seconds);
    static qint64 ToEpoch(const QDateTime& dateTime);

    // From `start` plus `seconds` to now, in whole seconds truncated toward zero, held within 32 bits.
    static int RemainingSeconds(const QDateTime& start, int seconds);
    // Milliseconds from `start` to now: the elapsed time with its fractions.
    static qint64 ElapsedMilliseconds(const QDateTime& start);
};

}  // namespace vellmoor
