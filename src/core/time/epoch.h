#pragma once

#include <QDateTime>
#include <chrono>

#include "platform/async/time.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

// The half hours of a day, as minutes since midnight.
NAMED_ENUM(HourOfTheDay, _00_00AM = 0, _00_30AM = 30, _01_00AM = 60, _01_30AM = 90, _02_00AM = 120, _02_30AM = 150,
           _03_00AM = 180, _03_30AM = 210, _04_00AM = 240, _04_30AM = 270, _05_00AM = 300, _05_30AM = 330,
           _06_00AM = 360, _06_30AM = 390, _07_00AM = 420, _07_30AM = 450, _08_00AM = 480, _08_30AM = 510,
           _09_00AM = 540, _09_30AM = 570, _10_00AM = 600, _10_30AM = 630, _11_00AM = 660, _11_30AM = 690,
           _12_00PM = 720, _12_30PM = 750, _01_00PM = 780, _01_30PM = 810, _02_00PM = 840, _02_30PM = 870,
           _03_00PM = 900, _03_30PM = 930, _04_00PM = 960, _04_30PM = 990, _05_00PM = 1020, _05_30PM = 1050,
           _06_00PM = 1080, _06_30PM = 1110, _07_00PM = 1140, _07_30PM = 1170, _08_00PM = 1200, _08_30PM = 1230,
           _09_00PM = 1260, _09_30PM = 1290, _10_00PM = 1320, _10_30PM = 1350, _11_00PM = 1380, _11_30PM = 1410);

// Whole UTC seconds since 1970, with an offset for testers that is never stored. Each clock has its own.
template <class Clock>
struct ShiftableClock {
    static constexpr qint64 Minute = 60;
    static constexpr qint64 Hour = 60 * Minute;
    static constexpr qint64 Day = 24 * Hour;

    static inline bool IsDebug = false;
    static inline qint64 DebugOffset = 0;

    static qint64 Now() { return Time::UtcNow().toSecsSinceEpoch() + ActiveOffset(); }
    static std::chrono::seconds ToSpan(qint64 seconds) { return std::chrono::seconds(seconds); }

    static void SetDebug(bool isDebug) { IsDebug = isDebug; }
    static void SetDebugOffset(qint64 seconds) { DebugOffset = seconds; }
    static void AddDebugOffset(qint64 seconds) { DebugOffset += seconds; }

protected:
    static qint64 ActiveOffset() { return IsDebug ? DebugOffset : 0; }
};

// The game's clock.
struct Epoch : ShiftableClock<Epoch> {
    static constexpr qint64 Week = 7 * Day;

    // Midnight UTC of the real date, plus the offset.
    static qint64 Today();
    static qint64 Yesterday() { return Today() - Day; }

    // Takes the date and time of day as they read, whatever their zone.
    static qint64 ToEpoch(const QDateTime& dateTime);
    static qint64 ToEpoch(HourOfTheDay hour) { return Today() + static_cast<int>(hour) * Minute; }
    static QDateTime ToDateTime(qint64 epoch) { return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC); }
    static QDateTime ToLocalDateTime(qint64 epoch) { return ToDateTime(epoch).toLocalTime(); }
    // On the real date, without the offset.
    static QDateTime ToDatetime(HourOfTheDay hour) { return ToDateTime(ToEpoch(hour) - ActiveOffset()); }
    static qint64 ConvertEpochToDays(qint64 epoch) { return epoch / Day; }
    static qint64 InSeconds(qint64 days, qint64 hours, qint64 minutes) {
        return days * Day + hours * Hour + minutes * Minute;
    }

    // "1d2h30m" in seconds. Any other text is an Error, which is also logged unless that is suppressed.
    static qint64 ParseDayHourMinute(const QString& text, bool suppressErrorMsg = false);
    static qint64 ParseDayHourMinute(const QString& text, int& days, int& hours, int& minutes,
                                     bool suppressErrorMsg = false);
    static bool ValidateDayHourMinute(const QString& text);

    // The present moment is neither the next nor the last.
    static qint64 GetNextOccurence(HourOfTheDay hour);
    static qint64 GetLastOccurence(HourOfTheDay hour);

    // "25:00:00" for 90000.
    static QString ToFormattedString(qint64 seconds);

    // A stored moment that a wait is counted from, as the wait takes it. One later than now was stored while the clock
    // was ahead, or before it was put back: it counts as now, so that the wait starts again at its own length rather
    // than lasting until the clock catches up, and whoever keeps the moment stores it so. That is logged, with the
    // wait's name, under `tag`.
    static qint64 StartNoLaterThanNow(qint64 start, const QString& tag, const QString& wait) {
        return StartNoLaterThan(start, Now(), tag, wait);
    }
    // For a wait that another clock counts.
    static qint64 StartNoLaterThan(qint64 start, qint64 now, const QString& tag, const QString& wait);
    // The same for a stored moment that a wait ends at, and the longest that the wait can last.
    static qint64 EndNoLaterThan(qint64 end, qint64 longest, const QString& tag, const QString& wait);
};

// The income vault's clock, under the name its code knows it by, is the game clock: one testers' offset moves both,
// so that the patrol follows the testers' clock.
using PackageEpoch = Epoch;

// Results keep the argument's offset from UTC.
namespace DateTimeOffsetUtils {

QDateTime GetMidnight(const QDateTime& dateTime);
QDateTime GetPreviousOrCurrentWeekday(const QDateTime& start, Qt::DayOfWeek day);
// `start` itself when it falls on that day.
QDateTime GetNextWeekday(const QDateTime& start, Qt::DayOfWeek day);

}  // namespace DateTimeOffsetUtils

}  // namespace vellmoor
