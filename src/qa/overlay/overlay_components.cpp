/*
 * Holds three overlay helpers: a button that can be dragged and clicked, a corner gesture that
 * toggles items, and a fitter for safe areas. The button and the gesture keep their state per item
 * and work from pointer input. The safe area helpers share one list and one record of the screen;
 * the oldest live helper watches the window for all of them and has each one refit when the area
 * changes.
 */
#include "qa/overlay/overlay_components.h"

#include <QLineF>

#include "platform/async/time.h"
#include "platform/scene/input.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"

namespace vellmoor {
namespace {

// In the screen's own pixels: the canvas is scaled to fit the window, and the window to the device's pixel ratio.
qreal ScreenDistance(QPointF from, QPointF to) {
    // Scaling to screen pixels makes the drag threshold the same physical pixel count at any
    // window size.
    return QLineF(from, to).length() * Stage::PixelScale();
}

// The live helpers, in the order they were made.
std::vector<SafeAreaHelper*>& Helpers() {
    static std::vector<SafeAreaHelper*> helpers;
    return helpers;
}

struct ScreenRecord {
    bool isInitialized = false;
    QSize resolution;
    QRectF safeArea;
};

ScreenRecord& LastScreen() {
    static ScreenRecord record;
    return record;
}

QSize Resolution() {
    return Stage::Window().size();
}

}  // namespace

void DraggableButton::OnCreate() {
    area->OnPointerDown.Subscribe(this, &DraggableButton::Press);
    area->OnPointerUp.Subscribe(this, &DraggableButton::Release);
}

// Remembers where both the pointer and the button were. Later positions are worked out from this
// pair rather than from the previous frame, so no error builds up and the button keeps its offset
// from the pointer.
void DraggableButton::Press(QPointF pointer) {
    clicked_ = true;
    clickPosition_ = pointer;
    buttonClickPosition_ = WorldPosition(this);
}

void DraggableButton::OnUpdate() {
    if (!clicked_) return;
    const QPointF pointer = Input::PointerPosition();
    // Once set, this stays set until release, so the button keeps following a pointer that comes
    // back near its start.
    if (ScreenDistance(pointer, clickPosition_) > kDragDistance) dragging_ = true;
    if (dragging_) SetWorldPosition(this, pointer - clickPosition_ + buttonClickPosition_);
}

void DraggableButton::Release(QPointF pointer) {
    if (!clicked_) return;
    // The pointer may have moved since the last update, so the final position is applied before
    // the clamping.
    if (dragging_) SetWorldPosition(this, pointer - clickPosition_ + buttonClickPosition_);
    clicked_ = false;
    dragging_ = false;
    // Centre positions, from the middle of the stage: the button lies fully inside it.
    QPointF centre = WorldPosition(this);
    // The centre stays half the button's size away from each edge: on a stage 1000 wide, a button
    // 100 wide keeps its centre between -450 and 450.
    const qreal halfWidth = width() / 2;
    const qreal halfHeight = height() / 2;
    const qreal right = Stage::kWidth / 2.0;
    const qreal bottom = Stage::kHeight / 2.0;
    if (centre.x() < -right + halfWidth)
        centre.setX(-right + halfWidth);
    else if (centre.x() > right - halfWidth)
        centre.setX(right - halfWidth);
    if (centre.y() < -bottom + halfHeight)
        centre.setY(-bottom + halfHeight);
    else if (centre.y() > bottom - halfHeight)
        centre.setY(bottom - halfHeight);
    SetWorldPosition(this, centre);
    // The click is judged by the pointer's travel alone, so being pushed back inside the stage
    // does not affect it.
    if (ScreenDistance(pointer, clickPosition_) < kDragDistance) OnClick();
}

// Abandons a press in progress: a release that comes later finds clicked_ false and neither moves
// the button nor clicks.
void DraggableButton::OnDisable() {
    clicked_ = false;
    dragging_ = false;
}

bool TripleTouchDisable::IsInCorner(QPointF point) const {
    // The window's corners, not the canvas's: in a window of another shape the canvas leaves bars at its sides.
    const QPointF inWindow = Stage::Root()->mapToScene(point);
    const QSizeF window = Stage::Window().size();
    // The tolerance is a share of each side: 0.1 in a window of 800 by 600 gives corners of 80 by
    // 60 pixels.
    const qreal width = window.width() * cornerTolerance;
    const qreal height = window.height() * cornerTolerance;
    const bool atASide = inWindow.x() <= width || inWindow.x() >= window.width() - width;
    const bool atTopOrBottom = inWindow.y() <= height || inWindow.y() >= window.height() - height;
    return atASide && atTopOrBottom;
}

// Counts presses within timeWindow of the first one, not of the one before. The first sets the
// count to 1, the second finds 1 and raises it to 2, and the third finds 2 and toggles. A press
// after the window starts a new series.
void TripleTouchDisable::CornerPress(double now) {
    if (now - firstTouchTimeStamp_ > timeWindow) {
        firstTouchTimeStamp_ = now;
        touchCount_ = 1;
        return;
    }
    if (touchCount_++ != 2) return;
    // Cleared so that the next toggle takes three more presses.
    firstTouchTimeStamp_ = 0;
    touchCount_ = 0;
    for (QQuickItem* object : objectsToToggle) object->setVisible(!object->isVisible());
    OnToggled();
}

void TripleTouchDisable::OnUpdate() {
    if (!Input::PointerPressed()) return;
    // Adding kCentre turns the pointer's position into the root item's coordinates, which
    // IsInCorner maps to the window.
    if (IsInCorner(Input::PointerPosition() + Stage::kCentre)) CornerPress(Time::Now());
}

Event<>& SafeAreaHelper::OnResolutionOrOrientationChanged() {
    static auto* event = new Event<>;
    return *event;
}

QRectF SafeAreaHelper::SafeArea() {
    return QRectF(QPointF(0, 0), Resolution());
}

void SafeAreaHelper::OnCreate() {
    if (std::ranges::find(Helpers(), this) == Helpers().end()) Helpers().push_back(this);
    for (QQuickItem* child : childItems()) {
        if (child->objectName() == "SafeArea") {
            safeAreaTransform_ = child;
            break;
        }
    }
    ScreenRecord& screen = LastScreen();
    // The first helper fills the record, so that the first update does not report a change that
    // never happened.
    if (!screen.isInitialized) screen = {true, Resolution(), SafeArea()};
    // The fit is a share of this item, so it follows when the item is laid out anew.
    connect(this, &QQuickItem::widthChanged, this, &SafeAreaHelper::ApplySafeArea);
    connect(this, &QQuickItem::heightChanged, this, &SafeAreaHelper::ApplySafeArea);
    ApplySafeArea();
}

void SafeAreaHelper::ApplySafeArea() {
    if (!safeAreaTransform_) return;
    const QSizeF pixels = Resolution();
    // An empty window would make the shares below divide by zero.
    if (pixels.isEmpty()) return;
    const QRectF area = LastScreen().safeArea;
    // The anchors are the safe area's share of the screen, laid over this item.
    safeAreaTransform_->setX(area.x() / pixels.width() * width());
    // With a window 1000 high, an area starting at 100 and 800 high, and an item 500 high, the
    // child starts at 50 and is 400 high.
    safeAreaTransform_->setY(area.y() / pixels.height() * height());
    safeAreaTransform_->setWidth(area.width() / pixels.width() * width());
    safeAreaTransform_->setHeight(area.height() / pixels.height() * height());
}

void SafeAreaHelper::OnUpdate() {
    // Only the oldest live helper compares, so a change is handled once per frame however many
    // helpers there are.
    if (Helpers().empty() || Helpers().front() != this) return;
    ScreenRecord& screen = LastScreen();
    if (const QRectF area = SafeArea(); area != screen.safeArea) {
        // Stored before the loop because ApplySafeArea reads the area from the record. The event
        // comes last, so its listeners find the items already refitted.
        screen.safeArea = area;
        for (SafeAreaHelper* helper : Helpers()) helper->ApplySafeArea();
    }
    if (const QSize resolution = Resolution(); resolution != screen.resolution) {
        screen.resolution = resolution;
        OnResolutionOrOrientationChanged()();
    }
}

void SafeAreaHelper::OnDestroy() {
    // Removing the oldest helper lets the next in the list take over the watching, and keeps the
    // loop in OnUpdate off destroyed items.
    std::erase(Helpers(), this);
}

REGISTER_QML_TYPES(DraggableButton, TripleTouchDisable, SafeAreaHelper);

}  // namespace vellmoor
