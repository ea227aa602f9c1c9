#pragma once

#include <vector>

#include "analytics/analytics_event.h"
#include "store/products/product_config.h"

// What analytics hears of the store: the daily offers shown, and each product bought.
namespace vellmoor {

// "product_offered": product_id1, product_id2 ... with the plain ids, in the order given.
struct AnalyticsEventProductOffered : NamedEvent<"product_offered"> {
    explicit AnalyticsEventProductOffered(std::vector<Ref<ProductConfig>> offered) : offered(std::move(offered)) {}
    Task<AnalyticsParameters> GenerateParams() override;

    std::vector<Ref<ProductConfig>> offered;
};

// "product_purchased", once the reward of a completed transaction was given.
struct AnalyticsEventProductPurchased : NamedEvent<"product_purchased"> {
    AnalyticsEventProductPurchased(Ref<ProductConfig> product, ProductTransactionType transactionType,
                                   PurchaseOfferLocation offerLocation)
        : product(std::move(product)), transactionType(transactionType), offerLocation(offerLocation) {}
    Task<AnalyticsParameters> GenerateParams() override;

    Ref<ProductConfig> product;
    ProductTransactionType transactionType;
    PurchaseOfferLocation offerLocation;
};

// "banner_purchased", after a banner's several-at-once offer was paid.
struct AnalyticsEventBannerPurchased : NamedEvent<"banner_purchased"> {
    explicit AnalyticsEventBannerPurchased(Ref<ProductConfig> product) : product(std::move(product)) {}
    Task<AnalyticsParameters> GenerateParams() override;

    Ref<ProductConfig> product;
};

}  // namespace vellmoor
