/*
 * Pays a won battle's coins and card pack and then shows them in a popup that can improve both.
 * PayVictory runs first and books the rewards, and its result goes through Open into the popup, so
 * a player who declines the offer loses nothing. An ad boosts pack and coins in one step, while
 * the gift doubles the coins during setup and upgrades the pack on a press. Those boosts go
 * through the same GrantCoins and KeepPack as the first payment and add to what was already given.
 * Collecting plays the coin flight and closes the popup, and AfterClosure then queues the next
 * popup of the sequence.
 */
#include "run/popups/popup_win_reward_graphics.h"

#include "cards/views/card_pack_graphics.h"
#include "combat/hand/i_card_manager.h"
#include "content/archives/bundle_resources.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/audio/sound_names.h"
#include "core/constants/ads_constants.h"
#include "core/i_stats_calculator_service.h"
#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "economy/credits.h"
#include "economy/i_credits.h"
#include "offers/ads/i_ads_service.h"
#include "offers/i_iap_service.h"
#include "quests/i_quest_service_wrapper.h"
#include "run/encounter_config.h"
#include "run/i_progression_manager.h"
#include "run/popups/end_game_popups.h"
#include "run/popups/popup_choose_card_graphics.h"
#include "run/popups/run_popup_parts.h"
#include "run/run_choice_events.h"
#include "storage/writes_together.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"
#include "ui/screen_flow/store_screens.h"
#include "ui/widgets/hud_widgets.h"

namespace vellmoor {
namespace {

// The pack that a battle of that type earns; the world's boss earns none.
PackRarity PackOf(EncounterType type) {
    if (type == EncounterType::NormalFight) return PackRarity::Common;
    if (type == EncounterType::MiniBossFight) return PackRarity::Uncommon;
    // Other battle types end up here as well; KeepPack and SetupCardPackageReward take None as
    // nothing to keep or show.
    return PackRarity::None;
}

}  // namespace

PopupWinRewardGraphics::Paid PopupWinRewardGraphics::PayVictory(const EncounterConfig& encounter, int wonBattleIndex,
                                                                Owner owner) {
    const float factor = encounter.rewardedSoftCurrencyKFactor;
    // The payout varies by up to a tenth either way: a factor of 50 gives between 45 and 55 before
    // the stats service modifies it.
    const int coins = Get<IStatsCalculatorService>()->GetModifiedGold(factor + factor * Rng::Range(-0.1f, 0.1f));
    // Has to be read before GrantCoins, which books the coins at once; read later, the purse would
    // start with them already counted.
    const auto purseBefore = static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency));
    GrantCoins(coins, AnalyticsSourceType::CombatVictoryDefault, wonBattleIndex, std::move(owner));
    KeepPack(PackOf(encounter.type), coins, false, wonBattleIndex);
    return {coins, purseBefore};
}

void PopupWinRewardGraphics::GrantCoins(int amount, AnalyticsSourceType source, int wonBattleIndex, Owner owner) {
    // GrantRunCoins books the coins while this argument is evaluated, before any coroutine starts.
    // What runs on under the owner is just the trigger events, so stopping the coroutine takes no
    // coins back.
    StartCoroutine(CoroutineFlag::WinReward, GrantRunCoins(amount, source, wonBattleIndex), std::move(owner));
}

void PopupWinRewardGraphics::KeepPack(PackRarity pack, int coins, bool wasUpgraded, int wonBattleIndex) {
    if (pack != PackRarity::None)
        KeepPendingCardPack(*Get<IProgressionManager>(), EnumName(pack), coins, wasUpgraded, wonBattleIndex);
}

Task<> PopupWinRewardGraphics::Open(Ref<EncounterConfig> encounter, int wonBattleIndex, Paid paid) {
    // Lives in the coroutine's frame, so touch stays blocked across both awaits until the push has
    // completed.
    const DefaultTouchBlockedScope blocked;
    const auto flow = Get<IScreenFlowController>();
    if (!flow->GetTopPopupName().isEmpty()) {
        LogInfo("Win End Cycle", "screenFlowService.PopTopPopup");
        co_await flow->PopTopPopup();
    }
    LogInfo("Win End Cycle", "PushPopup(ScenesConstants.WinRewardPopup)");
    // AwakeFirstSetup reads all three fields, so they have to be set here and not after the push.
    co_await Push<PopupWinRewardGraphics>(Screens::WinRewardPopup, [=](auto& popup) {
        popup.encounter_ = encounter;
        popup.wonBattleIndex_ = wonBattleIndex;
        popup.paid_ = paid;
    });
}

