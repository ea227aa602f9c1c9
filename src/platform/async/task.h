#pragma once

#include <any>
#include <coroutine>
#include <optional>
#include <source_location>
#include <type_traits>
#include <variant>

#include "platform/async/job.h"
#include "platform/system/error.h"

// The game's two kinds of coroutine, and what they can await: each other, a RoutineHandle, one of the waits below,
// and anything with an `AsTask()`, such as a tween.
//
// Whoever awaits something that is stopped ends with it: its locals are destroyed and no more of it runs. Cleaning up
// therefore belongs in destructors (qScopeGuard). A flow that must go on regardless awaits `UntilEnded(...)`.
namespace vellmoor {

inline Wait NextFrame() {
    return {};
}

// As NextFrame, for work that is spread over frames only so that no frame runs long: while the game loads on the real
// clock, it goes on at once while the frame has time to spare (FrameLoop::HasTimeToSpare).
Wait NextFrameIfBusy();

inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// Game time: stands still in the pause and follows the game speed.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}

inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

// Tests at once, then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

namespace detail {

class PromiseBase;
template <class T>
class TaskPromise;

struct RoutineJob : Job {
    std::any yielded;
};

template <class T>
struct ValueJob : Job {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

}  // namespace detail

// Work that starts at once and runs to its first real wait. Copies share the result, any number of coroutines may
// await it, and awaiting a finished one does not yield. It need not be awaited: a failure that nobody sees is reported.
template <class T = void>
class Task {
public:
    // A task that has already succeeded, with a default value.
    Task() = default;

    template <class... Value>
    static Task Completed(Value&&... value) {
        Task task(std::make_shared<detail::ValueJob<T>>());
        task.job_->value.emplace(std::forward<Value>(value)...);
        task.job_->Finish();
        return task;
    }

    // True once it has ended in any way.
    bool IsCompleted() const { return !job_ || !job_->IsPending(); }
    bool IsFailed() const { return job_ && job_->GetStatus() == Job::Status::Failed; }
    bool IsStopped() const { return job_ && job_->GetStatus() == Job::Status::Stopped; }

    // The value of a finished task; throws its failure.
    T Result() const {
        if (!IsCompleted() || IsStopped()) throw Error("The task has no result");
        if (job_) job_->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return job_ ? *job_->value : T();
    }

    std::shared_ptr<Job> GetJob() const { return job_; }

private:
    friend class detail::TaskPromise<T>;
    template <class>
    friend class TaskSource;
    explicit Task(std::shared_ptr<detail::ValueJob<T>> job) : job_(std::move(job)) {}

    std::shared_ptr<detail::ValueJob<T>> job_;
};

// Completes a task by hand; only the first outcome counts. Copies share the task. When the last copy goes without an
// outcome the task is stopped, so nobody waits for an answer that can no longer come.
template <class T = void>
class TaskSource {
public:
    TaskSource()
        : job_(std::make_shared<detail::ValueJob<T>>()),
          stopWhenDropped_(nullptr, [job = job_](void*) { job->Stop(); }) {}

    Task<T> AsTask() const { return Task<T>(job_); }
    bool IsCompleted() const { return !job_->IsPending(); }

    // Waiters resume inside this call.
    template <class... Value>
    void SetResult(Value&&... value) const {
        if (IsCompleted()) return;
        job_->value.emplace(std::forward<Value>(value)...);
        job_->Finish();
    }

    void SetFailure(std::exception_ptr failure) const {
        if (IsCompleted()) return;
        job_->SetFailure(std::move(failure));
        job_->Finish();
    }

    void Stop() const { job_->Stop(); }

private:
    std::shared_ptr<detail::ValueJob<T>> job_;
    std::shared_ptr<void> stopWhenDropped_;
};

// Refers to a routine that runs on its own. Awaiting it waits for that routine's end; stopping the waiter leaves the
// routine running. An empty handle counts as ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Job> job) : job_(std::move(job)) {}

