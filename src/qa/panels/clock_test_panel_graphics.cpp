/*
 * Lets a tester type a UTC date and time and moves the game clock there. The text is parsed into
 * epoch seconds and handed to the stepper clock, which owns the change and reports it back through
 * OnChange.
 */
#include "qa/panels/clock_test_panel_graphics.h"

#include <QRegularExpression>

#include "qa/tools_panel/qa_tools.h"

namespace vellmoor {
namespace {

[[maybe_unused]] const bool kArchive =
    TestPanelGraphics::DeclareArchive(ClockTestPanelGraphics::kArchive, ClockTestPanelGraphics::kTemplate);
[[maybe_unused]] const bool kTool =
    QaTools::DeclareTool({"qa.panels.clock.title", [] { ClockTestPanelGraphics::Open(); }, {}});

}  // namespace

Task<> ClockTestPanelGraphics::Open() {
    co_await InstantiatePanel(kArchive, kTemplate);
}

void ClockTestPanelGraphics::Setup() {
    goButton->OnClick.Subscribe(this, &ClockTestPanelGraphics::GoToTypedMoment);
    // Any move of the clock makes the last message out of date. MoveTo raises this event too.
    epochManipulatorGraphics->OnChange.Subscribe(this, [this] { messageLabel->SetText({}); });
    // The stepper's own loop waits a second before its first refresh, so the labels are filled
    // here.
    epochManipulatorGraphics->UpdateNowDisplay();
}

std::optional<qint64> ClockTestPanelGraphics::ParseMoment(const QString& text) {
    static const QRegularExpression kForm(R"(^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2})$)");
    const QRegularExpressionMatch match = kForm.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const auto part = [&](int index) { return match.captured(index).toInt(); };
    const QDate date(part(1), part(2), part(3));
    const QTime time(part(4), part(5));
    // QDate and QTime are invalid for a 30th of February or a 25th hour.
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    // Read as UTC, "1970-01-02 00:01" gives 86460 on any device, whatever its time zone.
    return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
}

void ClockTestPanelGraphics::GoToTypedMoment() {
    const QString typed = dateField->property("text").toString().trimmed();
    const std::optional<qint64> moment = ParseMoment(typed);
    if (!moment) {
        messageLabel->SetKey("qa.panels.clock.bad_moment", typed);
        return;
    }
    // The move comes before its message, because OnChange clears the label during MoveTo.
    epochManipulatorGraphics->MoveTo(*moment);
    messageLabel->SetKey("qa.panels.clock.moved", typed);
}

REGISTER_QML_TYPES(ClockTestPanelGraphics);

}  // namespace vellmoor
