#pragma once

#include "offers/piggybank/ui/piggy_bank_access_button_graphics.h"
#include "ui/hud/fly_in_spawners.h"

namespace vellmoor {

// Ties the piggy bank into the campaign screen: its button by the swordsman's progress, the unlock popup once, and
// the flight of the last run's piggy points into the button.
class PiggyBankCampaignScreenGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(PiggyBankAccessButtonGraphics, piggyBankAccessButton)
    VIEW_REF(CurrencyToHolderSpawnerGraphics, piggyPointsCurrencyToHolderSpawner)

    // Each of these stops with the routine of the screen that awaits it, so that nothing of it opens over the next.
    Routine TryShowPiggyBankButton();
    Routine TryShowPiggyBankUnlock();
    // The unlock popup, then the flight of the last run's points, then their reset. A locked piggy bank keeps them.
    Routine TryShowPiggyBankGraphics();

private:
    // Gone, or its screen on its way out: a popup pushed now would be refused.
    bool IsLeaving() const;
};

}  // namespace vellmoor
