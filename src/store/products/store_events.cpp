/*
 * Builds the parameters that the store's analytics events send. Each GenerateParams reads the
 * products or prices held by its event, and a product purchase adds the run id and world from the
 * Standard mode's progression. A missing price is logged and replaced by a marker value, so the
 * parameters are still built.
 */
#include "store/products/store_events.h"

#include "core/constants/analytics_names.h"
#include "core/game_services.h"
#include "economy/currency_analytics_data.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

Task<AnalyticsParameters> AnalyticsEventProductOffered::GenerateParams() {
    AnalyticsParameters parameters;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        // Numbered from 1; a null product sends an empty id, so the third offer stays product_id3
        // even when the second is null.
        parameters.emplace_back(QString("product_id%1").arg(i + 1), offered[i] ? offered[i]->Id() : QString());
    }
    co_return parameters;
}

Task<AnalyticsParameters> AnalyticsEventProductPurchased::GenerateParams() {
    const auto& run = Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard);
    QString cost = "ERROR";
    if (const auto price = product->TryGetPrice(transactionType)) {
        cost = price->AnalyticsCostValue();
    } else {
        product->LogMissingPriceError(transactionType);
    }
    // The store card and its info popup both count as the store and send 0.0; every other location
    // sends 1.0.
    const bool inStore =
        offerLocation == PurchaseOfferLocation::StoreItem || offerLocation == PurchaseOfferLocation::StoreInfoPopup;
    co_return AnalyticsParameters{{"run_id", run.AnalyticsRunId()},
                                  {"world", run.AnalyticsWorld()},
                                  {"product_id", product->AnalyticsId()},
                                  {"product_type", GetTransactionTypeName(transactionType)},
                                  {"product_cost", cost},
                                  {"offer_location", GetLocationName(offerLocation)},
                                  {"is_outofstore_offer", inStore ? 0.0 : 1.0}};
}

Task<AnalyticsParameters> AnalyticsEventBannerPurchased::GenerateParams() {
    // Stays -1 when the product has no several-at-once price.
    double amount = -1;
    if (const auto price = product->TryGetPrice(ProductTransactionType::MultiOfferHc)) {
        amount = price->RewardQuantity();
    } else {
        product->LogMissingPriceError(ProductTransactionType::MultiOfferHc);
    }
    co_return AnalyticsParameters{{"product_id", product->AnalyticsId()}, {"amount", amount}};
}

}  // namespace vellmoor
