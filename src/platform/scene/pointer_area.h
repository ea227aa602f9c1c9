#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// An invisible item that takes the pointer: the base of buttons, draggable cards and blocking overlays.
// Events carry world positions. A scroll list above it may take a drag over, which cancels the press.
class PointerArea : public View {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ IsHovered NOTIFY hoveredChanged)

public:
    explicit PointerArea(QQuickItem* parent = nullptr);

    // Keeps a drag for itself even inside a scroll list.
    VIEW_VALUE(bool, keepsDrag, false)

    Event<QPointF> OnPointerDown;
    Event<QPointF> OnDrag;
    // Follows every OnPointerDown, also when the press is cancelled.
    Event<QPointF> OnPointerUp;
    // Pressed and released inside, after OnPointerUp.
    Event<> OnClick;

    bool IsPressed() const { return isPressed_; }
    bool IsHovered() const { return isHovered_; }
    // Whether a press can do anything. An area that only shields what lies behind it says no.
    virtual bool IsInteractive();

Q_SIGNALS:
    void pressedChanged();
    void hoveredChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent*) override { SetHovered(true); }
    void hoverLeaveEvent(QHoverEvent*) override { SetHovered(false); }
    void wheelEvent(QWheelEvent* event) override;

private:
    void SetHovered(bool hovered);
    bool EndPress();

    bool isPressed_ = false;
    bool isHovered_ = false;
};

}  // namespace vellmoor
