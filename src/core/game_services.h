#pragma once

#include <typeindex>
#include <typeinfo>

#include "platform/async/lifetime.h"

namespace vellmoor {

// The running game's services, one for each key type. The key is as a rule the service's interface.
class GameServices {
public:
    // Replaces an earlier entry.
    template <class T>
    static void RegisterService(Ref<std::type_identity_t<T>> service) {
        Store(typeid(T), std::move(service));
    }

    // Null when there is none.
    template <class T>
    static Ref<T> GetService() {
        return std::static_pointer_cast<T>(Find(typeid(T)));
    }

    template <class T>
    static void DeregisterService() {
        Store(typeid(T), nullptr);
    }

    [[noreturn]] static void FailMissing(std::type_index key);

private:
    static void Store(std::type_index key, Ref<void> service);
    static Ref<void> Find(std::type_index key);
};

// The service at its point of use, where it has to be there: `Get<ICredits>()->...`. A missing one is an Error.
template <class T>
Ref<T> Get() {
    Ref<T> service = GameServices::GetService<T>();
    if (!service) GameServices::FailMissing(typeid(T));
    return service;
}

}  // namespace vellmoor
