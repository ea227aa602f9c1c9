#pragma once

#include "platform/async/task.h"

namespace vellmoor {

class OfferBundleAccessesController;

// What the campaign screen's offer view shows: the buttons that lead to offer bundles.
class ICampaignOffers {
public:
    virtual ~ICampaignOffers() = default;

    // Evaluates every bundle button of the screen and delivers bundles that were bought but not yet given.
    virtual Task<> ProcessAllAccessesAndTryRestore(OfferBundleAccessesController& view) = 0;
};

}  // namespace vellmoor
