#include "platform/async/job.h"

#include <map>

#include "platform/async/frame_loop.h"
#include "platform/async/task.h"
#include "platform/async/time.h"
#include "platform/system/error.h"

namespace vellmoor {
namespace {

// Sums of frame times fall a hair short of round figures; without this a 0.5 s wait could take 31 frames.
constexpr double kTimeTolerance = 1e-6;

// Every job that has a frame, which is what keeps it alive while it waits.
std::map<std::uint64_t, std::shared_ptr<Job>>& LiveJobs() {
    static auto* jobs = new std::map<std::uint64_t, std::shared_ptr<Job>>;
    return *jobs;
}

}  // namespace

Job::~Job() {
    if (status_ == Status::Failed && !isFailureSeen_) ReportFailure(failure_);
}

void Job::Attach(std::coroutine_handle<> frame, bool isRoutine, const char* name) {
    static std::uint64_t lastSerial = 0;
    frame_ = frame;
    isRoutine_ = isRoutine;
    name_ = name;
    serial_ = ++lastSerial;
    LiveJobs().emplace_hint(LiveJobs().end(), serial_, shared_from_this());
}

void Job::Keep(Ref<const void> object) {
    if (object) kept_.push_back(std::move(object));
}

void Job::Resume() {
    if (!IsPending()) return;
    const auto self = shared_from_this();
    nested_.reset();
    isOnStack_ = true;
    frame_.resume();
    isOnStack_ = false;

    if (!IsPending()) {
        if (failure_) ReportFailure(failure_);
        DestroyFrameIfIdle();
    } else if (frame_.done()) {
        nested_.reset();
        DestroyFrameIfIdle();
        Finish();
    }
}

void Job::Finish() {
    if (!IsPending()) return;
    const auto self = shared_from_this();
    status_ = failure_ ? Status::Failed : Status::Succeeded;
    const bool isNested = !parent_.expired();
    for (const Waiter& waiter : std::exchange(waiters_, {})) waiter.job->Resume();

    // A task's failure may still be awaited later. A started routine's handle is often kept and never looked at.
    if (failure_ && isRoutine_ && !isNested && !std::exchange(isFailureSeen_, true)) ReportFailure(failure_);
}

void Job::Stop() {
    if (!IsPending()) return;
    const auto self = shared_from_this();
    status_ = Status::Stopped;
    if (const auto nested = nested_) nested->Stop();
    DestroyFrameIfIdle();

    for (Waiter& waiter : std::exchange(waiters_, {})) {
        if (waiter.link != Link::UntilEnded) {
            waiter.job->Stop();
            continue;
        }
        // Not from inside the stop: the caller may be halfway through stopping a group that this waiter is in too.
        const Phase phase = waiter.job->isRoutine_ ? Phase::Routines : Phase::Tasks;
        FrameLoop::Post(phase, [job = std::move(waiter.job)] { job->Resume(); });
    }
}

// A nested routine may refer to its parent's locals, so frames go innermost first.
void Job::DestroyFrameIfIdle() {
    if (!frame_ || isOnStack_ || (nested_ && nested_->frame_)) return;
    std::exchange(frame_, nullptr).destroy();
    nested_.reset();
    LiveJobs().erase(serial_);
    std::exchange(kept_, {});
    if (const auto parent = parent_.lock(); parent && !parent->IsPending()) parent->DestroyFrameIfIdle();
}

void Job::RethrowFailure() {
    if (!failure_) return;
    isFailureSeen_ = true;
    std::rethrow_exception(failure_);
}

bool Job::Await(const std::shared_ptr<Job>& other, Link link) {
    if (other && link == Link::Nested) {
        if (!IsPending()) {
            other->Stop();
            return true;
        }
        nested_ = other;
        other->parent_ = weak_from_this();
        other->Resume();
    }
    if (!IsPending()) return true;
    if (!other) return false;

    if (other->IsPending()) {
        other->waiters_.push_back({shared_from_this(), link});
        return true;
    }
    if (other->status_ == Status::Stopped && link != Link::UntilEnded) Stop();
    return !IsPending();
}

bool Job::Await(Wait wait) {
    if (!IsPending()) return true;
    auto resume = [self = shared_from_this()] { self->Resume(); };
    if (wait.kind == Wait::Kind::EndOfFrame) {
        FrameLoop::Post(Phase::EndOfFrame, std::move(resume));
        return true;
    }

    if (wait.kind == Wait::Kind::Condition) {
        if (wait.condition()) return !IsPending();
    } else {
        const auto clock = wait.kind == Wait::Kind::GameSeconds ? Time::Now : Time::RealNow;
        const double end = clock() + wait.seconds - kTimeTolerance;
        if (wait.kind == Wait::Kind::RealSeconds) FrameLoop::WakeBy(end);
        wait.condition = [clock, end] { return clock() >= end; };
    }
    auto isReady = [this, began = Time::Frame(), condition = std::move(wait.condition)] {
        return !IsPending() || (Time::Frame() > began && PollCondition(condition));
    };
    FrameLoop::When(isRoutine_ ? Phase::Routines : Phase::Tasks, std::move(isReady), std::move(resume));
    return true;
}

// The condition is the coroutine's own code: if it fails, so does the coroutine.
bool Job::PollCondition(const std::function<bool()>& condition) {
    try {
        return condition();
    } catch (...) {
        failure_ = std::current_exception();
        DestroyFrameIfIdle();
        Finish();
        return true;
    }
}

Wait NextFrameIfBusy() {
    if (FrameLoop::HasTimeToSpare()) return Until([] { return true; });
    return {};
}

QStringList Job::Unfinished() {
    QStringList names;
    for (const auto& [serial, job] : LiveJobs()) names << job->name_;
    return names;
}

void Job::StopAll() {
    for (const auto& [serial, job] : std::map(LiveJobs())) job->Stop();
}

}  // namespace vellmoor
