#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/async/lifetime.h"

namespace vellmoor {

class Routine;

// A synchronous event. Handlers run in subscription order over a copy of the list, so one that is added or removed
// meanwhile counts from the next raise. A handler whose owner has ended never runs.
template <class... Args>
class Event {
public:
    // The handler takes the event's arguments, or none.
    template <class Handler>
        requires(!std::is_member_function_pointer_v<Handler>)
    void Subscribe(Owner owner, Handler handler) {
        DropEnded();
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            static_assert(!std::is_same_v<std::invoke_result_t<Handler&, Args...>, Routine>, "Start the routine");
            handlers_.push_back(std::make_shared<Entry>(std::move(owner), std::move(handler)));
        } else {
            static_assert(std::is_invocable_v<Handler&>, "The handler does not fit the event");
            Subscribe(std::move(owner), [handler](Args...) mutable { return handler(); });
        }
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* object, Method method) {
        Subscribe(Owner(object), std::bind_front(method, object));
    }

    // Removes every handler of that owner.
    void Unsubscribe(const Owner& owner) {
        std::erase_if(handlers_, [&](const auto& entry) { return entry->owner == owner; });
    }

    void Clear() { handlers_.clear(); }

    bool HasSubscribers() {
        DropEnded();
        return !handlers_.empty();
    }

    void operator()(Args... args) const {
        for (const auto& entry : std::vector(handlers_)) {
            if (entry->owner.IsAlive()) entry->handler(args...);
        }
    }

private:
    struct Entry {
        Owner owner;
        std::function<void(Args...)> handler;
    };

    void DropEnded() {
        std::erase_if(handlers_, [](const auto& entry) { return !entry->owner.IsAlive(); });
    }

    std::vector<std::shared_ptr<Entry>> handlers_;
};

}  // namespace vellmoor
