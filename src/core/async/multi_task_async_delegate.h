#pragma once

#include "core/async/task_tools.h"

namespace vellmoor {

// An event whose handlers take their time. Handlers that are added while it is raised count from the next time.
template <class T>
class MultiTaskAsyncDelegate {
public:
    using Handler = std::function<Task<>(T)>;

    explicit MultiTaskAsyncDelegate(bool runInParallel = true) : runInParallel_(runInParallel) {}

    // Adding or removing a handler makes the delegate a parallel one, whatever it was made as.
    void Subscribe(Owner owner, Handler handler) {
        std::erase_if(handlers_, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        handlers_.push_back({std::move(owner), std::move(handler)});
        runInParallel_ = true;
    }

    template <class Object, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Object* object, Method method) {
        Subscribe(Owner(object), Handler(std::bind_front(method, object)));
    }

    void Unsubscribe(const Owner& owner) {
        std::erase_if(handlers_, [&](const Entry& entry) { return entry.owner == owner; });
        runInParallel_ = true;
    }

    // Ends when every handler has, and fails with the first failure in subscription order. A handler that is stopped
    // counts as done: the raiser goes on.
    Task<> Invoke(T argument) const { return Run(handlers_, std::move(argument), runInParallel_); }

private:
    struct Entry {
        Owner owner;
        Handler handler;
    };

    static Task<> Outlast(Task<> task) {
        co_await UntilEnded(task);
        if (task.IsFailed()) task.Result();
    }

    static Task<> Run(std::vector<Entry> handlers, T argument, bool runInParallel) {
        std::vector<Task<>> tasks;
        for (const Entry& entry : handlers) {
            if (!entry.owner.IsAlive()) continue;
            tasks.push_back(Outlast(entry.handler(argument)));
            if (!runInParallel) co_await tasks.back();
        }
        co_await TaskTools::WaitBatch(tasks);
    }

    std::vector<Entry> handlers_;
    bool runInParallel_;
};

}  // namespace vellmoor
