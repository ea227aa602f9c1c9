/*
 * Shifts the game clock through the debug offset in Epoch and shows the result. Each change sets
 * the offset, then raises OnChange, then refreshes the labels, so a listener runs before the new
 * time is on show.
 */
#include "qa/panels/epoch_manipulator_graphics.h"

#include "platform/async/time.h"
#include "platform/text/format.h"

namespace vellmoor {
void EpochManipulatorGraphics::OnCreate() {
    resetChanges->OnClick.Subscribe(this, &EpochManipulatorGraphics::ResetChanges);
    dayChanger->OnChange.Subscribe(this, &EpochManipulatorGraphics::OnDayChange);
    hourChanger->OnChange.Subscribe(this, &EpochManipulatorGraphics::OnHourChange);
    minuteChanger->OnChange.Subscribe(this, &EpochManipulatorGraphics::OnMinuteChange);
}

// Steps add up: two presses of a day forward and one back leave the clock one day ahead.
void EpochManipulatorGraphics::Change(qint64 seconds) {
    Epoch::SetDebug(true);
    Epoch::AddDebugOffset(seconds);
    OnChange();
    UpdateNowDisplay();
}

void EpochManipulatorGraphics::MoveTo(qint64 epoch) {
    Epoch::SetDebug(true);
    // The offset is measured from the real clock and replaces the earlier one: at real time 1000,
    // a move to 1600 sets 600.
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
    nowLabel->SetText(FormatDate(Epoch::ToDateTime(now), dateTimeFormat));
}

Routine EpochManipulatorGraphics::UpdateNowLabel() {
    for (;;) {
        co_await Seconds(1);
        UpdateNowDisplay();
    }
}

REGISTER_QML_TYPES(EpochManipulatorGraphics);

}  // namespace vellmoor
