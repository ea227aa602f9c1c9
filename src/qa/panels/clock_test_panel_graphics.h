#pragma once

#include "qa/panels/epoch_manipulator_graphics.h"

namespace vellmoor {

// The testers' clock as a panel of its own: the stepper clock, and a field to go straight to a date and time of the
// game clock, typed "yyyy-MM-dd HH:mm" (UTC).
class ClockTestPanelGraphics : public TestPanelGraphics {
    Q_OBJECT

public:
    static constexpr auto kArchive = "qa/panel/clock";
    static constexpr auto kTemplate = "ClockTestCanvas";
    static Task<> Open();

    VIEW_REF(EpochManipulatorGraphics, epochManipulatorGraphics)
    // A TextInput.
    VIEW_REF(QQuickItem, dateField)
    VIEW_REF(Button, goButton)
    VIEW_REF(Label, messageLabel)

    // The moment that the text names, or nothing for a text of another form or a date that does not exist.
    static std::optional<qint64> ParseMoment(const QString& text);
    void GoToTypedMoment();

protected:
    void Setup() override;
};

}  // namespace vellmoor
