#pragma once

#include "economy/currency_analytics_data.h"
#include "offers/bundles/bundles.h"
#include "offers/bundles/offer_bundle.h"

namespace vellmoor {

struct OfferBundleConfig;
class IBundleSupportService;

// A struggle bundle's window: it opens again, for its whole period, whenever the last one is over or it was bought,
// and its condition holds. A bundle never unlocked counts as having an ended window.
class ReUnlockableWithExpirationDecorator : public BundleDecorator {
public:
    ReUnlockableWithExpirationDecorator(Ref<IBundle> source, std::function<bool()> showCondition, int validForSeconds,
                                        Ref<BundlesSave> save);

    bool ShouldBeActive() override;
    int GetRemainingSecondsToExpire() const override;
    bool HasValidDuration() const;

private:
    std::function<bool()> showCondition_;
    int validForSeconds_;
    Ref<BundlesSave> save_;
};

// The starter bundle: offered once the inventory introduction was seen, for its period from that first time, and
// never again once bought or expired.
namespace StarterBundleCreator {

inline constexpr AnalyticsSourceType Source = AnalyticsSourceType::StarterBundle;
inline constexpr AnalyticsSourceType ChestSource = AnalyticsSourceType::StarterBundle;

bool UnlockCondition();
Ref<IBundle> Create(Ref<BundlesSave> save, Ref<IAPStore> store, const OfferBundleConfig& config);

}  // namespace StarterBundleCreator

// The struggle bundles, one a world from 2 to 5: offered while the swordsman's best world is theirs, once the
// struggle cooldown has passed and enough defeats were counted there.
namespace StruggleBundlesCreator {

inline constexpr AnalyticsSourceType Source = AnalyticsSourceType::StruggleBundle;
inline constexpr AnalyticsSourceType ChestSource = AnalyticsSourceType::StruggleBundle;

bool UnlockCondition(OfferBundle bundle);
Ref<IBundle> CreateStruggle(OfferBundle bundle, Ref<BundlesSave> save, Ref<IAPStore> store,
                            const OfferBundleConfig& config);

}  // namespace StruggleBundlesCreator

// The game's five bundles.
class BundleFactory : public IBundleFactory {
public:
    BundleFactory(Ref<IAPStore> store, Ref<IBundleSupportService> bundleSupportService)
        : hvShop_(std::move(store)), bundleSupportService_(std::move(bundleSupportService)) {}

    // The starter bundle, then the struggle bundles of worlds 2 to 5; a bundle without a config is left out.
    std::map<QString, Ref<IBundle>> CreateBundles(Ref<BundlesSave> save) override;

private:
    Ref<IAPStore> hvShop_;
    Ref<IBundleSupportService> bundleSupportService_;
};

// Four lines on a bundle's state, for testers.
QString StateString(IBundle& bundle);

}  // namespace vellmoor