    bool IsRunning() const { return job_ && job_->IsPending(); }
    bool IsStopped() const { return job_ && job_->GetStatus() == Job::Status::Stopped; }
    void Stop() const {
        if (job_) job_->Stop();
    }
    // What the routine last handed out with `co_yield`; empty before the first.
    const std::any& Yielded() const;

    std::shared_ptr<Job> GetJob() const { return job_; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<Job> job_;
};

// A sequence that can be stopped. Calling its function only prepares it: the first step runs when it is started or
// awaited. An awaited routine is part of its awaiter and stops with it.
class [[nodiscard("A routine does nothing until it is started or awaited")]] Routine {
public:
    // A routine with nothing to do.
    Routine() = default;
    explicit Routine(std::shared_ptr<Job> job) : job_(std::move(job)) {}
    Routine(Routine&&) = default;
    Routine& operator=(Routine other) {
        std::swap(job_, other.job_);
        return *this;
    }
    ~Routine() { Handle().Stop(); }

    // The handle that Start will return, for hosts that list a routine before its first step.
    RoutineHandle Handle() const { return RoutineHandle(job_); }

    // Runs the first step now. Most routines are started through a host (a view, a RoutineGroup) that stops them.
    RoutineHandle Start() && {
        const auto job = std::move(job_);
        if (job) job->Resume();
        return RoutineHandle(job);
    }

private:
    friend class detail::PromiseBase;
    std::shared_ptr<Job> job_;
};

// Routines that are stopped together, at the latest when the group goes.
class RoutineGroup {
public:
    RoutineGroup() = default;
    RoutineGroup(const RoutineGroup&) = delete;
    ~RoutineGroup() { StopAll(); }

    RoutineHandle Start(Routine routine) {
        std::erase_if(running_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
        running_.push_back(routine.Handle());
        return std::move(routine).Start();
    }

    void StopAll() {
        for (const RoutineHandle& handle : std::exchange(running_, {})) handle.Stop();
    }

private:
    std::vector<RoutineHandle> running_;
};

namespace detail {

struct [[nodiscard]] Ending {
    std::shared_ptr<Job> job;
};

template <class T>
concept HasTask = requires(const T& awaitable) { awaitable.AsTask(); };

}  // namespace detail

// Waits until a task, a started routine or a tween has ended, whether it finished, failed or was stopped.
template <class Awaitable>
detail::Ending UntilEnded(const Awaitable& awaitable) {
    if constexpr (detail::HasTask<Awaitable>) {
        return {awaitable.AsTask().GetJob()};
    } else {
        return {awaitable.GetJob()};
    }
}

namespace detail {

struct JobAwaiter : std::suspend_always {
    Job& self;
    std::shared_ptr<Job> other;
    Job::Link link;

    bool await_suspend(std::coroutine_handle<>) { return self.Await(other, link); }
    void await_resume() {
        if (other && link != Job::Link::UntilEnded) other->RethrowFailure();
    }
};

template <class T>
struct TaskAwaiter : std::suspend_always {
    Job& self;
    Task<T> task;

    bool await_suspend(std::coroutine_handle<>) { return self.Await(task.GetJob(), Job::Link::Dependent); }
    T await_resume() { return task.Result(); }
};

struct WaitAwaiter : std::suspend_always {
    Job& self;
    Wait wait;

    bool await_suspend(std::coroutine_handle<>) { return self.Await(std::move(wait)); }
};

class PromiseBase {
public:
    // A member coroutine's first argument is its object. It, and any view or shared object passed by pointer, stays
    // in memory until the coroutine ends.
    template <class... Args>
    explicit PromiseBase(std::shared_ptr<Job> job, const Args&... args) : job_(std::move(job)) {
        (Keep(args), ...);
    }

    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { job_->SetFailure(std::current_exception()); }

