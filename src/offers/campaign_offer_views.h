#pragma once

#include "platform/scene/view.h"

namespace vellmoor {

// The piggy bank's button on the campaign screen.
class PiggyBankCampaignScreenGraphics : public View {
    Q_OBJECT

public:
    Task<> TryShowPiggyBankButton();
    // The unlock popup, then the flight of the last run's points.
    Task<> TryShowPiggyBankGraphics();
};

}  // namespace vellmoor
