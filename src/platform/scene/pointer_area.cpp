/*
 * Turns the left button's mouse events into presses, drags and clicks, with positions taken from
 * Input rather than from the event. `isPressed_` ties the handlers together: a press sets it, and
 * a release or a lost grab clears it through EndPress, which acts only the first time. A grab lost
 * in mid-press thus raises OnPointerUp, and a release after it gives no click.
 */
#include "platform/scene/pointer_area.h"

#include "platform/scene/input.h"

namespace vellmoor {

PointerArea::PointerArea(QQuickItem* parent) : View(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

bool PointerArea::IsInteractive() {
    return OnClick.HasSubscribers() || OnPointerDown.HasSubscribers() || OnPointerUp.HasSubscribers();
}

void PointerArea::mousePressEvent(QMouseEvent*) {
    setKeepMouseGrab(keepsDrag);
    isPressed_ = true;
    Q_EMIT pressedChanged();
    Guarded([this] { OnPointerDown(Input::PointerPosition()); });
}

void PointerArea::mouseMoveEvent(QMouseEvent*) {
    if (isPressed_) Guarded([this] { OnDrag(Input::PointerPosition()); });
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    // Read before EndPress, whose OnPointerUp handlers may move this area. Whether it is enabled
    // and visible is asked afterwards, so a handler that hides it also prevents the click.
    const bool isInside = contains(event->position());
    if (EndPress() && isInside && isEnabled() && isVisible()) Guarded(OnClick);
}

void PointerArea::mouseUngrabEvent() {
    EndPress();
}

// Inside a scroll list the wheel goes on to the list; anywhere else this area shields what lies behind it.
void PointerArea::wheelEvent(QWheelEvent* event) {
    const QQuickItem* above = parentItem();
    while (above && !above->inherits("QQuickFlickable")) above = above->parentItem();
    event->setAccepted(above == nullptr);
}

void PointerArea::SetHovered(bool hovered) {
    if (std::exchange(isHovered_, hovered) != hovered) Q_EMIT hoveredChanged();
}

bool PointerArea::EndPress() {
    if (!std::exchange(isPressed_, false)) return false;
    Q_EMIT pressedChanged();
    if (!IsDestroyed()) Guarded([this] { OnPointerUp(Input::PointerPosition()); });
    return true;
}

REGISTER_QML_TYPES(PointerArea);

}  // namespace vellmoor