    WaitAwaiter await_transform(Wait wait) { return {{}, *job_, std::move(wait)}; }
    JobAwaiter await_transform(Routine routine) { return {{}, *job_, std::move(routine.job_), Job::Link::Nested}; }
    JobAwaiter await_transform(const RoutineHandle& handle) {
        return {{}, *job_, handle.GetJob(), Job::Link::Dependent};
    }
    JobAwaiter await_transform(Ending ending) { return {{}, *job_, std::move(ending.job), Job::Link::UntilEnded}; }
    template <class T>
    TaskAwaiter<T> await_transform(Task<T> task) {
        return {{}, *job_, std::move(task)};
    }
    auto await_transform(const HasTask auto& awaitable) { return await_transform(awaitable.AsTask()); }

protected:
    std::shared_ptr<Job> job_;

private:
    template <class Arg>
    void Keep(const Arg& arg) {
        if constexpr (KeepsAlive<Arg>) {
            job_->Keep(arg.KeepAlive());
        } else if constexpr (requires {
                                 requires std::is_pointer_v<Arg>;
                                 arg->KeepAlive();
                             }) {
            if (arg) job_->Keep(arg->KeepAlive());
        }
    }
};

class RoutinePromise : public PromiseBase {
public:
    template <class... Args>
    explicit RoutinePromise(const Args&... args) : PromiseBase(std::make_shared<RoutineJob>(), args...) {}

    Routine get_return_object() { return Routine(job_); }
    std::suspend_always initial_suspend(std::source_location where = std::source_location::current()) {
        job_->Attach(std::coroutine_handle<RoutinePromise>::from_promise(*this), true, where.function_name());
        return {};
    }
    void return_void() {}

    // `co_yield value` hands the value to whoever watches the routine and goes on in the next frame; a wait that is
    // handed out is waited for.
    template <class T>
    WaitAwaiter yield_value(T value) {
        static_cast<RoutineJob&>(*job_).yielded = std::move(value);
        return {{}, *job_, NextFrame()};
    }
    WaitAwaiter yield_value(Wait wait) {
        static_cast<RoutineJob&>(*job_).yielded = wait;
        return {{}, *job_, std::move(wait)};
    }
};

template <class T>
class TaskReturn : public PromiseBase {
public:
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<ValueJob<T>&>(*job_).value.emplace(std::move(value)); }
};

template <>
class TaskReturn<void> : public PromiseBase {
public:
    using PromiseBase::PromiseBase;
    void return_void() {}
};

template <class T>
class TaskPromise : public TaskReturn<T> {
public:
    template <class... Args>
    explicit TaskPromise(const Args&... args) : TaskReturn<T>(std::make_shared<ValueJob<T>>(), args...) {}

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<ValueJob<T>>(this->job_)); }

    // The first step goes through Job::Resume like every later one, so that one place ends and destroys frames.
    struct Launch : std::suspend_always {
        Job& job;
        const char* name;

        void await_suspend(std::coroutine_handle<> frame) noexcept {
            job.Attach(frame, false, name);
            job.Resume();
        }
    };
    Launch initial_suspend(std::source_location where = std::source_location::current()) {
        return {{}, *this->job_, where.function_name()};
    }
};

template <class Promise, class... Parameters>
struct CheckedTraits {
    using promise_type = Promise;
};

template <class Promise, class First, class... Rest>
struct CheckedTraits<Promise, First, Rest...> {
    static_assert((!std::is_reference_v<Rest> && ...), "A coroutine takes its parameters by value");
    static_assert(
        !std::is_reference_v<First> || KeepsAlive<std::remove_cvref_t<First>>,
        "A coroutine takes its parameters by value, is no lambda, and is a member only of a View or a Shared");
    using promise_type = Promise;
};

}  // namespace detail

inline const std::any& RoutineHandle::Yielded() const {
    static const std::any nothing;
    const auto* routine = dynamic_cast<const detail::RoutineJob*>(job_.get());
    return routine ? routine->yielded : nothing;
}

}  // namespace vellmoor

template <class T, class... Parameters>
struct std::coroutine_traits<vellmoor::Task<T>, Parameters...>
    : vellmoor::detail::CheckedTraits<vellmoor::detail::TaskPromise<T>, Parameters...> {};

template <class... Parameters>
struct std::coroutine_traits<vellmoor::Routine, Parameters...>
    : vellmoor::detail::CheckedTraits<vellmoor::detail::RoutinePromise, Parameters...> {};
