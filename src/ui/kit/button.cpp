/*
 * Turns a press and a release on the button into a click, and for a Toggle into a change of state.
 * The sound and Clicked() come before the base class handles the release, so a Toggle has already
 * flipped when OnClick is raised.
 */
#include "ui/kit/button.h"

#include "core/audio/i_audio_wrapper_service.h"

namespace vellmoor {

Button::Button(QQuickItem* parent) : PointerArea(parent) {
    connect(this, &Button::pressedChanged, this, &Button::feelChanged);
    connect(this, &Button::hoveredChanged, this, &Button::feelChanged);
    connect(this, &Button::interactableChanged, this, &Button::feelChanged);
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(isInteractable_, interactable) != interactable) Q_EMIT interactableChanged();
}

Label& Button::CaptionLabel() const {
    if (!captionLabel) throw Error("This button has no caption");
    return *captionLabel;
}

void Button::mousePressEvent(QMouseEvent* event) {
    if (isInteractable_) PointerArea::mousePressEvent(event);
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside, or on a button that was disabled, hidden or made non-interactable while
    // held, drops the press without a click.
    if (!IsDown() || !contains(event->position()) || !isEnabled() || !isVisible()) return mouseUngrabEvent();
    Guarded([this] {
        if (!sound.isEmpty()) PlaySfx(sound);
        Clicked();
    });
    PointerArea::mouseReleaseEvent(event);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn_, on) != on) Q_EMIT onChanged();
}

void Toggle::Clicked() {
    SetOn(!isOn_);
    OnToggled(isOn_);
}

REGISTER_QML_TYPES(Button, Toggle);

}  // namespace vellmoor
