#include "platform/animation/animated_view.h"

#include "platform/async/frame_loop.h"
#include "platform/async/time.h"
#include "platform/scene/rest.h"
#include "platform/system/log.h"

namespace vellmoor {
namespace {

constexpr int kWaitForAnimationToEndWarningThreshold = 2000;
// One count for every wait that is running, begun again by each new wait.
int waitForAnimationToEndCounter = 0;

}  // namespace

void AnimatedView::componentComplete() {
    View::componentComplete();
    FrameLoop::EveryFrame(Phase::Animation, this, [this] {
        if (!IsActive()) return;
        Animate(std::max(speed, 0.0) * (realTime ? Time::RealDelta() : Time::Delta()));
        if (IsInMotion()) Rest::Moved();
    });
}

bool StatePlayer::HasFinished() const {
    return time_ + 1e-6 >= length_;
}

// Waiters resume from the frame loop, never inside the call that replaced their state.
Task<> StatePlayer::WaitForEnd() {
    waitForAnimationToEndCounter = 0;
    co_await Until([self = QPointer(this), play = playCount_] {
        if (!self || self->playCount_ != play || self->HasFinished() || !self->isVisible() || self->IsDestroyed())
            return true;
        // Standing still in the pause is not being stuck.
        if (Time::Scale() > 0 && ++waitForAnimationToEndCounter > kWaitForAnimationToEndWarningThreshold) {
            Log::Warning("[Animations]Probably stuck in WaitForAnimationToEnd for animation '" + self->state_ + "'");
            waitForAnimationToEndCounter = 0;
        }
        return false;
    });
}

void StatePlayer::Enter(const QString& state, double length, bool loops) {
    state_ = state;
    length_ = length;
    loops_ = loops;
    time_ = 0;
    ++playCount_;
}

}  // namespace vellmoor
