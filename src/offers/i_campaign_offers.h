#pragma once

#include "platform/async/task.h"

namespace vellmoor {

class OfferBundleAccessesController;
class PiggyBankCampaignScreenGraphics;

// What the campaign screen's offer views show: the piggy bank's button with the points of the last run, and the
// buttons that lead to offer bundles.
class ICampaignOffers {
public:
    virtual ~ICampaignOffers() = default;

    virtual Task<> TryShowPiggyBankButton(PiggyBankCampaignScreenGraphics& view) = 0;
    // The unlock popup, then the flight of the last run's points.
    virtual Task<> TryShowPiggyBankGraphics(PiggyBankCampaignScreenGraphics& view) = 0;
    // Evaluates every bundle button of the screen and delivers bundles that were bought but not yet given.
    virtual Task<> ProcessAllAccessesAndTryRestore(OfferBundleAccessesController& view) = 0;
};

}  // namespace vellmoor
