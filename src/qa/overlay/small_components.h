#pragma once

#include "core/logging/verbose_log.h"
#include "platform/text/label.h"
#include "ui/kit/button.h"

namespace vellmoor {

// Hides its own item when it is created, unless told not to.
class SelfHider : public View {
    Q_OBJECT

public:
    VIEW_VALUE(bool, hideWhenCreated, true)

private:
    void OnCreate() override;
};

// A verbose-log group's switch: its label says whether the group logs, and a tap flips it.
class VerboseToggleButton : public View {
    Q_OBJECT

public:
    // The group's name, as its enumeration names it.
    VIEW_VALUE(QString, loggingGroup, "BehaviourExecution")
    VIEW_REF(Button, button)
    VIEW_REF(Label, label)
    // {0} the group, {1} its state.
    VIEW_VALUE(QString, labelFormat, "{0}: {1}")

    void SetGroup(VerboseLoggingGroup group);
    void UpdateLabel();
    void Toggle();

private:
    void OnCreate() override;
    VerboseLoggingGroup Group() const;
};

// Shows and hides the log console as a whole. On the desktop the console starts hidden.
class ConsoleOverlayToggler : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, consoleObject)

    bool IsConsoleVisible() const { return isConsoleVisible_; }
    void Toggle();
    void SetVisible();
    void SetHidden();

private:
    void OnCreate() override;
    void SyncVisibilityVisuals();

    bool isConsoleVisible_ = false;
};

}  // namespace vellmoor
