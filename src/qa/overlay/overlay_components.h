#pragma once

#include "platform/scene/pointer_area.h"

namespace vellmoor {

// A floating button that a tester drags anywhere on the screen, and that still takes a plain tap. A press that moves
// over 20 pixels of the screen (device pixels, whatever the canvas's scale) drags the button, keeping its offset from
// the finger, until the release; a release within 20 pixels of the press is a tap, even after a drag. Dropped, the
// button is pulled back fully inside the screen.
class DraggableButton : public View {
    Q_OBJECT

public:
    static constexpr qreal kDragDistance = 20;

    // What takes the press: the button's whole face.
    VIEW_REF(PointerArea, area)

    Event<> OnClick;

    bool IsDragging() const { return dragging_; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Press(QPointF pointer);
    void Release(QPointF pointer);

    bool clicked_ = false;
    bool dragging_ = false;
    QPointF clickPosition_;
    QPointF buttonClickPosition_;
};

// A hidden gesture: three presses in the screen's corners within `timeWindow` seconds of game time of the first show
// or hide each of `objectsToToggle`. A corner reaches `cornerTolerance` of the window's width in from a side and as
// much of its height in from the top or the bottom; the presses of a series may fall in different corners.
class TripleTouchDisable : public View {
    Q_OBJECT

public:
    VIEW_VALUE(double, cornerTolerance, 0.1)
    VIEW_VALUE(double, timeWindow, 0.5)
    VIEW_LIST(QQuickItem, objectsToToggle)

    // A point of the stage (0, 0 at the canvas's top left), measured where it falls in the window.
    bool IsInCorner(QPointF point) const;
    // What a corner press at game time `now` does to the series.
    void CornerPress(double now);
    int TouchCount() const { return touchCount_; }

    Event<> OnToggled;

private:
    void OnUpdate() override;

    double firstTouchTimeStamp_ = 0;
    int touchCount_ = 0;
};

// Fits the child named "SafeArea" to the part of the screen that nothing of the device covers. The first helper of
// the run watches the screen and, when its safe area changes, has every helper fit its child again.
class SafeAreaHelper : public View {
    Q_OBJECT

public:
    // Raised when the window's size changes.
    static Event<>& OnResolutionOrOrientationChanged();
    // The safe area in window pixels; a desktop window has nothing covering it.
    static QRectF SafeArea();

    void ApplySafeArea();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    QQuickItem* safeAreaTransform_ = nullptr;
};

}  // namespace vellmoor
