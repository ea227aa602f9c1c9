#pragma once

#include <map>

#include "offers/bundles/bundles_save.h"
#include "offers/bundles/i_bundle.h"
#include "offers/bundles/i_bundle_service.h"

namespace vellmoor {

class IAPStore;

// A store product with its rewards. It is always active; decorators around it decide when it is offered.
class BasicBundle : public IBundle {
public:
    BasicBundle(Ref<BundlesSave> save, Ref<IPurchaseStrategy> purchaseStrategy, std::vector<Ref<IBundleReward>> rewards,
                QString productId);

    Ref<IPurchaseStrategy> PurchaseStrategy() const override { return purchaseStrategy_; }
    const std::vector<Ref<IBundleReward>>& Rewards() const override { return rewards_; }
    void TryPurchase(PurchaseCallback callback) override;
    Task<> GiveRewards() override;
    QString GetProductId() const override { return productId_; }
    bool ShouldBeActive() override { return true; }
    int GetRemainingSecondsToExpire() const override { return 0; }
    void SetWasPreviouslyPurchased() override;
    bool WasPreviouslyPurchased() const override;

    void SetPurchaseStrategy(Ref<IPurchaseStrategy> strategy) { purchaseStrategy_ = std::move(strategy); }

private:
    Ref<BundlesSave> save_;
    QString productId_;
    Ref<IPurchaseStrategy> purchaseStrategy_;
    std::vector<Ref<IBundleReward>> rewards_;
};

// Wraps a bundle and forwards everything to it; a subclass changes only when it is offered and how long it stays.
class BundleDecorator : public IBundle {
public:
    explicit BundleDecorator(Ref<IBundle> wrapee) : wrapee_(std::move(wrapee)) {}

    Ref<IPurchaseStrategy> PurchaseStrategy() const override { return wrapee_->PurchaseStrategy(); }
    const std::vector<Ref<IBundleReward>>& Rewards() const override { return wrapee_->Rewards(); }
    // The innermost bundle is the one bought, so the strategy gives its rewards.
    void TryPurchase(PurchaseCallback callback) override { wrapee_->TryPurchase(std::move(callback)); }
    Task<> GiveRewards() override { return wrapee_->GiveRewards(); }
    QString GetProductId() const override { return wrapee_->GetProductId(); }
    bool ShouldBeActive() override { return wrapee_->ShouldBeActive(); }
    int GetRemainingSecondsToExpire() const override { return wrapee_->GetRemainingSecondsToExpire(); }
    void SetWasPreviouslyPurchased() override { wrapee_->SetWasPreviouslyPurchased(); }
    bool WasPreviouslyPurchased() const override { return wrapee_->WasPreviouslyPurchased(); }

protected:
    Ref<IBundle> wrapee_;
};

// Offered for a number of seconds from its last unlock; a bundle never unlocked is not expired.
class ExpirableDecorator : public BundleDecorator {
public:
    ExpirableDecorator(Ref<IBundle> source, int validForSeconds, Ref<BundlesSave> save);

    bool ShouldBeActive() override;
    int GetRemainingSecondsToExpire() const override;

private:
    bool IsExpired() const;

    int validForSeconds_;
    Ref<BundlesSave> save_;
};

// Offered until it is bought.
class OnePurchaseOnlyDecorator : public BundleDecorator {
public:
    using BundleDecorator::BundleDecorator;

    bool ShouldBeActive() override;
};

// Offered while its condition holds. The first time it holds, the unlock and its time are saved, once for good.
class UnlockableDecorator : public BundleDecorator {
public:
    UnlockableDecorator(Ref<IBundle> source, std::function<bool()> showCondition, Ref<BundlesSave> save);

    bool ShouldBeActive() override;

private:
    bool IsUnlocked();

    std::function<bool()> showCondition_;
    Ref<BundlesSave> save_;
};

// Buys a bundle's product through the purchase store.
class IAPPurchaseStrategy : public IPurchaseStrategy {
public:
    explicit IAPPurchaseStrategy(Ref<IAPStore> store) : store_(std::move(store)) {}

    void TryPurchase(Ref<IBundle> bundle, PurchaseCallback callback) override;

private:
    Ref<IAPStore> store_;
};

// Builds the game's bundles over their save.
class IBundleFactory {
public:
    virtual ~IBundleFactory() = default;
    virtual std::map<QString, Ref<IBundle>> CreateBundles(Ref<BundlesSave> save) = 0;
};

// Every bundle, built once at start-up, by product id.
class BundleService : public IBundleService {
public:
    static Task<Ref<BundleService>> Create(Ref<IBundleFactory> factory, Ref<IDatabaseProvider> provider);

    Ref<IBundle> GetBundleById(const QString& productId) const override;

private:
    BundleService(Ref<BundlesSave> save, std::map<QString, Ref<IBundle>> bundles)
        : save_(std::move(save)), bundles_(std::move(bundles)) {}

    Ref<BundlesSave> save_;
    std::map<QString, Ref<IBundle>> bundles_;
};

}  // namespace vellmoor
