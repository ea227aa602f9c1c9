#pragma once

#include "qa/overlay/overlay_components.h"
#include "qa/overlay/small_components.h"
#include "qa/tools_panel/testers_menu_graphics.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

// One entry of the log console; a tap selects it.
class LogConsoleEntryGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, button)
    VIEW_REF(Label, message)
    VIEW_REF(QQuickItem, selection)
};

// The in-game log console: the newest entries of the log, coloured by kind, one of which a tester may select.
class LogConsoleGraphics : public View {
    Q_OBJECT

public:
    // Entries shown at most; the console keeps more.
    static constexpr std::size_t kShownEntries = 60;

    VIEW_REF(ScrollView, list)
    VIEW_REF(QQmlComponent, entryTemplate)
    VIEW_REF(Button, closeButton)
    VIEW_REF(Button, clearButton)
    VIEW_REF(Label, emptyLabel)

    Event<> OnClose;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void Rebuild();

    bool isStale_ = true;
};

// What a development build puts over every screen: the draggable testers' button, the corner gesture, the testers'
// menu that both open, and the log console. None of it is in a screenshot.
class TestersOverlayGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(DraggableButton, button)
    VIEW_REF(TripleTouchDisable, gesture)
    VIEW_REF(TestersMenuGraphics, menu)
    VIEW_REF(LogConsoleGraphics, logConsole)
    VIEW_REF(ConsoleOverlayToggler, consoleToggler)

    // The overlay made at start-up, or null before then.
    static TestersOverlayGraphics* Instance();

private:
    void OnCreate() override;
};

}  // namespace vellmoor
