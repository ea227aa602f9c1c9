/*
 * Moves the debug offset of PackageEpoch by days, hours or minutes and shows the resulting time.
 * Presses reach Change as signed steps, and a routine refreshes the labels every second in
 * between.
 */
#include "qa/epoch_manipulator_graphics.h"

#include "core/time/epoch.h"
#include "ui/time/time_span_formatter.h"

namespace vellmoor {

void AddSubtractButtons::OnCreate() {
    add->OnClick.Subscribe(this, [this] { OnChange(1); });
    subtract->OnClick.Subscribe(this, [this] { OnChange(-1); });
}

void EpochManipulatorGraphics::OnCreate() {
    resetChanges->OnClick.Subscribe(this, &EpochManipulatorGraphics::ResetChanges);
    dayChanger->OnChange.Subscribe(this, [this](int days) { Change(days * PackageEpoch::Day); });
    hourChanger->OnChange.Subscribe(this, [this](int hours) { Change(hours * PackageEpoch::Hour); });
    minuteChanger->OnChange.Subscribe(this, [this](int minutes) { Change(minutes * PackageEpoch::Minute); });
}

// Offsets add up: a day forward and an hour back leave 23 hours. Listeners are told after the
// offset is in place, so they read the new time.
void EpochManipulatorGraphics::Change(qint64 seconds) {
    PackageEpoch::SetDebug(true);
    PackageEpoch::AddDebugOffset(seconds);
    OnChange();
    UpdateNowDisplay();
}

void EpochManipulatorGraphics::ResetChanges() {
    PackageEpoch::SetDebugOffset(0);
    PackageEpoch::SetDebug(false);
    OnChange();
    UpdateNowDisplay();
}

void EpochManipulatorGraphics::UpdateNowDisplay() {
    nowLabelEpoch->SetText(ToText(PackageEpoch::Now()));
    nowLabel->SetText(TimeSpanFormatter::Named(timeSpanFormatter)->GetDisplayTime(PackageEpoch::Now()));
}

Routine EpochManipulatorGraphics::KeepDisplayFresh() {
    for (;;) {
        // The wait comes first, so without a press the labels are first filled a second after the
        // start.
        co_await Seconds(1);
        UpdateNowDisplay();
    }
}

REGISTER_QML_TYPES(AddSubtractButtons, EpochManipulatorGraphics);

}  // namespace vellmoor
