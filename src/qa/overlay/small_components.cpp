/*
 * Small switches for what testers see: an item that can hide itself, a button that turns one group
 * of verbose logging on and off, and the log console's visibility. The last two change the state
 * first and then redraw from it, through UpdateLabel or SyncVisibilityVisuals, so what is shown
 * follows the stored state.
 */
#include "qa/overlay/small_components.h"

#include <QSysInfo>

#include "core/tools/text_tools.h"

namespace vellmoor {

void SelfHider::OnCreate() {
    if (hideWhenCreated) setVisible(false);
}

void VerboseToggleButton::OnCreate() {
    button->OnClick.Subscribe(this, &VerboseToggleButton::Toggle);
    UpdateLabel();
}

// A name that parses to no group falls back to BehaviourExecution, and the button then shows and
// flips that group.
VerboseLoggingGroup VerboseToggleButton::Group() const {
    return ParseEnum<VerboseLoggingGroup>(loggingGroup).value_or(VerboseLoggingGroup::BehaviourExecution);
}

void VerboseToggleButton::SetGroup(VerboseLoggingGroup group) {
    loggingGroup = EnumName(group);
    UpdateLabel();
}

void VerboseToggleButton::UpdateLabel() {
    const VerboseLoggingGroup group = Group();
    const QString state = VerboseLog::CanLog(group) ? WrapColor("ON", "green") : WrapColor("OFF", "red");
    // The replacement works on a copy, because replace edits in place and labelFormat must keep
    // its placeholders for the next refresh.
    label->SetText(QString(labelFormat).replace("{0}", EnumName(group)).replace("{1}", state));
}

void VerboseToggleButton::Toggle() {
    VerboseLog::Toggle(Group());
    UpdateLabel();
}

// A phone shows the console from the start; on the desktop a tester opens it.
void ConsoleOverlayToggler::OnCreate() {
    const QString system = QSysInfo::productType();
    isConsoleVisible_ = system == "android" || system == "ios";
    SyncVisibilityVisuals();
}

void ConsoleOverlayToggler::Toggle() {
    isConsoleVisible_ = !isConsoleVisible_;
    SyncVisibilityVisuals();
}

void ConsoleOverlayToggler::SetVisible() {
    isConsoleVisible_ = true;
    SyncVisibilityVisuals();
}

void ConsoleOverlayToggler::SetHidden() {
    isConsoleVisible_ = false;
    SyncVisibilityVisuals();
}

void ConsoleOverlayToggler::SyncVisibilityVisuals() {
    consoleObject->setVisible(isConsoleVisible_);
}

REGISTER_QML_TYPES(SelfHider, VerboseToggleButton, ConsoleOverlayToggler);

}  // namespace vellmoor
