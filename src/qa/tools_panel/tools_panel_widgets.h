#pragma once

#include <QPointer>

#include "platform/text/label.h"
#include "qa/tools_panel/qa_tools.h"
#include "ui/kit/button.h"

namespace vellmoor {

// A live label of the testers' menu: the text that its command gives, asked again after each answer.
class ToolsPanelLabel : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, text)
    // Grows with the text.
    VIEW_REF(QQuickItem, background)

    // Asks for the text while the label is shown, every `updateDelay` seconds of game time (at a time scale of 0 it
    // stands still); a label that is hidden only waits. A command that fails leaves the last text, and the routine
    // ends.
    static Routine PropertyDrawUpdate(QaTools::LabelInfo info, QPointer<ToolsPanelLabel> label);
    void Setup(const QaTools::LabelInfo& info);
    void ShowValue(const QString& value);
};

// A text input of the testers' menu: one field per parameter and a button that runs the command with their texts.
class ToolsPanelInput : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, nameLabel)
    VIEW_REF(QQuickItem, fields)
    VIEW_REF(QQmlComponent, fieldTemplate)
    VIEW_REF(Button, runButton)

    void Setup(const QaTools::InputTextInfo& info);
    QStringList Texts() const;

private:
    std::optional<QaTools::InputTextInfo> info_;
    std::vector<QPointer<QQuickItem>> fields_;
};

// A keyboard shortcut of the testers' menu: its key and what it does.
class KeyboardShortcut : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, keyValue)
    VIEW_REF(Label, functionName)

    void Setup(const QString& key, const QString& function);
};

// A credit's stepper: four steps down, four steps up, and the balance, read again every so often.
class CreditsButton : public View {
    Q_OBJECT

public:
    // -1, -10, -100, -1000 and +1, +10, +100, +1000.
    VIEW_LIST(Button, minusButton)
    VIEW_LIST(Button, plusButton)
    VIEW_REF(Label, creditNameText)
    VIEW_REF(Label, valueText)

    static constexpr int kSteps[] = {1, 10, 100, 1000};

    // A click changes the credit and shows nothing: the redraw routine shows the balance.
    void Setup(const QaTools::CreditsButtonInfo& info);
    void UpdateTextValue(double value);
    static Routine PropertyDrawUpdate(QaTools::CreditsButtonInfo info, QPointer<CreditsButton> stepper);

private:
    std::optional<QaTools::CreditsButtonInfo> info_;
};

}  // namespace vellmoor
