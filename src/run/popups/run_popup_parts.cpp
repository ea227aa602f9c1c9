/*
 * Shared steps for the popups that end a battle or a run: booking coins, counting defeats,
 * returning to the mode's screen, queuing the next popup, and the purse and hero views. Booking
 * and display are separate: GrantRunCoins changes the wallet and the loot, while
 * CoinPayoutGraphics just animates amounts that its caller passes in.
 */
#include "run/popups/run_popup_parts.h"

#include "combat/engine/i_combat_trigger_service.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "core/game_services.h"
#include "economy/i_currency_tracker.h"
#include "economy/loot/i_loot_acquired_service.h"
#include "heroes/character_config.h"
#include "heroes/i_player_info_service.h"
#include "inventory/emblems/emblem_library.h"
#include "inventory/emblems/equipment_emblem_graphics.h"
#include "inventory/emblems/i_equipment_emblem_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "platform/animation/animator.h"
#include "run/i_progression_manager.h"
#include "storage/i_cloud_save_service.h"
#include "storage/writes_together.h"
#include "ui/hud/currency_holder_graphics.h"
#include "ui/hud/fly_in_spawners.h"
#include "ui/screen_flow/campaign_screen.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screen_openers.h"

namespace vellmoor {

// An ordinary function, not a coroutine: wallet and loot are changed by the time it returns, even
// if the returned routine is stopped or not started. Callers rely on this to group the payment
// with other writes.
Routine GrantRunCoins(int amount, AnalyticsSourceType source, int battleIndex) {
    AddCurrencyAnalyticsData gain(source);
    gain.BattleIdOverride = battleIndex;
    {
        // The run's loot counts what the wallet got, in the same write.
        const WritesTogether together;
        Get<ICurrencyTracker>()->AddSoftCurrency(amount, gain);
        Get<ILootAcquiredService>()->IncrementLoot(CreditAmount{Credits::SoftCurrency, amount});
    }
    // Called after the write scope has closed, so the emblems' reactions are not part of that
    // write.
    return CallTriggerEvents(TriggerExecutionMoment::MonetaryGainDuringRun, amount);
}

Task<> CountDefeatInLastWorld() {
    const auto progression = Get<IProgressionManager>();
    if (!co_await progression->IsCurrentRunInLastUnlockedWorld()) co_return;
    co_await Get<IStruggleBundleUnlockService>()->TryIncreaseLastWorldDefeatCount(progression->GetSelectedCharacter());
}

Task<> OpenModeScreen(bool showNewWorld) {
    // The challenge has its own screen, and showNewWorld has no effect there.
    if (Get<IProgressionManager>()->GetCurrentCombatMode() == CombatModeType::ChaosChallenge) {
        return ScreenOpeners::Open(Screens::ChaosChallenge);
    }
    return CampaignScreen::Open(showNewWorld ? WorldFocusCriterion::HighestUnlocked : WorldFocusCriterion::LastPlayed);
}

void UploadSaveSoon() {
    constexpr int kDelaySeconds = 4;
    Get<ICloudSaveService>()->UploadLocalSave(kDelaySeconds);
}

// Both parameters are taken by value because the coroutine can outlive the closing popup that
// called it. The callback must likewise capture copies, not the popup.
Task<> PushNextWhenStill(QString what, std::function<Task<>()> push) {
    const TouchBlockedScope blocked(std::move(what));
    co_await UntilStill();
    co_await push();
}

void CoinPayoutGraphics::OnCreate() {
    for (const auto& active : Get<InCombatPlayerCharacterGraphics>()->emblemGraphics->MyEmblemLogic->MyEmblems) {
        // Were several Greed emblems worn, the last one in the list would set the level.
        if (active->Type == EmblemType::Greed) greedLevel_ = active->EmblemLevel;
    }
    emblem->setVisible(greedLevel_ > 0);
    // Level 0 means no emblem, so there is no icon to look up.
    if (greedLevel_ == 0) return;
    const EmblemContent& greed = Get<IEquipmentEmblemService>()->GetEmblemContent(EmblemType::Greed);
    emblemSprite->SetSource(greed.IconSet.GetIconByLevel(greedLevel_));
}

void CoinPayoutGraphics::StartFrom(int amount) {
    // The holder is changed by difference: showing 30 and asked for 120, it is incremented by 90.
    // A lower target gives a negative step.
    currencyHolder->IncrementCurrentAmount(amount - currencyHolder->CurrentAmount());
}

Routine CoinPayoutGraphics::Fly(int amount, QQuickItem* from) {
    co_await FlyTokens(amount, from);
    if (greedLevel_ == 0) co_return;
    emblemAnimator->Play("Emblem_active");
    // Greed's share is worked out from the same base amount and flies from the emblem after the
    // first tokens are done. The amount passed in should therefore not include it.
    co_await FlyTokens(Get<IEquipmentEmblemService>()->GetProcessedModifier(EmblemType::Greed, greedLevel_, amount),
                       emblem);
}

Task<> CoinPayoutGraphics::FlyTokens(int amount, QQuickItem* from) {
    // The centre is converted from the item's coordinates to this view's, and the spawner is moved
    // there before it emits tokens.
    currencyToHolderSpawner->setPosition(mapFromItem(from, from->boundingRect().center()));
    // The purse rises share by share as tokens land. The callback uses this view, so it has to
    // exist until the flight ends.
    return currencyToHolderSpawner->AnimateTokensToHolder(
        currencyHolder, amount, [this](int share) { currencyHolder->IncrementCurrentAmount(share); });
}

Routine HeroPoseGraphics::Show() {
    const Ref<CharacterConfig> hero = co_await Get<IPlayerInfoService>()->GetSelectedCharacterConfig();
    // Any pose other than Final or Defeated shows the victorious face.
    image->SetSource(pose == Pose::Final      ? hero->EndGameFinalPose
                     : pose == Pose::Defeated ? hero->DefeatedFace
                                              : hero->VictoriousFace);
}

REGISTER_QML_TYPES(CoinPayoutGraphics, HeroPoseGraphics);

}  // namespace vellmoor
