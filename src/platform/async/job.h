#pragma once

#include <QStringList>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/lifetime.h"

namespace vellmoor {

// A wait on the frame loop; see the functions in task.h that make one.
struct [[nodiscard]] Wait {
    enum class Kind { GameSeconds, RealSeconds, EndOfFrame, Condition };

    Kind kind = Kind::RealSeconds;
    double seconds = 0;
    std::function<bool()> condition;
};

// The machinery under Task and Routine: something that ends once, the coroutines that wait for it, and, unless it is
// completed by hand, the coroutine frame that does the work. Game code never uses it directly.
class Job : public std::enable_shared_from_this<Job> {
public:
    enum class Status { Pending, Succeeded, Failed, Stopped };
    // Nested: the waiter starts the job and stopping the waiter stops it. UntilEnded: the waiter goes on whatever
    // becomes of the job.
    enum class Link { Nested, Dependent, UntilEnded };

    Job() = default;
    Job(const Job&) = delete;
    virtual ~Job();

    Status GetStatus() const { return status_; }
    bool IsPending() const { return status_ == Status::Pending; }

    void Attach(std::coroutine_handle<> frame, bool isRoutine, const char* name);
    void Keep(Ref<const void> object);
    void SetFailure(std::exception_ptr failure) { failure_ = std::move(failure); }

    // Runs the frame to its next wait.
    void Resume();
    // Ends the job, as failed if a failure was set, and resumes its waiters.
    void Finish();
    // Ends the job and those that depend on it. A frame that is on the stack is destroyed when it next suspends.
    void Stop();
    void RethrowFailure();

    // Both answer whether the calling frame, which is this job's, must suspend.
    bool Await(const std::shared_ptr<Job>& other, Link link);
    bool Await(Wait wait);

    // The names of the coroutines that have not ended, oldest first.
    static QStringList Unfinished();
    static void StopAll();

private:
    struct Waiter {
        std::shared_ptr<Job> job;
        Link link;
    };

    void DestroyFrameIfIdle();
    bool PollCondition(const std::function<bool()>& condition);

    Status status_ = Status::Pending;
    std::exception_ptr failure_;
    bool isFailureSeen_ = false;
    std::vector<Waiter> waiters_;

    std::coroutine_handle<> frame_;
    bool isRoutine_ = false;
    bool isOnStack_ = false;
    const char* name_ = "";
    std::uint64_t serial_ = 0;
    std::vector<Ref<const void>> kept_;
    std::weak_ptr<Job> parent_;
    std::shared_ptr<Job> nested_;
};

}  // namespace vellmoor
