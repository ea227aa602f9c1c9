#include "offers/piggybank/ui/piggy_bank_campaign_screen_graphics.h"

#include <QPointer>

#include "core/constants/character.h"
#include "core/game_services.h"
#include "offers/i_piggy_bank_service.h"
#include "run/i_progression_manager.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// The piggy bank opens by the swordsman's progress, whoever is selected.
Task<int> SwordsmansReachedWorld() {
    co_return (co_await Get<IProgressionManager>()->GetCharacterRunHighscore(Character::Swordsman)).ReachedWorld;
}

}  // namespace

Routine PiggyBankCampaignScreenGraphics::TryShowPiggyBankButton() {
    piggyBankAccessButton->UpdateVisibility(co_await SwordsmansReachedWorld());
}

Routine PiggyBankCampaignScreenGraphics::TryShowPiggyBankUnlock() {
    const int reachedWorld = co_await SwordsmansReachedWorld();
    co_await Get<IPiggyBankService>()->TryShowUnlockPopupIfNotSeenYet(reachedWorld);
}

Routine PiggyBankCampaignScreenGraphics::TryShowPiggyBankGraphics() {
    const auto piggy = Get<IPiggyBankService>();
    if (!piggy->IsPiggyBankUnlocked(co_await SwordsmansReachedWorld())) co_return;
    // A screen on its way out opens nothing; the points wait for the next visit.
    if (Get<IScreenFlowController>()->IsInTransition()) co_return;
    co_await TryShowPiggyBankUnlock();

    const int points = co_await piggy->GetAccumulatedPiggyPoints();
    if (points >= 1 && !IsDestroyed()) {
        const TouchBlockedScope flying("PiggyBankCampaignScreenGraphics::TryShowPiggyBankGraphics");
        piggyBankAccessButton->PlayGrowAndShowBarAnimation();
        co_await piggyPointsCurrencyToHolderSpawner->AnimateTokensToHolder(
            piggyBankAccessButton->openPopupButton, points, [button = QPointer(piggyBankAccessButton)](int share) {
                if (button) button->IncrementHcCounterAndBar(share);
            });
        if (!IsDestroyed()) piggyBankAccessButton->PlayShrinkAndHideBarAnimation();
    }
    co_await piggy->ResetAccumulatedRunPiggyPoints();
}

REGISTER_QML_TYPES(PiggyBankCampaignScreenGraphics);

}  // namespace vellmoor
