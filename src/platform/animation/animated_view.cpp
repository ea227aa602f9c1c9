#include "platform/animation/animated_view.h"

#include "platform/async/frame_loop.h"
#include "platform/async/time.h"

namespace vellmoor {

void AnimatedView::componentComplete() {
    View::componentComplete();
    FrameLoop::EveryFrame(Phase::Animation, this, [this] {
        if (IsActive()) Animate(std::max(speed, 0.0) * (realTime ? Time::RealDelta() : Time::Delta()));
    });
}

bool StatePlayer::HasFinished() const {
    return time_ + 1e-6 >= length_;
}

// Waiters resume from the frame loop, never inside the call that replaced their state.
Task<> StatePlayer::WaitForEnd() {
    co_await Until([self = QPointer(this), play = playCount_] {
        return !self || self->playCount_ != play || self->HasFinished() || !self->isVisible() || self->IsDestroyed();
    });
}

void StatePlayer::Enter(const QString& state, double length) {
    state_ = state;
    length_ = length;
    time_ = 0;
    ++playCount_;
}

}  // namespace vellmoor
