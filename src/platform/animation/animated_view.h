#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// A view that moves in the animation phase of every frame in which it is active.
class AnimatedView : public View {
    Q_OBJECT

public:
    using View::View;

    // A factor on its clock; 0 holds it still.
    VIEW_VALUE(double, speed, 1)
    // Ignores the pause and the game speed.
    VIEW_VALUE(bool, realTime, false)

protected:
    virtual void Animate(double seconds) = 0;
    // Moving with a purpose, rather than as scenery.
    virtual bool IsInMotion() const { return false; }
    void componentComplete() override;
};

// What animators and figures share: one named state at a time, whose end can be awaited.
class StatePlayer : public AnimatedView {
    Q_OBJECT

public:
    using AnimatedView::AnimatedView;

    const QString& CurrentState() const { return state_; }
    // 1 is one full play. It goes on counting after the end, and through loops.
    double NormalizedTime() const { return length_ > 0 ? time_ / length_ : 1; }
    double StateLength() const { return length_; }
    bool HasFinished() const;

    // Ends when the current state has played through once or is replaced, or the view is hidden or destroyed.
    Task<> WaitForEnd();
    // The same if `state` is the current one; otherwise it ends at once.
    Task<> WaitForState(const QString& state) { return state == state_ ? WaitForEnd() : Task<>(); }

protected:
    // A state that loops is scenery from its first frame: it has no end to wait for.
    void Enter(const QString& state, double length, bool loops = false);
    bool Loops() const { return loops_; }
    bool IsInMotion() const override { return !loops_ && !HasFinished(); }

    double time_ = 0;
    // Tells one play from the next, also of the same state.
    int playCount_ = 0;

private:
    QString state_;
    double length_ = 0;
    bool loops_ = false;
};

}  // namespace vellmoor
