/*
 * Turns dates, half hours of the day and duration texts into whole seconds on the game's clock,
 * and picks midnights and weekdays. Moments built from Now() and Today() both carry the testers'
 * offset, so they can be compared with each other. The parsers and the validator share one reader
 * and therefore accept the same texts.
 */
#include "core/time/epoch.h"

#include "core/logging/i_logger.h"
#include "platform/system/error.h"

namespace vellmoor {
namespace {

constexpr auto kFailedToParseDaysHoursMinutesError =
    "Failed to parse given days_hours_minutes string. Please check the config used if it fits the pattern '0d0h0m'";

enum class DurationFault { None, NotANumber, MissingPiece };

// Each part is read before the next is looked for: "2h" is no number of days, "5d3" lacks its hours' end.
DurationFault ReadDayHourMinute(QString text, int& days, int& hours, int& minutes) {
    // Each pass splits off the text before its unit and hands the rest to the next. "1d2h30m"
    // gives 1 and "2h30m", then 2 and "30m", then 30, which InSeconds turns into 95400.
    const std::pair<char, int*> units[] = {{'d', &days}, {'h', &hours}, {'m', &minutes}};
    for (const auto& [unit, number] : units) {
        const QStringList pieces = text.split(QChar(unit));
        bool isNumber = false;
        *number = pieces.first().trimmed().toInt(&isNumber);
        // Numbers are written as they are read, so after a fault the earlier ones stay set and the
        // failing one is 0.
        if (!isNumber) return DurationFault::NotANumber;
        if (unit == 'm') break;
        if (pieces.size() < 2) return DurationFault::MissingPiece;
        text = pieces.at(1);
    }
    return DurationFault::None;
}

// In a zone with daylight saving, adding days could change the offset; pinning the offset first
// keeps that of the argument.
QDateTime AtFixedOffset(const QDateTime& dateTime) {
    return dateTime.toOffsetFromUtc(dateTime.offsetFromUtc());
}

}  // namespace

qint64 Epoch::Today() {
    // The offset is added after the date is cut to midnight, so it never changes how far Now()
    // lies from Today().
    return Time::UtcNow().date().startOfDay(Qt::UTC).toSecsSinceEpoch() + ActiveOffset();
}

qint64 Epoch::ToEpoch(const QDateTime& dateTime) {
    // Adding the offset undoes the shift to UTC: 12:00 at +02:00 is 10:00 UTC, and 7200 s more
    // makes it count as 12:00.
    return dateTime.toSecsSinceEpoch() + dateTime.offsetFromUtc();
}

qint64 Epoch::StartNoLaterThan(qint64 start, qint64 now, const QString& tag, const QString& wait) {
    if (start <= now) return start;
    LogWarning(
        tag,
        QString("The clock is behind the start of %1, by %2 s: it starts again from now").arg(wait).arg(start - now));
    return now;
}

qint64 Epoch::EndNoLaterThan(qint64 end, qint64 longest, const QString& tag, const QString& wait) {
    // A negative length counts as 0, so the result is never cut to before now. With a length of
    // 3600, an end 5000 s ahead is logged as 1400 s over and becomes now + 3600.
    const qint64 latest = Now() + std::max<qint64>(longest, 0);
    if (end <= latest) return end;
    LogWarning(tag, QString("The clock is behind the end of %1, by %2 s past its length: it runs its length from now")
                        .arg(wait)
                        .arg(end - latest));
    return latest;
}

qint64 Epoch::ParseDayHourMinute(const QString& text, bool suppressErrorMsg) {
    int days = 0, hours = 0, minutes = 0;
    return ParseDayHourMinute(text, days, hours, minutes, suppressErrorMsg);
}

qint64 Epoch::ParseDayHourMinute(const QString& text, int& days, int& hours, int& minutes, bool suppressErrorMsg) {
    const DurationFault fault = ReadDayHourMinute(text, days, hours, minutes);
    if (fault == DurationFault::None) return InSeconds(days, hours, minutes);
    // A piece that is missing is not logged; a number that is none, or no text at all, is.
    if (!suppressErrorMsg && fault == DurationFault::NotANumber) {
        LogError(LoggerTags::GenericLibrary, kFailedToParseDaysHoursMinutesError);
    }
    throw Error("\"" + text + "\" is no duration of the form 0d0h0m");
}

// Every fault answers false, a piece that is missing too: the callers check a value from the remote configuration
// with it before they read it, and fall back on the built-in value.
bool Epoch::ValidateDayHourMinute(const QString& text) {
    int days = 0, hours = 0, minutes = 0;
    return ReadDayHourMinute(text, days, hours, minutes) == DurationFault::None;
}

qint64 Epoch::GetNextOccurence(HourOfTheDay hour) {
    const qint64 today = ToEpoch(hour);
    // At 14:00, an hour of 18:00 gives today's and 06:00 gives tomorrow's.
    return today > Now() ? today : today + Day;
}

qint64 Epoch::GetLastOccurence(HourOfTheDay hour) {
    const qint64 today = ToEpoch(hour);
    return today < Now() ? today : today - Day;
}

QString Epoch::ToFormattedString(qint64 seconds) {
    // Hours are not wrapped into days and take more than two digits when needed; 3725 gives
    // "01:02:05".
    return QString::asprintf("%.2lld:%.2lld:%.2lld", seconds / Hour, seconds % Hour / Minute, seconds % Minute);
}

QDateTime DateTimeOffsetUtils::GetMidnight(const QDateTime& dateTime) {
    return dateTime.date().startOfDay(Qt::OffsetFromUTC, dateTime.offsetFromUtc());
}

QDateTime DateTimeOffsetUtils::GetPreviousOrCurrentWeekday(const QDateTime& start, Qt::DayOfWeek day) {
    // Days run from Monday as 1 to Sunday as 7, and the added 7 keeps the remainder from going
    // negative. From a Wednesday back to Monday it is (3 - 1 + 7) % 7 = 2 days; the time of day
    // stays.
    return AtFixedOffset(start).addDays(-((start.date().dayOfWeek() - day + 7) % 7));
}

QDateTime DateTimeOffsetUtils::GetNextWeekday(const QDateTime& start, Qt::DayOfWeek day) {
    // The same count forwards: from a Wednesday to Monday it is (1 - 3 + 7) % 7 = 5 days.
    return AtFixedOffset(start).addDays((day - start.date().dayOfWeek() + 7) % 7);
}

}  // namespace vellmoor
