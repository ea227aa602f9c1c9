/*
 * Both methods look up ICampaignOffers when called, hand it this view and return its task as their
 * own; the view adds no state.
 */
#include "offers/campaign_offer_views.h"

#include "core/game_services.h"
#include "offers/i_campaign_offers.h"

namespace vellmoor {

REGISTER_QML_TYPES(PiggyBankCampaignScreenGraphics);

Task<> PiggyBankCampaignScreenGraphics::TryShowPiggyBankButton() {
    return Get<ICampaignOffers>()->TryShowPiggyBankButton(*this);
}

Task<> PiggyBankCampaignScreenGraphics::TryShowPiggyBankGraphics() {
    return Get<ICampaignOffers>()->TryShowPiggyBankGraphics(*this);
}

}  // namespace vellmoor
