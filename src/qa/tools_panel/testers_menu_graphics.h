#pragma once

#include "qa/tools_panel/tools_panel_widgets.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

// One category of the testers' menu: its name over its widgets.
class TestersMenuSection : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, title)
    VIEW_REF(QQuickItem, entries)
};

// The testers' menu of a development build: every category of the registry with one widget per tag, then the
// declared tools, then the verbose-log switches. The testers' overlay holds one, shown and hidden by its button and
// by the corner gesture. A tool or a whole category opens over the game once the menu has gone.
class TestersMenuGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, frame)
    VIEW_REF(Button, closeButton)
    VIEW_REF(Button, outsideButton)
    VIEW_REF(ScrollView, list)
    VIEW_REF(QQmlComponent, sectionTemplate)
    VIEW_REF(QQmlComponent, buttonTemplate)
    VIEW_REF(QQmlComponent, wideButtonTemplate)
    VIEW_REF(QQmlComponent, labelTemplate)
    VIEW_REF(QQmlComponent, inputTemplate)
    VIEW_REF(QQmlComponent, shortcutTemplate)
    VIEW_REF(QQmlComponent, creditsTemplate)
    VIEW_REF(QQmlComponent, verboseTemplate)

    void Show();
    void Hide();
    void Toggle();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<TestersMenuSection> AddSection(const QString& name, const QString& title);
    void AddWidget(TestersMenuSection& section, const QString& category, const QaTools::Info& info);
    void AddTools();
    void AddVerboseSwitches();
    void RefreshTools();

    struct ToolButton {
        Button* button;
        std::size_t tool;
    };
    std::vector<ToolButton> toolButtons_;
};

}  // namespace vellmoor
