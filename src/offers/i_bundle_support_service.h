#pragma once

#include "core/constants/run_highscore.h"
#include "offers/bundles/offer_bundle.h"
#include "platform/async/event.h"
#include "platform/async/task.h"

namespace vellmoor {

struct OfferBundleConfig;

// What the bundles' unlock conditions read; as fresh as the last UpdateUnlockPersistenceCache.
struct OfferBundlesUnlockPersistenceCache {
    bool CanUnlockStarterBundle = false;
    // The swordsman's best run progress.
    RunHighscore TobrenHighscore;
    bool CanUnlockAnyStruggleBundle = false;
};

// The game's side of the offer bundles: whether each was shown, its prices, its config, what its unlock conditions
// read, and the word that a bundle's rewards were given.
class IBundleSupportService : public Service {
public:
    // After a bundle's rewards were given and shown, or a delivery failed and its popup may close.
    Event<OfferBundle> OnBundleRewardGiven;

    // Whether the player was shown the bundle since it last unlocked.
    virtual Task<bool> WasVisualized(OfferBundle bundle) = 0;
    virtual Task<> SetVisualized(OfferBundle bundle) = 0;
    virtual Task<> ResetVisualized(OfferBundle bundle) = 0;
    virtual Task<> ResetVisualized(QString bundleId) = 0;
    // The store's price texts and the discount against the full-price twin; "Buy" while the store lacks the bundle.
    virtual BundlePricesAndDiscount GetPricesAndDiscount(OfferBundle bundle) const = 0;
    // Whether the store reports a receipt for the bundle's product.
    virtual bool HasPurchasedIap(OfferBundle bundle) const = 0;
    virtual void RaiseOnBundleRewardGivenEvent(OfferBundle bundle) = 0;
    // Null, with an error in the log, for a bundle that the library lacks.
    virtual Ref<const OfferBundleConfig> GetBundleConfig(OfferBundle bundle) const = 0;
    virtual Task<> UpdateUnlockPersistenceCache() = 0;
    // The cache itself: holders see later updates.
    virtual const OfferBundlesUnlockPersistenceCache& GetUnlockPersistenceCache() const = 0;
};

}  // namespace vellmoor
