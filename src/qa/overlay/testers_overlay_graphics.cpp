/*
 * Builds the testers' layer over the game and fills its log console. The overlay is registered as
 * a global layer, and its pointer is kept so that the console tool can reach it. Log changes only
 * mark the console stale; the next late update rebuilds the rows from LogConsole, which holds the
 * entries and the selection.
 */
#include "qa/overlay/testers_overlay_graphics.h"

#include <QPointer>

#include "content/localization/i_localization.h"
#include "platform/scene/stage.h"
#include "qa/overlay/debug_component.h"
#include "qa/overlay/log_console.h"
#include "qa/tools_panel/qa_tools.h"
#include "qa/tools_panel/testers_menu_graphics.h"
#include "ui/hud/global_layers.h"

namespace vellmoor {
namespace {

// In front of everything, the touch blocker too: a screen that holds touch can still be left through the testers'
// tools.
constexpr qreal kOverlayZ = 1100;

// A QPointer turns null when the overlay is destroyed, so the console tool tests it on each use.
QPointer<TestersOverlayGraphics> instance;

QColor ColourOf(LogEntryKind kind) {
    switch (kind) {
        case LogEntryKind::Message:
            return QColor(0xf4, 0xea, 0xd5);
        case LogEntryKind::Warning:
            return QColor(0xff, 0xd9, 0x66);
        case LogEntryKind::Error:
        case LogEntryKind::Exception:
        case LogEntryKind::Assertion:
            return QColor(0xff, 0x7b, 0x6b);
    }
    return {};
}

[[maybe_unused]] const bool kLayered = GlobalLayers::Add([] {
    const auto overlay = Instantiate<TestersOverlayGraphics>("TestersOverlay", Stage::Root());
    overlay->setZ(kOverlayZ);
});

[[maybe_unused]] const bool kConsoleTool = QaTools::DeclareTool({"qa.console.title", [] {
                                                                     if (instance) instance->consoleToggler->Toggle();
                                                                 }});

}  // namespace

void LogConsoleGraphics::OnCreate() {
    closeButton->OnClick.Subscribe(this, [this] { OnClose(); });
    clearButton->OnClick.Subscribe(this, [] { LogConsole::Clear(); });
    // Marking is cheap, so a burst of log entries costs one rebuild and not one for each entry.
    LogConsole::OnChanged().Subscribe(this, [this] { isStale_ = true; });
}

void LogConsoleGraphics::OnEnable() {
    isStale_ = true;
}

// Once a frame at most, however much is logged in it.
void LogConsoleGraphics::OnLateUpdate() {
    if (!isStale_) return;
    isStale_ = false;
    Rebuild();
}

void LogConsoleGraphics::Rebuild() {
    list->Clear();
    const std::deque<LogEntry>& entries = LogConsole::Entries();
    emptyLabel->setVisible(entries.empty());
    // With 200 entries the rows start at index 140. The sizes are unsigned, so without the
    // comparison 10 - 60 would wrap to a huge index and show nothing.
    const std::size_t first = entries.size() > kShownEntries ? entries.size() - kShownEntries : 0;
    const std::optional<std::size_t> selected = LogConsole::Selected();
    for (std::size_t index = first; index < entries.size(); ++index) {
        const Ref<LogConsoleEntryGraphics> row = list->Add<LogConsoleEntryGraphics>(entryTemplate);
        // Row names count from the first row shown, logEntry0 upwards, while index counts through
        // the whole log and is what Select takes.
        row->setObjectName(QString("logEntry%1").arg(index - first));
        row->message->SetText(entries[index].message.left(300));
        row->message->SetColor(ColourOf(entries[index].kind));
        row->selection->setVisible(selected == index);
        // A tap on the selected row clears the selection. The selection is read at the tap, not
        // when the row was built.
        row->button->OnClick.Subscribe(row.get(), [index] {
            LogConsole::Select(LogConsole::Selected() == index ? std::nullopt : std::optional(index));
        });
    }
}

TestersOverlayGraphics* TestersOverlayGraphics::Instance() {
    return instance;
}

void TestersOverlayGraphics::OnCreate() {
    instance = this;
    button->OnClick.Subscribe(this, [this] { menu->Toggle(); });
    // Closing goes through the toggler, so that its flag agrees with the item; if the item were
    // hidden directly, the next Toggle would only hide it again.
    logConsole->OnClose.Subscribe(this, [this] { consoleToggler->SetHidden(); });
    for (QQuickItem* item : std::initializer_list<QQuickItem*>{button, menu, logConsole})
        DebugComponent::MarkForCapture(item);
}

REGISTER_QML_TYPES(LogConsoleEntryGraphics, LogConsoleGraphics, TestersOverlayGraphics);

}  // namespace vellmoor
