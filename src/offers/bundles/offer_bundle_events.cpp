/*
 * Builds the parameters of the bundle events when they are asked for, from the values each event
 * was constructed with.
 */
#include "offers/bundles/offer_bundle_events.h"

namespace vellmoor {

namespace {

constexpr auto kProductId = "product_id";

}  // namespace

Task<AnalyticsParameters> AnalyticsEventBundleUnlocked::GenerateParams() {
    co_return AnalyticsParameters{{kProductId, OfferBundleNames::GetProductName(offerBundle)}};
}

Task<AnalyticsParameters> AnalyticsEventBundleViewed::GenerateParams() {
    co_return AnalyticsParameters{{kProductId, OfferBundleNames::GetProductName(offerBundle)}};
}

Task<AnalyticsParameters> AnalyticsEventBundlePurchased::GenerateParams() {
    // The integer division comes before the cast, so 119 seconds left are sent as 1, and anything
    // under a minute as 0.
    co_return AnalyticsParameters{{kProductId, OfferBundleNames::GetProductName(offerBundle)},
                                  {"time_left", static_cast<double>(secondsLeft / 60)},
                                  {"product_cost", pricesAndDiscount.Price}};
}

}  // namespace vellmoor
