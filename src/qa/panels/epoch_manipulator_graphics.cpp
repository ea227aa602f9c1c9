#include "qa/panels/epoch_manipulator_graphics.h"

#include <QLocale>

#include "platform/async/time.h"

namespace vellmoor {
namespace {

QString Padded(qint64 value, qsizetype width) {
    return QString::number(value).rightJustified(width, '0');
}

// One run of a field letter, such as "yyyy" or "MMM".
QString Field(const QDateTime& dateTime, QChar letter, qsizetype count) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    switch (letter.unicode()) {
        case 'y':
            if (count <= 2) return Padded(date.year() % 100, count);
            return Padded(date.year(), count);
        case 'M':
            if (count <= 2) return Padded(date.month(), count);
            return english.monthName(date.month(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        case 'd':
            if (count <= 2) return Padded(date.day(), count);
            return english.dayName(date.dayOfWeek(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        case 'H':
            return Padded(time.hour(), std::min<qsizetype>(count, 2));
        case 'h':
            return Padded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, std::min<qsizetype>(count, 2));
        case 'm':
            return Padded(time.minute(), std::min<qsizetype>(count, 2));
        case 's':
            return Padded(time.second(), std::min<qsizetype>(count, 2));
        case 'f':
            return Padded(time.msec(), 3).leftJustified(count, '0').left(count);
        case 't': {
            const QString amPm = time.hour() < 12 ? "AM" : "PM";
            return count == 1 ? amPm.left(1) : amPm;
        }
        default:
            return QString(count, letter);
    }
}

}  // namespace

QString FormatDateTimePattern(const QDateTime& dateTime, const QString& pattern) {
    static const QString fields = "yMdHhmsft";
    QString text;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == '\'' || c == '"') {
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            text += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
        } else if (c == '\\') {
            if (i + 1 < pattern.size()) text += pattern[i + 1];
            i += 2;
        } else if (fields.contains(c)) {
            qsizetype run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c) ++run;
            text += Field(dateTime, c, run);
            i += run;
        } else {
            text += c;
            ++i;
        }
    }
    return text;
}

void EpochManipulatorGraphics::OnCreate() {
    resetChanges->OnClick.Subscribe(this, &EpochManipulatorGraphics::ResetChanges);
    dayChanger->OnChange.Subscribe(this, &EpochManipulatorGraphics::OnDayChange);
    hourChanger->OnChange.Subscribe(this, &EpochManipulatorGraphics::OnHourChange);
    minuteChanger->OnChange.Subscribe(this, &EpochManipulatorGraphics::OnMinuteChange);
}

void EpochManipulatorGraphics::Change(qint64 seconds) {
    Epoch::SetDebug(true);
    Epoch::AddDebugOffset(seconds);
    OnChange();
    UpdateNowDisplay();
}

void EpochManipulatorGraphics::MoveTo(qint64 epoch) {
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(epoch - Time::UtcNow().toSecsSinceEpoch());
    OnChange();
    UpdateNowDisplay();
}

void EpochManipulatorGraphics::ResetChanges() {
    Epoch::SetDebugOffset(0);
    Epoch::SetDebug(false);
    OnChange();
    UpdateNowDisplay();
}

void EpochManipulatorGraphics::UpdateNowDisplay() {
    const qint64 now = Epoch::Now();
    nowLabelEpoch->SetText(QString::number(now));
    nowLabel->SetText(FormatDateTimePattern(Epoch::ToDateTime(now), dateTimeFormat));
}

Routine EpochManipulatorGraphics::UpdateNowLabel() {
    for (;;) {
        co_await Seconds(1);
        UpdateNowDisplay();
    }
}

REGISTER_QML_TYPES(EpochManipulatorGraphics);

}  // namespace vellmoor
