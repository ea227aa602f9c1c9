/*
 * Declares a pair of buttons that reports each press as a signed step, and a panel that turns the
 * steps of three such pairs into days, hours and minutes. The panel's own event carries no amount,
 * so listeners read the clock again for themselves.
 */
#pragma once

#include "ui/kit/button.h"

namespace vellmoor {

class AddSubtractButtons : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, add)
    VIEW_REF(Button, subtract)

    // +1 or -1.
    Event<int> OnChange;

protected:
    void OnCreate() override;
};

// Lets a tester move the income vault's clock.
class EpochManipulatorGraphics : public View {
    Q_OBJECT

public:
    VIEW_VALUE(QString, timeSpanFormatter, "Full")
    VIEW_REF(Label, nowLabel)
    VIEW_REF(Label, nowLabelEpoch)
    VIEW_REF(Button, resetChanges)
    VIEW_REF(AddSubtractButtons, dayChanger)
    VIEW_REF(AddSubtractButtons, hourChanger)
    VIEW_REF(AddSubtractButtons, minuteChanger)

    Event<> OnChange;

protected:
    void OnCreate() override;
    void OnStart() override { Start(KeepDisplayFresh()); }

private:
    void Change(qint64 seconds);
    void ResetChanges();
    void UpdateNowDisplay();
    Routine KeepDisplayFresh();
};

}  // namespace vellmoor
