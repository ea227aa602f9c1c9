#include "core/time/epoch.h"

#include "core/logging/i_logger.h"
#include "platform/system/error.h"

namespace vellmoor {
namespace {

constexpr auto kFailedToParseDaysHoursMinutesError =
    "Failed to parse given days_hours_minutes string. Please check the config used if it fits the pattern '0d0h0m'";

bool ReadDayHourMinute(QString text, int& days, int& hours, int& minutes) {
    for (const auto& [unit, number] : {std::pair('d', &days), std::pair('h', &hours), std::pair('m', &minutes)}) {
        const QStringList pieces = text.split(QChar(unit));
        bool isNumber = false;
        *number = pieces.first().toInt(&isNumber);
        if (!isNumber) return false;
        text = pieces.value(1);
    }
    return true;
}

QDateTime AtFixedOffset(const QDateTime& dateTime) {
    return dateTime.toOffsetFromUtc(dateTime.offsetFromUtc());
}

}  // namespace

qint64 Epoch::Today() {
    return Time::UtcNow().date().startOfDay(Qt::UTC).toSecsSinceEpoch() + ActiveOffset();
}

qint64 Epoch::ToEpoch(const QDateTime& dateTime) {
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
    if (ReadDayHourMinute(text, days, hours, minutes)) return InSeconds(days, hours, minutes);
    if (!suppressErrorMsg) LogError(LoggerTags::GenericLibrary, kFailedToParseDaysHoursMinutesError);
    throw Error("\"" + text + "\" is no duration of the form 0d0h0m");
}

bool Epoch::ValidateDayHourMinute(const QString& text) {
    int days = 0, hours = 0, minutes = 0;
    return ReadDayHourMinute(text, days, hours, minutes);
}

qint64 Epoch::GetNextOccurence(HourOfTheDay hour) {
    const qint64 today = ToEpoch(hour);
    return today > Now() ? today : today + Day;
}

qint64 Epoch::GetLastOccurence(HourOfTheDay hour) {
    const qint64 today = ToEpoch(hour);
    return today < Now() ? today : today - Day;
}

QString Epoch::ToFormattedString(qint64 seconds) {
    return QString::asprintf("%.2lld:%.2lld:%.2lld", seconds / Hour, seconds % Hour / Minute, seconds % Minute);
}

QDateTime DateTimeOffsetUtils::GetMidnight(const QDateTime& dateTime) {
    return dateTime.date().startOfDay(Qt::OffsetFromUTC, dateTime.offsetFromUtc());
}

QDateTime DateTimeOffsetUtils::GetPreviousOrCurrentWeekday(const QDateTime& start, Qt::DayOfWeek day) {
    return AtFixedOffset(start).addDays(-((start.date().dayOfWeek() - day + 7) % 7));
}

QDateTime DateTimeOffsetUtils::GetNextWeekday(const QDateTime& start, Qt::DayOfWeek day) {
    return AtFixedOffset(start).addDays((day - start.date().dayOfWeek() + 7) % 7);
}

}  // namespace vellmoor
