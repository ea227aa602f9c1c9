#pragma once

#include "platform/async/task.h"

namespace vellmoor {

class PiggyBankCampaignScreenGraphics;

// What the campaign screen's piggy bank view shows: its button with the points of the last run.
class ICampaignOffers {
public:
    virtual ~ICampaignOffers() = default;

    virtual Task<> TryShowPiggyBankButton(PiggyBankCampaignScreenGraphics& view) = 0;
    // The unlock popup, then the flight of the last run's points.
    virtual Task<> TryShowPiggyBankGraphics(PiggyBankCampaignScreenGraphics& view) = 0;
};

}  // namespace vellmoor
