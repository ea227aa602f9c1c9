#include "offers/piggybank/ui/piggy_bank_campaign_screen_graphics.h"

#include <QPointer>

#include "core/constants/character.h"
#include "core/game_services.h"
#include "core/i_hero_progress.h"
#include "offers/i_piggy_bank_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// The piggy bank opens by the swordsman's progress, whoever is selected.
Task<int> SwordsmansReachedWorld() {
    co_return (co_await Get<IHeroProgress>()->GetCharacterRunHighscore(Character::Swordsman)).ReachedWorld;
}

}  // namespace

Routine PiggyBankCampaignScreenGraphics::TryShowPiggyBankButton() {
    piggyBankAccessButton->UpdateVisibility(co_await SwordsmansReachedWorld());
}

bool PiggyBankCampaignScreenGraphics::IsLeaving() const {
    return IsDestroyed() || Get<IScreenFlowController>()->IsInTransition();
}

Routine PiggyBankCampaignScreenGraphics::TryShowPiggyBankUnlock() {
    const int reachedWorld = co_await SwordsmansReachedWorld();
    // Checked after the read: the screen may have begun to leave meanwhile, and a push then is refused.
    if (IsLeaving()) co_return;
    co_await Get<IPiggyBankService>()->TryShowUnlockPopupIfNotSeenYet(reachedWorld);
}

Routine PiggyBankCampaignScreenGraphics::TryShowPiggyBankGraphics() {
    const auto piggy = Get<IPiggyBankService>();
    const int reachedWorld = co_await SwordsmansReachedWorld();
    if (!piggy->IsPiggyBankUnlocked(reachedWorld)) co_return;
    // A screen on its way out opens nothing; the points wait for the next visit.
    if (IsLeaving()) co_return;
    co_await piggy->TryShowUnlockPopupIfNotSeenYet(reachedWorld);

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
