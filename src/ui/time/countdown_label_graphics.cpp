#include "ui/time/countdown_label_graphics.h"

#include "platform/async/time.h"
#include "ui/time/time_span_formatter.h"

namespace vellmoor {

void CountdownLabelGraphics::StartCountDown(qint64 seconds, std::function<void()> onFinished) {
    StopAllRoutines();
    Start(CountDown(seconds, std::move(onFinished)));
}

Routine CountdownLabelGraphics::CountDown(qint64 seconds, std::function<void()> onFinished) {
    const auto formatter = TimeSpanFormatter::Named(timeFormatter);
    // Each wait ends a part of a frame late; counting from the start keeps that from adding up.
    for (double tick = Time::Now(); seconds > 0; --seconds) {
        label->SetText(formatter->GetDisplayTime(seconds));
        co_await Seconds(++tick - Time::Now());
    }
    label->SetText(formatter->GetDisplayTime(0));
    if (onFinished) onFinished();
    OnFinished();
}

REGISTER_QML_TYPES(CountdownLabelGraphics);

}  // namespace vellmoor
