#pragma once

#include "analytics/analytics_event.h"
#include "offers/bundles/offer_bundle.h"

// What analytics hears of the offer bundles. Each names its bundle by "product_id", the bundle's store product.
namespace vellmoor {

// "bundle_unlocked": a bundle became available and is shown for the first time.
struct AnalyticsEventBundleUnlocked : NamedEvent<"bundle_unlocked"> {
    explicit AnalyticsEventBundleUnlocked(OfferBundle offerBundle) : offerBundle(offerBundle) {}
    Task<AnalyticsParameters> GenerateParams() override;

    OfferBundle offerBundle;
};

// "bundle_viewed": the player opened a bundle's popup from its button.
struct AnalyticsEventBundleViewed : NamedEvent<"bundle_viewed"> {
    explicit AnalyticsEventBundleViewed(OfferBundle offerBundle) : offerBundle(offerBundle) {}
    Task<AnalyticsParameters> GenerateParams() override;

    OfferBundle offerBundle;
};

// "bundle_purchased": product_id, time_left (whole minutes left on the offer), product_cost (the price shown).
struct AnalyticsEventBundlePurchased : NamedEvent<"bundle_purchased"> {
    AnalyticsEventBundlePurchased(OfferBundle offerBundle, int secondsLeft, BundlePricesAndDiscount pricesAndDiscount)
        : offerBundle(offerBundle), secondsLeft(secondsLeft), pricesAndDiscount(std::move(pricesAndDiscount)) {}
    Task<AnalyticsParameters> GenerateParams() override;

    OfferBundle offerBundle;
    int secondsLeft = 0;
    BundlePricesAndDiscount pricesAndDiscount;
};

}  // namespace vellmoor
