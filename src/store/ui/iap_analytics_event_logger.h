#pragma once

#include "analytics/analytics_event.h"
#include "core/constants/purchase_offer_location.h"
#include "offers/purchases/iap_types.h"

namespace vellmoor {

// "product_purchased" for an item bought for real money from a purchase popup rather than a store card.
struct AnalyticsEventIapProductPurchased : NamedEvent<"product_purchased"> {
    AnalyticsEventIapProductPurchased(IAPType item, PurchaseOfferLocation offerLocation)
        : item(item), offerLocation(offerLocation) {}
    Task<AnalyticsParameters> GenerateParams() override;

    IAPType item;
    PurchaseOfferLocation offerLocation;
};

namespace IAPAnalyticsEventLogger {

void LogIapProductPurchased(IAPType item, PurchaseOfferLocation offerLocation);

}  // namespace IAPAnalyticsEventLogger

}  // namespace vellmoor
