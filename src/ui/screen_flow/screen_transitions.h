#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/pointer_area.h"

namespace vellmoor {

// The loading scene. It takes all touches, and leaves a fading cover behind so that the transition need not wait.
class ScreenFadeGraphics : public PointerArea {
    Q_OBJECT

private:
    void OnCreate() override;
};

// A curtain that hides a new screen until it is set up.
class ScreenTransitionAnimator : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, curtain)
    VIEW_VALUE(float, delay, 0.2f)
    VIEW_VALUE(float, duration, 0.3f)
    VIEW_VALUE(int, ease, QEasingCurve::InOutCubic)
    // Views that implement ISetupAwaitable.
    VIEW_LIST(QQuickItem, setupAwaitables)

    // Covers the screen again, for good.
    virtual void CloseCurtain() = 0;

protected:
    virtual void OpenCurtain() = 0;
    void OnCreate() override;
    void OnStart() override { opening_ = Start(OpenWhenSetUp()); }

    RoutineHandle opening_;

private:
    Routine OpenWhenSetUp();
};

// The curtain folds away vertically.
class ScaleScreenTransition : public ScreenTransitionAnimator {
    Q_OBJECT

public:
    void CloseCurtain() override;

private:
    void OpenCurtain() override;
    Tween ScaleTo(double scale);

    Tween tween_;
};

// A neutral screen, from which a screen can push a fresh copy of itself.
class EmptyTransitionGraphics : public View {
    Q_OBJECT

public:
    // `onLoaded` runs once, when the empty screen has started and the transition is over. It may start a task.
    static Task<> OpenThenCall(std::function<void()> onLoaded);

private:
    void OnStart() override { Start(RunCallback()); }
    Routine RunCallback();

    std::function<void()> callback_;
};

}  // namespace vellmoor
