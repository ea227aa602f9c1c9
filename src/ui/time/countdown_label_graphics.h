#pragma once

#include "platform/text/label.h"

namespace vellmoor {

// Counts a duration down on a label, on game time. CountdownLabel gives it a look.
class CountdownLabelGraphics : public View {
    Q_OBJECT

public:
    using View::View;

    VIEW_REF(Label, label)
    // The name of a TimeSpanFormatter.
    VIEW_VALUE(QString, timeFormatter, "Compact")

    // Replaces a running countdown and its callback. With no time left, it calls back before it returns.
    void StartCountDown(qint64 seconds, std::function<void()> onFinished = {});

    Event<> OnFinished;

private:
    Routine CountDown(qint64 seconds, std::function<void()> onFinished);
};

}  // namespace vellmoor
