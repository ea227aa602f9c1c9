/*
 * Gathers the window's mouse, touch and key events as they arrive and hands them out frame by
 * frame. The filter notes presses, releases and the back key in `sinceLastFrame`, and the callback
 * set in Install moves them into `thisFrame` in the input phase, so that what the queries say of
 * them holds until the next frame's move. The pointer's position and whether it is down skip that
 * step and change at once. A touch becomes mouse events that pass through the same filter, so both
 * kinds of input end in OnMouse.
 */
#include "platform/scene/input.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include "platform/async/frame_loop.h"
#include "platform/scene/rest.h"
#include "platform/scene/stage.h"

namespace vellmoor::Input {
namespace {

// Flags, not counts: a tap that starts and ends between two frames sets both `pressed` and
// `released`, while `isDown` is already false again. Two such taps read as one.
struct Edges {
    bool pressed = false;
    bool released = false;
    bool back = false;
};

Edges sinceLastFrame;
Edges thisFrame;
bool isDown = false;
QPointF position;

// Watches the window's events, and lets items see only a left mouse button.
class Filter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->isInputEvent()) Rest::Touched();
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
                return OnMouse(static_cast<const QMouseEvent&>(*event));
            case QEvent::MouseButtonDblClick:
                return true;  // Its two presses arrive as well.
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TouchCancel:
                OnTouch(window, static_cast<const QTouchEvent&>(*event));
                event->accept();
                return true;
            case QEvent::KeyPress:
                return OnKey(static_cast<const QKeyEvent&>(*event));
            default:
                return false;
        }
    }

private:
    static bool OnMouse(const QMouseEvent& event) {
        // Set before the event is sorted, so that an item which receives it afterwards already
        // reads the new position.
        position = Stage::Root()->mapFromScene(event.position()) - Stage::kCentre;
        if (event.type() == QEvent::MouseMove) return false;

        const bool isPress = event.type() == QEvent::MouseButtonPress;
        if (event.button() == Qt::BackButton && isPress) sinceLastFrame.back = true;
        if (event.button() != Qt::LeftButton) return true;
        isDown = isPress;
        (isPress ? sinceLastFrame.pressed : sinceLastFrame.released) = true;
        return false;
    }

    static bool OnKey(const QKeyEvent& event) {
        if (event.key() != Qt::Key_Escape && event.key() != Qt::Key_Back) return false;
        if (!event.isAutoRepeat()) sinceLastFrame.back = true;
        return true;
    }

    // Follows one finger from its press to its release. A second finger that is still down when
    // the first lifts does not take over, as only a new press is picked up. sendEvent delivers at
    // once and through eventFilter, so `position` and the edges are current when it returns.
    void OnTouch(QObject* window, const QTouchEvent& event) {
        const auto send = [&](QEvent::Type type, QPointF at) {
            const bool isRelease = type == QEvent::MouseButtonRelease;
            QMouseEvent mouse(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              isRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            mouse.setTimestamp(event.timestamp());
            if (isRelease) finger_.reset();
            QGuiApplication::sendEvent(window, &mouse);
        };
        for (const QEventPoint& point : event.points()) {
            if (!finger_ && point.state() == QEventPoint::Pressed) {
                finger_ = point.id();
                send(QEvent::MouseButtonPress, point.position());
            } else if (finger_ == point.id()) {
                const bool isLifted = point.state() == QEventPoint::Released;
                send(isLifted ? QEvent::MouseButtonRelease : QEvent::MouseMove, point.position());
            }
        }
        // Still set here if the loop sent no release. One is then made up at the last position,
        // turned back from world to scene coordinates; without it the pointer would stay down.
        if (finger_ && event.type() == QEvent::TouchCancel) {
            send(QEvent::MouseButtonRelease, Stage::Root()->mapToScene(position + Stage::kCentre));
        }
    }

    std::optional<int> finger_;
};

}  // namespace

bool PointerPressed() {
    return thisFrame.pressed;
}

bool PointerReleased() {
    return thisFrame.released;
}

bool IsPointerDown() {
    return isDown;
}

QPointF PointerPosition() {
    return position;
}

bool BackPressed() {
    return thisFrame.back;
}

void Install(QWindow& window) {
    window.installEventFilter(new Filter(&window));
    // A game that has just started is not at rest.
    Rest::Touched();
    FrameLoop::EveryFrame(Phase::Input, Owner::Forever(), [] { thisFrame = std::exchange(sinceLastFrame, {}); });
}

}  // namespace vellmoor::Input
