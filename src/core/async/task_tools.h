#pragma once

#include "platform/async/task.h"
#include "platform/async/time.h"

namespace vellmoor {

class TimeoutError : public Error {
public:
    TimeoutError() : Error("The operation has timed out.") {}
};

namespace TaskTools {

namespace detail {

template <class T>
Task<> EndWhenEnded(Task<T> task, TaskSource<> over) {
    co_await UntilEnded(task);
    over.SetResult();
}

inline Task<> EndAfter(double seconds, TaskSource<> over) {
    co_await Seconds(seconds);
    over.SetResult();
}

}  // namespace detail

// Awaits the tasks in order, and fails with the first of them that has failed.
Task<> WaitBatch(std::vector<Task<>> tasks);

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WaitBatch(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    for (const Task<T>& task : tasks) results.push_back(co_await task);
    co_return results;
}

// Fails with a TimeoutError once the predicate has answered false `maxChecks` times. The waits are game time.
Task<> WaitUntilOrTimeOut(std::function<bool()> predicate, int maxChecks = 50, int millisecondsBetweenEachCheck = 100);

// Ends in the frame in which the task does, or once `checks` waits of game time have passed. It never fails.
template <class T>
Task<> WaitOrTimeOut(Task<T> task, int checks = 50, int checkDelay = 100) {
    if (task.IsCompleted()) co_return;
    // The task's end is not waited for from one frame's check to the next: a database's answer comes after the frame's
    // tasks have run.
    const TaskSource<> over;
    detail::EndWhenEnded(task, over);
    detail::EndAfter(checks * (checkDelay / 1000.0), over);
    co_await over.AsTask();
}

// A fresh probe.
Task<bool> CheckInternetConnection();

}  // namespace TaskTools

// Tests at once and then at that interval of real time, until the check holds.
Task<> ConditionalAwaiter(std::function<bool()> isDoneCheck, int doneCheckDelay = 100);

}  // namespace vellmoor
