#pragma once

#include "offers/bundles/offer_bundle_config.h"
#include "offers/i_bundle_support_service.h"

namespace vellmoor {

class IAPStore;

// Whether the player was shown a bundle since it last unlocked, in the synced save.
struct OfferBundleStateDao {
    // The bundle's product id.
    QString OfferBundleId;
    bool Visualized = false;
    RECORD(OfferBundleStateDao, OfferBundleId, Visualized)
    PRIMARY_KEY(OfferBundleId)

    // The bundle's row, or a fresh one that is not written.
    static Task<OfferBundleStateDao> GetData(QString bundleId);
};

class BundleSupportService : public IBundleSupportService {
public:
    static Task<Ref<BundleSupportService>> Create(Ref<IAPStore> store);

    Task<bool> WasVisualized(OfferBundle bundle) override;
    Task<> SetVisualized(OfferBundle bundle) override;
    Task<> ResetVisualized(OfferBundle bundle) override;
    Task<> ResetVisualized(QString bundleId) override;
    BundlePricesAndDiscount GetPricesAndDiscount(OfferBundle bundle) const override;
    bool HasPurchasedIap(OfferBundle bundle) const override;
    void RaiseOnBundleRewardGivenEvent(OfferBundle bundle) override;
    Ref<const OfferBundleConfig> GetBundleConfig(OfferBundle bundle) const override;
    Task<> UpdateUnlockPersistenceCache() override;
    const OfferBundlesUnlockPersistenceCache& GetUnlockPersistenceCache() const override {
        return unlockPersistenceCache_;
    }

private:
    explicit BundleSupportService(Ref<IAPStore> store) : hvShop_(std::move(store)) {}

    Ref<IAPStore> hvShop_;
    OfferBundlesUnlockPersistenceCache unlockPersistenceCache_;
    Ref<OfferBundleConfigsLibrary> offerBundleConfigsLibrary_;
};

}  // namespace vellmoor