void PopupWinRewardGraphics::AwakeFirstSetup() {
    Get<ICardManager>()->ResetIsPlayingCard();
    SetupCardPackageReward();
    // The coin view must be set up before the steps below: the ad check asks whether it is
    // upgradable, and SetupWhichButtonToShow may double it straight away.
    earnedSoftCurrency->Setup(paid_.coins);
    // The coins are in the wallet already; the purse takes them as they land.
    payout->StartFrom(paid_.purseBefore);

    // Stays disabled until an ad is known to be ready. With the gift the check is skipped, since
    // the ad button is hidden then.
    boostEarningsButton->SetInteractable(false);
    if (!CreditAuthentication::HasGiftOfAbundance()) Start(EnableBoostIfAnAdIsReady());
    SetupWhichButtonToShow();

    const auto quests = Get<IQuestServiceWrapper>();
    if (encounter_->type == EncounterType::MiniBossFight) quests->RaiseEvent(QuestObjectiveEnum::DefeatMiniboss);
    if (IsLastReward()) quests->RaiseEvent(QuestObjectiveEnum::DefeatBoss);
    SendAnalytics<AnalyticsEventRewardImprovementOffered>(wonBattleIndex_);
    // The gift may just have been bought, so its state is read again; if the player now has it,
    // this call also doubles the coins.
    Get<IIAPService>()->OnPurchased.Subscribe(this, [this] {
        SetupWhichButtonToShow();
        boostEarningsHolder->setVisible(false);
    });
}

void PopupWinRewardGraphics::PostOpenAnimationSetup() {
    boostEarningsButton->OnClick.Subscribe(this, [this] { Attempt(BoostByAd()); });
    buyGiftButton->OnClick.Subscribe(this, [this] {
        StoreScreens::OpenBlessing(productArchive, productName, PurchaseOfferLocation::RewardTrinketPopup);
    });
    useGiftButton->OnClick.Subscribe(this, [this] {
        boostEarningsHolder->setVisible(false);
        // The exchange sets the flag and yields its old value, so a second press finds true and
        // does nothing. IsUpgradable is tested first, which leaves the flag false when there is no
        // pack to improve. The coins need no step here, as SetupWhichButtonToShow has doubled
        // them.
        if (earnedCardPack->IsUpgradable && !std::exchange(wasUpgraded_, true)) UpgradePack();
    });
    const auto collect = [this] { Attempt(GoToNextScreen()); };
    collectEarningsButton->OnClick.Subscribe(this, collect);
    // The back button collects just like the collect button, and both pass through Attempt, so
    // pressing one after the other starts a single collection.
    Get<IScreenFlowController>()->PushBackButtonAction(this, collect);
}

void PopupWinRewardGraphics::Attempt(Routine step) {
    // A press that comes too early is dropped, not queued: collecting while an ad is showing has
    // no effect, and the player must press again afterwards.
    if (!step_.IsRunning() && !IsClosing()) step_ = Start(std::move(step));
}

bool PopupWinRewardGraphics::IsLastReward() const {
    return encounter_->type == EncounterType::BossFight;
}

void PopupWinRewardGraphics::SetupCardPackageReward() {
    // Without a pack Setup is not called and Config stays null, which hides the view on the next
    // line. Other methods test Config before they ask for the rarity.
    if (const PackRarity pack = PackOf(encounter_->type); pack != PackRarity::None) earnedCardPack->Setup(pack);
    earnedCardPack->setVisible(earnedCardPack->Config != nullptr);
    if (!IsLastReward()) return;
    PlaySfx(SoundNames::CONGRATSII);
    // The boss brings no pack to improve, so the offer is hidden. The gift can still double the
    // coins through SetupWhichButtonToShow.
    boostEarningsHolder->setVisible(false);
}

Routine PopupWinRewardGraphics::EnableBoostIfAnAdIsReady() {
    if (co_await Get<IAdsService>()->HasRewardedVideo()) {
        // The ad improves pack and coins together, so both must be upgradable.
        boostEarningsButton->SetInteractable(earnedCardPack->IsUpgradable && earnedSoftCurrency->IsUpgradable());
    } else {
        // The load is not waited for, and the button stays disabled in this popup.
        Get<IAdsService>()->LoadRewardedVideo();
    }
}

