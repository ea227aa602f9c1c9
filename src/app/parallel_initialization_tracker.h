#pragma once

#include <typeindex>
#include <vector>

#include "core/game_services.h"
#include "platform/async/task.h"

namespace vellmoor {

class FailedToInitializeServiceException : public Error {
public:
    FailedToInitializeServiceException(std::type_index service, const QString& cause);
};

// Lets start-up begin a service's creation and go on at once. The service is registered when it is ready.
class ParallelInitializationTracker {
public:
    // Gives a task that completes once the service is registered, for the steps that need it.
    template <class TInterface, class TService>
    static Task<Ref<TService>> Register(Task<Ref<TService>> creation) {
        Task<Ref<TService>> registered = RegisterWhenCreated<TInterface>(std::move(creation));
        pending_.push_back([registered] { return WithoutResult(registered); });
        return registered;
    }

    // Fails with the first creation, in order of registration, that failed.
    static Task<> WaitForPendingInitializations();

private:
    template <class TInterface, class TService>
    static Task<Ref<TService>> RegisterWhenCreated(Task<Ref<TService>> creation) {
        try {
            const Ref<TService> service = co_await creation;
            GameServices::RegisterService<TInterface>(service);
            co_return service;
        } catch (const PlayerError&) {
            throw;  // Such as a damaged save: the player is told what it is, not which service it broke.
        } catch (const std::exception& error) {
            throw FailedToInitializeServiceException(typeid(TService), error.what());
        }
    }

    template <class T>
    static Task<> WithoutResult(Task<T> task) {
        co_await task;
    }

    static inline std::vector<std::function<Task<>()>> pending_;
};

}  // namespace vellmoor
