#pragma once

#include <deque>

#include "platform/async/event.h"

namespace vellmoor {

class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void OnInstantiatedForPool() = 0;
    virtual void OnGetFromPool() = 0;
    virtual void OnReleaseFromPool() = 0;
};

// Hands out the IPooledObject that has waited longest, and doubles when it runs dry.
template <class T>
class ObjectPool {
public:
    ObjectPool(int warmQuantity, std::function<Ref<T>()> creator) : pooledObjectCreatorFunc_(std::move(creator)) {
        CreateAndAddToPool(warmQuantity);
    }

    Ref<T> Get() {
        if (availablePool_.empty()) {
            CreateAndAddToPool(std::max(Size(), 1));
            OnPoolExpanded();
        }
        const Ref<T> object = busyPool_.emplace_back(availablePool_.front());
        availablePool_.pop_front();
        object->OnGetFromPool();
        return object;
    }

    // An object that is not out is ignored, so that none is ever handed out twice.
    void Release(Ref<T> object) {
        if (std::erase(busyPool_, object) == 0) return;
        availablePool_.push_back(object);
        object->OnReleaseFromPool();
    }

    int Size() const { return static_cast<int>(availablePool_.size() + busyPool_.size()); }
    // Makes objects until it holds that many, for a pool that is filled a few at a time ahead of need.
    void FillTo(int quantity) { CreateAndAddToPool(quantity - Size()); }

    Event<> OnPoolExpanded;

private:
    void CreateAndAddToPool(int quantity) {
        for (; quantity > 0; --quantity)
            availablePool_.emplace_back(pooledObjectCreatorFunc_())->OnInstantiatedForPool();
    }

    std::deque<Ref<T>> availablePool_;
    std::vector<Ref<T>> busyPool_;
    std::function<Ref<T>()> pooledObjectCreatorFunc_;
};

}  // namespace vellmoor