// Runs at setup and again after a purchase, so it sets every visibility from the gift's current
// state and doubles the coins without a press when the gift is owned.
void PopupWinRewardGraphics::SetupWhichButtonToShow() {
    const bool hasGift = CreditAuthentication::HasGiftOfAbundance();
    adText->setVisible(!hasGift);
    boostEarningsButton->setVisible(!hasGift);
    buyGiftButton->setVisible(!hasGift && Get<IScreenFlowController>()->HasScreen(Screens::PurchasePopupBlessing));
    upgradeText->setVisible(hasGift);
    useGiftButton->setVisible(hasGift);
    if (hasGift) DoubleMoneyEarned(AnalyticsSourceType::BoostBattleRewardsTrinket);
}

void PopupWinRewardGraphics::DoubleMoneyEarned(AnalyticsSourceType source) {
    // Setup, a purchase and the ad can all lead here; this check decides whether there is still
    // something to double.
    if (!earnedSoftCurrency->IsUpgradable()) return;
    earnedSoftCurrency->Upgrade();
    // PayVictory has paid the base amount, so just the bonus is granted, and it is read after
    // Upgrade.
    GrantCoins(earnedSoftCurrency->RewardBonus(), source, wonBattleIndex_, this);
}

void PopupWinRewardGraphics::UpgradePack() {
    earnedCardPack->Upgrade();
    KeepPackForLater();
}

void PopupWinRewardGraphics::KeepPackForLater() {
    if (IsLastReward() || !earnedCardPack->Config) return;
    // Records the pack again with its new rarity. The coins passed on are the base reward, not the
    // doubled sum, and wasUpgraded_ must be set before this is reached.
    KeepPack(earnedCardPack->Rarity(), earnedSoftCurrency->BaseReward(), wasUpgraded_, wonBattleIndex_);
    Get<IProgressionManager>()->UpdateCurrentModeProgressionDaoFromCache();
}

Routine PopupWinRewardGraphics::BoostByAd() {
    // Without a completed ad the step ends here with nothing changed, and Attempt accepts presses
    // again.
    if (!co_await Get<IAdsService>()->ShowRewardedVideo(AdsConstants::PlacementIDs::BattleReward)) co_return;
    // Sent before UpgradePack, so it reports the rarity that the player had when accepting.
    SendAnalytics<AnalyticsEventRewardImprovementAccepted>(
        wonBattleIndex_, earnedSoftCurrency->BaseReward(),
        earnedCardPack->Config ? EnumName(earnedCardPack->Rarity()) : "");
    // The music stays lowered until OnDestroy restores the standard volume.
    SetBgmVolume(SoundConstants::LowerBGMVolume);
    PlaySfx(SoundNames::PACKUPGRADE);
    wasUpgraded_ = true;
    boostEarningsHolder->setVisible(false);
    // The better pack and the second half of the coins are saved in one write.
    const WritesTogether together;
    UpgradePack();
    DoubleMoneyEarned(AnalyticsSourceType::BoostBattleRewardsAd);
}

Routine PopupWinRewardGraphics::GoToNextScreen() {
    Get<IScreenFlowController>()->LockBackButton(this);
    Get<ITouchBlockerService>()->BlockTouch(this);
    // The flight is display alone, as the wallet holds the total already. Closing waits for it so
    // that the purse is seen to fill.
    co_await UntilEnded(Start(payout->Fly(earnedSoftCurrency->TotalReward(), earnedSoftCurrency)));
    Close();
}

// The popup is gone by now, so the next one is told everything it needs before it waits.
void PopupWinRewardGraphics::AfterClosure() {
    if (IsLastReward()) {
        PushNextWhenStill("opening the run's end", [mode = Get<IProgressionManager>()->GetCurrentCombatMode()] {
            return PopupEndGameFinalGraphics::Open(mode);
        });
    } else {
        // A battle without a pack still opens the card choice, with rarity None. The captures are
        // copies taken now, because the push may wait after this object is gone.
        PushNextWhenStill(
            "opening a card pack",
            [rarity = earnedCardPack->Config ? earnedCardPack->Rarity() : PackRarity::None,
             coins = earnedSoftCurrency->BaseReward(), wasUpgraded = wasUpgraded_,
             battle = wonBattleIndex_] { return PopupChooseCardGraphics::Open(rarity, coins, wasUpgraded, battle); });
    }
}

void PopupWinRewardGraphics::OnDestroy() {
    StopCoroutine(CoroutineFlag::WinReward);
    SetBgmVolume(SoundConstants::BGMStandardVolume);
}

REGISTER_QML_TYPES(PopupWinRewardGraphics);

}  // namespace vellmoor
