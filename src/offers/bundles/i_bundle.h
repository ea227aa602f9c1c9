#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/async/task.h"

namespace vellmoor {

class IBundle;

// One thing that a bought bundle gives.
class IBundleReward {
public:
    virtual ~IBundleReward() = default;
    // Grants and then shows the reward. `alongside` makes the bundle's own writes for the delivery: it runs inside the
    // WritesTogether of the grant, so that a kill keeps both or neither. Ends once the reward has been shown.
    virtual Task<> Give(std::function<void()> alongside) = 0;
};

// How a bundle is paid for.
class IPurchaseStrategy {
public:
    // Takes the success flag and the name of the store's failure reason.
    using PurchaseCallback = std::function<void(bool succeeded, QString reason)>;

    virtual ~IPurchaseStrategy() = default;
    // On success the bundle's rewards are given before the callback runs.
    virtual void TryPurchase(Ref<IBundle> bundle, PurchaseCallback callback) = 0;
};

// One offer bundle: a store product with its rewards, and the rules of when it is offered.
class IBundle : public virtual Shared {
public:
    using PurchaseCallback = IPurchaseStrategy::PurchaseCallback;

    virtual Ref<IPurchaseStrategy> PurchaseStrategy() const = 0;
    virtual const std::vector<Ref<IBundleReward>>& Rewards() const = 0;
    // Buys the bundle; a bought bundle delivers its rewards by itself.
    virtual void TryPurchase(PurchaseCallback callback) = 0;
    // Delivers a purchase that the purchase service counted as paid (the count under the product id), marks the
    // bundle bought in the same transaction and reports it; without such a purchase it gives nothing. Ends when the
    // rewards have been shown. Nobody needs to wait for it.
    virtual Task<> GiveRewards() = 0;
    virtual QString GetProductId() const = 0;
    // Whether the bundle is offered now. Asking may record its first unlock or a re-unlock.
    virtual bool ShouldBeActive() = 0;
    // Whole seconds until the offer ends; negative once it has.
    virtual int GetRemainingSecondsToExpire() const = 0;
    virtual void SetWasPreviouslyPurchased() = 0;
    virtual bool WasPreviouslyPurchased() const = 0;
};

}  // namespace vellmoor
