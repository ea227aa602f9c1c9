/*
 * Reports a real-money purchase made from a popup under the same event name as the store cards
 * use, with the price as the IAP service localizes it. LogIapProductPurchased passes the item and
 * location on, and GenerateParams builds the parameters from the progression and IAP services.
 */
#include "store/ui/iap_analytics_event_logger.h"

#include "core/constants/analytics_names.h"
#include "core/game_services.h"
#include "offers/i_iap_service.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

Task<AnalyticsParameters> AnalyticsEventIapProductPurchased::GenerateParams() {
    // The current run's row; between runs the last mode's row stands in, with the error that says so.
    const auto& run = Get<IProgressionManager>()->GetCurrentRunProgression();
    const auto iap = Get<IIAPService>();
    const auto data = iap->GetIapData(item);
    // An item the service has no data for still gives a full set of parameters, with an empty
    // product_id.
    co_return AnalyticsParameters{{"run_id", run.AnalyticsRunId()},
                                  {"world", run.AnalyticsWorld()},
                                  {"product_id", data ? data->GetItemId() : QString()},
                                  {"product_type", QString("PaidIAP")},
                                  {"product_cost", iap->GetLocalizedPriceForIap(item)},
                                  {"offer_location", GetLocationName(offerLocation)},
                                  {"is_outofstore_offer", offerLocation != PurchaseOfferLocation::StoreItem}};
}

void IAPAnalyticsEventLogger::LogIapProductPurchased(IAPType item, PurchaseOfferLocation offerLocation) {
    SendAnalytics<AnalyticsEventIapProductPurchased>(item, offerLocation);
}

}  // namespace vellmoor
