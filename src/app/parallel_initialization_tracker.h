#pragma once

#include <any>
#include <map>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "core/game_services.h"
#include "platform/async/task.h"

namespace vellmoor {

class FailedToInitializeServiceException : public Error {
public:
    static constexpr auto ServiceInitError = "Something went wrong when trying to initialize service '%1'";

    explicit FailedToInitializeServiceException(std::type_index service);
};

// Lets start-up begin a service's creation and go on at once: the creation runs beside the following steps, and the
// service is registered under its interface once it is made. A service is known by the key of its own class, which
// Register gives and GetKeyForService can give again.
class ParallelInitializationTracker {
public:
    // Watches one creation: its outcome is there for every later waiter.
    class InitializationProcess {
    public:
        // Already watching; a creation that has ended is taken in at once.
        template <class TService>
        static Ref<InitializationProcess> Create(Task<Ref<TService>> process) {
            const auto created = std::make_shared<InitializationProcess>();
            created->completion_ = StartCompletionTracking(created, std::move(process));
            return created;
        }

        bool IsComplete() const { return isComplete_; }

        // Completes in the frame in which the creation ends, after those who began waiting earlier, and fails with
        // the creation's failure.
        Task<> WaitForCompletion() const { return completion_; }

        template <class TService>
        Task<Ref<TService>> GetResult() const {
            return ResultOf<TService>(completion_, resultHolder_);
        }

    private:
        template <class TService>
        static Task<> StartCompletionTracking(Ref<InitializationProcess> process, Task<Ref<TService>> task) {
            process->isComplete_ = false;
            *process->resultHolder_ = co_await task;
            process->isComplete_ = true;
        }

        // A result of another class is a bad_any_cast.
        template <class TService>
        static Task<Ref<TService>> ResultOf(Task<> completion, std::shared_ptr<const std::any> result) {
            co_await completion;
            co_return result->has_value() ? std::any_cast<Ref<TService>>(*result) : nullptr;
        }

        bool isComplete_ = false;
        std::shared_ptr<std::any> resultHolder_ = std::make_shared<std::any>();
        Task<> completion_;
    };

    // Starts watching the creation and goes on at once. Keep the key to ask for the service later.
    template <class TInterface, class TService>
    static int Register(Task<Ref<TService>> serviceInitializationProcess) {
        const int serviceKey = GetKeyForService<TService>();
        AssertServiceKey<TService>(serviceKey);
        const auto process = InitializationProcess::Create<TService>(std::move(serviceInitializationProcess));
        RegisterInitProcess<TInterface, TService>(serviceKey, process);
        return serviceKey;
    }

    // The service once it is made and registered; null if nothing was registered under the key. A key that is not
    // the service's own is refused at once.
    template <class TService>
    static Task<Ref<TService>> GetInitialized(int serviceKey) {
        AssertServiceKey<TService>(serviceKey);
        return CollectInitialized<TService>(serviceKey);
    }

    // Completes once every creation that was registered has ended and its service is registered. Fails with the
    // first, in order of registration, that failed.
    static Task<> WaitForPendingInitializations();

    template <class TService>
    static int GetKeyForService() {
        return static_cast<int>(std::type_index(typeid(TService)).hash_code());
    }

private:
    using ProcessRef = Ref<InitializationProcess>;
    // What a wait for all collected, or what GetInitialized gave.
    using Collected = std::variant<ProcessRef, std::any>;

    template <class TService>
    static void AssertServiceKey(int serviceKey) {
        if (serviceKey != GetKeyForService<TService>()) ThrowInvalidKey(typeid(TService));
    }
    [[noreturn]] static void ThrowInvalidKey(std::type_index service);

    // The one waiter that registers: being the first, it has registered before anyone else resumes.
    template <class TInterface, class TService>
    static Task<> RegisterInitProcess(int serviceKey, ProcessRef initProcess) {
        SetPending(serviceKey, initProcess);
        try {
            const Ref<TService> service = co_await initProcess->GetResult<TService>();
            GameServices::RegisterService<TInterface>(service);
        } catch (const std::exception&) {
            throw FailedToInitializeServiceException(typeid(TService));
        }
    }

    template <class TService>
    static Task<Ref<TService>> CollectInitialized(int serviceKey) {
        if (const ProcessRef pending = FindPending(serviceKey)) {
            const Ref<TService> service = co_await pending->GetResult<TService>();
            MoveServiceToInitializedPool<TService>(serviceKey, service);
            co_return service;
        }
        const auto collected = initializedServiceMap_.find(serviceKey);
        if (collected == initializedServiceMap_.end()) co_return nullptr;
        if (const auto* process = std::get_if<ProcessRef>(&collected->second)) {
            co_return co_await (*process)->GetResult<TService>();
        }
        co_return std::any_cast<Ref<TService>>(std::get<std::any>(collected->second));
    }

    template <class TService>
    static void MoveServiceToInitializedPool(int serviceKey, Ref<TService> service) {
        initializedServiceMap_[serviceKey] = std::any(std::move(service));
        std::erase_if(pendingInitializationServiceMap_,
                      [serviceKey](const auto& entry) { return entry.first == serviceKey; });
    }

    static void SetPending(int serviceKey, ProcessRef process);
    static ProcessRef FindPending(int serviceKey);

    // In order of registration, which decides whose failure a wait for all of them gives.
    static inline std::vector<std::pair<int, ProcessRef>> pendingInitializationServiceMap_;
    static inline std::map<int, Collected> initializedServiceMap_;
};

}  // namespace vellmoor
