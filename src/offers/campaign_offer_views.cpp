#include "offers/campaign_offer_views.h"

#include "core/game_services.h"
#include "offers/i_campaign_offers.h"

namespace vellmoor {

REGISTER_QML_TYPES(OfferBundleAccessesController);

Task<> OfferBundleAccessesController::ProcessAllAccessesAndTryRestore() {
    return Get<ICampaignOffers>()->ProcessAllAccessesAndTryRestore(*this);
}

}  // namespace vellmoor
