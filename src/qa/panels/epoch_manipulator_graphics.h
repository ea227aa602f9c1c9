#pragma once

#include "core/time/epoch.h"
#include "platform/text/label.h"
#include "qa/panels/test_panel_graphics.h"

namespace vellmoor {

// Moves the game clock by whole days, hours or minutes through its debug offset, and shows it every second as a
// number and as a date. The offset is the clock's, so it outlives this view and every copy moves the same clock.
class EpochManipulatorGraphics : public View {
    Q_OBJECT

public:
    VIEW_VALUE(QString, dateTimeFormat,
               QStringLiteral("yyyy\u2019-\u2018MM\u2019-\u2018dd\u2019T\u2019HH\u2019:\u2019mm\u2019:\u2019ss"))
    VIEW_REF(Label, nowLabel)
    VIEW_REF(Label, nowLabelEpoch)
    VIEW_REF(Button, resetChanges)
    VIEW_REF(AddSubtractButtons, dayChanger)
    VIEW_REF(AddSubtractButtons, hourChanger)
    VIEW_REF(AddSubtractButtons, minuteChanger)

    // After every change of the offset.
    Event<> OnChange;

    void ResetChanges();
    void Change(qint64 seconds);
    void OnDayChange(int step) { Change(step * Epoch::Day); }
    void OnHourChange(int step) { Change(step * Epoch::Hour); }
    void OnMinuteChange(int step) { Change(step * Epoch::Minute); }
    // Sets the offset so that the clock reads that moment now.
    void MoveTo(qint64 epoch);
    void UpdateNowDisplay();

protected:
    void OnCreate() override;
    void OnStart() override { Start(UpdateNowLabel()); }

private:
    Routine UpdateNowLabel();
};

}  // namespace vellmoor
