/*
 * Runs the item detail popup, from comparing the item with the one worn in its slot to wearing,
 * enhancing or recycling it. Open works out the comparison before pushing the popup, and the setup
 * after opening wires the buttons and draws everything from it. An enhancement passes from the
 * queue through price checks to payment, then takes the comparison again and redraws. The drawing
 * methods share the comparison, price and token fields, so the order in which they first run
 * matters. The smaller popups at the end receive a hero before opening and show it afterwards, or
 * only say that the level is capped.
 */
#include "inventory/views/wear_equipment_popup_graphics.h"

#include <cmath>

#include "content/localization/i_localization.h"
#include "content/remote_config/remote_config_getter.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "economy/i_credits.h"
#include "economy/i_currency_tracker.h"
#include "heroes/hero_analytics_event_logger.h"
#include "heroes/i_hero_content_service.h"
#include "inventory/equipment_events.h"
#include "inventory/equipment_library.h"
#include "inventory/equipment_remote_config.h"
#include "inventory/views/recycle_popup_graphics.h"
#include "storage/writes_together.h"
#include "ui/hud/i_global_hud.h"
#include "ui/hud/i_lower_hud_service.h"
#include "ui/popups/generic_dialogs.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/store_screens.h"

namespace vellmoor {
namespace {

// Counted from the end of the wait on the sound call, not from the tap.
constexpr double kEnhanceSfxDelay = 1.0;
constexpr double kHighlightSeconds = 0.3;

Ref<IInventoryService> Items() {
    return Get<IInventoryService>();
}

// An item without a token credit reads as a balance of 0. That still covers a token price of 0,
// since 0 < 0 is false, but no higher price.
double Balance(Credits credit) {
    return credit == Credits::None ? 0 : Get<ICredits>()->GetCreditValue(credit);
}

// Tests each pointer before following it. The popup's methods read the item's entry without a
// check of their own and rely on Open having turned away whatever fails here.
bool IsKnown(const Ref<Equipment>& equipment) {
    return equipment && equipment->Entry && equipment->Entry->Set;
}

}  // namespace

Task<> PopupWearEquipmentGraphics::Open(Ref<Equipment> equipment, bool isEquipped) {
    if (!IsKnown(equipment)) {
        co_await GenericInfoPopupGraphics::Open(Localize("popup_equipment_unknown_item"));
        co_return;
    }
    // A player who has already set off for another screen goes there.
    const auto flow = Get<IScreenFlowController>();
    if (flow->IsInTransition()) co_return;
    // The comparison reads the database over several frames. Touch is blocked meanwhile, and so is the back key,
    // which touch does not stop: the screen's own back action would start a change that the push below would meet.
    DefaultTouchBlockedScope comparing;
    // The touch scope and this lifetime are locals of the coroutine, so they stay in place across
    // the waits below, the push included, and end on every way out.
    Lifetime holdingBack("comparing an item");
    flow->LockBackButton(holdingBack);
    const Comparison comparison = co_await Compare(equipment, isEquipped);
    SendAnalytics<AnalyticsEventWearPopupOpened>();
    // The captures are copies, and the three fields are what the setup after opening draws from.
    co_await Push<PopupWearEquipmentGraphics>(Screens::WearEquipmentPopup, [=](PopupWearEquipmentGraphics& popup) {
        popup.equipment_ = equipment;
        popup.isEquipped_ = isEquipped;
        popup.comparison_ = comparison;
    });
}

// Worn, the item is compared with nothing: its final power is then the hero's stat as it stands.
Task<PopupWearEquipmentGraphics::Comparison> PopupWearEquipmentGraphics::Compare(Ref<Equipment> equipment,
                                                                                 bool isEquipped) {
    Comparison comparison;
    // A worn item stands in for the slot's item itself, which spares the lookup.
    comparison.slotEquippedEquipment =
        isEquipped ? equipment : co_await Items()->GetEquippedEquipmentBySlot(equipment->Entry->AttributeType);
    // With an empty slot the worn power keeps its default of 0, so an item with a final power of
    // 40 compares as 0 < 40 and counts as better.
    if (comparison.slotEquippedEquipment)
        comparison.slotEquippedFinalPower = co_await comparison.slotEquippedEquipment->GetFinalPower();
    comparison.equipmentFinalPower =
        isEquipped ? co_await equipment->GetPlayerBasePower() : co_await equipment->GetFinalPower();
    co_return comparison;
}

// Needed after wearing, taking off or enhancing, as each changes the powers. The old comparison
// stays readable until the new one is complete.
Task<> PopupWearEquipmentGraphics::UpdateComparison() {
    comparison_ = co_await Compare(equipment_, isEquipped_);
}

// The popup fills itself in once it has opened.
void PopupWearEquipmentGraphics::CloseablePopupAfterOpeningSetup() {
    isRecycleAvailable_ = RemoteConfigGetter::GetOrDefault<RecycleEquipmentRemoteConfig>().IsRecycleAvailable;
    SetBgmVolume(SoundConstants::LowerBGMVolume);
    toggleEquippingButton->OnClick.Subscribe(this, [this] { Start(ToggleEquipping()); });
    enhanceButton->OnClick.Subscribe(this, [this] { Start(QueuedEnhanceItem(1, false)); });
    // The lambda reads the level count at the moment of the tap, so it asks for what the last
    // refresh worked out and not for the count at opening.
    fastEnhanceButton->OnClick.Subscribe(this, [this] { Start(QueuedEnhanceItem(fastEnhanceLevels_, true)); });
    recycleButton->OnClick.Subscribe(this, [this] { Recycle(); });
    recycleButton->setVisible(isRecycleAvailable_);
    RefreshUI();
    // This is the resting size that the swelling text returns to. It has to be read before the
    // first tween, or the text would settle at a size caught in mid-swell.
    statusTextOriginalSize_ = statusText->scale();
    SetupWallet();
}

// Puts the music back to its standard volume after the lowering at opening, and stops the tweens
// because they act on this popup's own text.
void PopupWearEquipmentGraphics::OnDestroy() {
    SetBgmVolume(SoundConstants::BGMStandardVolume);
    tweenManager_.StopAllTweens();
}

void PopupWearEquipmentGraphics::RefreshUI() {
    Start(SetupButtonsVisibility());
    // Must come before the texts: it picks the token credit whose balance they print and colour.
    SetupContainersVisibility();
    SetupTextsEquipAndFastEnhanceLevels();
    SetupIcons();
    bonusListGraphics->Setup(*equipment_);
}

void PopupWearEquipmentGraphics::SetupWallet() {
    Get<IGlobalHud>()->SetupWallets({{Credits::SoftCurrency, true}, {Credits::HardCurrency, true}});
}

// Both the tier and the level must be at their end. With a top tier of 5, a tier 4 item at its cap
// of 30 is capped by tier but not maxed.
bool PopupWearEquipmentGraphics::IsEquipmentMaxed() const {
    return equipment_->Tier >= Items()->GetMaxTier() && IsEquipmentMaxedByCurrentTier();
}

bool PopupWearEquipmentGraphics::IsEquipmentMaxedByCurrentTier() const {
    return equipment_->Level >= Items()->GetCurrentMaxLevel(*equipment_);
}

Routine PopupWearEquipmentGraphics::SetupButtonsVisibility() {
    // An item capped only by its tier keeps a live button with another tone, because the tap is
    // what leads EnhanceItem to open the popup about the cap.
    enhanceButton->SetInteractable(!IsEquipmentMaxed());
    enhanceButton->SetTone(IsEquipmentMaxedByCurrentTier() ? cappedEnhanceTone : enhanceTone);
    recycleButton->SetInteractable(Items()->CheckIfCanBeRecycled(*equipment_));
    const Ref<Equipment> recommended = co_await Items()->GetRecommendedItem(equipment_->Entry->AttributeType);
    // The worn state is read after the wait above, so the alert follows the state at that moment.
    toggleEquippingButtonAlert->setVisible(!isEquipped_ && equipment_->Equals(recommended));
    // Asks about a single level. Exactly one of the two fast enhance buttons shows, and the alert
    // also requires the item to be worn.
    const bool canUpgrade = Items()->CheckIfCanBeUpgraded(equipment_, 1);
    fastEnhanceButton->setVisible(canUpgrade);
    disabledFastEnhanceButton->setVisible(!canUpgrade);
    enhanceButtonAlert->setVisible(canUpgrade && isEquipped_);
}

void PopupWearEquipmentGraphics::SetupContainersVisibility() {
    scContainer->setVisible(ShowUpgradeRequirements());
    selectedEquipTokenCredit_ = equipment_->Entry->GetTokenCreditAssociatedWithEquipment();
    // At a tier's cap the item still has its token and the graphics are set up, but the container
    // stays hidden because no upgrade requirements are shown there.
    const bool hasToken = selectedEquipTokenCredit_ != Credits::None && !IsEquipmentMaxed();
    equipTokenContainer->setVisible(hasToken && ShowUpgradeRequirements());
    if (hasToken) equipTokenGraphics->Setup(*equipment_);
}

void PopupWearEquipmentGraphics::SetupTextsEquipAndFastEnhanceLevels() {
    const auto items = Items();
    SetupStatsTexts();
    itemNameText->SetText(equipment_->Entry->Name());
    equipmentDisplay->Setup(equipment_);

    // A worn item shows no arrow and any other shows exactly one. With 120 worn against 150 here,
    // 120 < 150 lights the increase arrow.
    const bool compares = !isEquipped_;
    increaseArrow->setVisible(compares && comparison_.slotEquippedFinalPower < comparison_.equipmentFinalPower);
    decreaseArrow->setVisible(compares && comparison_.equipmentFinalPower < comparison_.slotEquippedFinalPower);
    equalArrow->setVisible(compares && comparison_.equipmentFinalPower == comparison_.slotEquippedFinalPower);

    levelLabel->SetText(Format("{0}: {1}/{2}", Localize("inventory_screen_level_label"), equipment_->Level,
                               items->GetCurrentMaxLevel(*equipment_)));
    maxEnhancingLabel->setVisible(IsEquipmentMaxed() || IsEquipmentMaxedByCurrentTier());
    // The first key is for an item at both the top tier and its level cap, the second for one that
    // is held back by its tier alone.
    maxEnhancingLabel->SetKey(IsEquipmentMaxed() ? "popup_equipment_maxlevelreached_maxtier"
                                                 : "popup_equipment_maxlevelreached");
    toggleEquippingButton->SetCaptionKey(isEquipped_ ? "popup_equipment_unequip_button"
                                                     : "popup_equipment_equip_button");

    // The first query prices the next level for the labels. The second goes up to the level cap,
    // and its available levels become both the fast enhance caption and the count its next tap
    // asks for.
    currentPrices_ = items->GetUpgradePrice(*equipment_);
    currentEquipmentUpgradeInfo_ = items->GetUpgradePrice(*equipment_, items->GetCurrentMaxLevel(*equipment_), true);
    fastEnhanceLevels_ = currentEquipmentUpgradeInfo_.AvailableLevels;
    fastEnhanceButton->SetCaptionKey("popup_equipment_equip_fast_enhance", fastEnhanceLevels_);

    enhanceSCPriceText->SetText(QString::number(currentPrices_.ScPrice));
    // The colour warns only when the balance is below the price: with 500 coins, a price of 500
    // stays normal and 501 turns to the unavailable colour.
    enhanceSCPriceText->SetColor(Balance(Credits::SoftCurrency) < currentPrices_.ScPrice ? unavailablePriceColor
                                                                                         : normalPriceColor);
    const double tokens = Balance(selectedEquipTokenCredit_);
    enhanceTokenPriceText->SetText(Format("{0} / {1}", tokens, currentPrices_.TokenPrice));
    enhanceTokenPriceText->SetColor(tokens < currentPrices_.TokenPrice ? unavailablePriceColor : normalPriceColor);
}

// The number printed is the item's own power, while the colour comes from the two final powers. A
// worn item takes its colour before they are looked at; otherwise 80 against 80 falls through both
// tests to the equal colour.
void PopupWearEquipmentGraphics::SetupStatsTexts() {
    statusText->SetText(QString::number(equipment_->GetPower()));
    const int mine = comparison_.equipmentFinalPower;
    const int worn = comparison_.slotEquippedFinalPower;
    statusText->SetColor(isEquipped_   ? wornStatColor
                         : worn < mine ? betterStatColor
                         : mine < worn ? worseStatColor
                                       : equalStatColor);
}

void PopupWearEquipmentGraphics::SetupIcons() {
    const EquipmentAttributeEntry* attribute =
        Items()->GetEquipmentLibrary()->GetEquipmentAttributeEntry(equipment_->Entry->AttributeType);
    // Without this an unknown attribute would be a null pointer on the next line.
    if (!attribute) throw Error("The catalogue has no attribute " + EnumName(equipment_->Entry->AttributeType));
    topIconImage->SetSource(attribute->GetIcon());
}

// A second tap while the first is on its way would take the item off again.
Routine PopupWearEquipmentGraphics::ToggleEquipping() {
    // The exchange sets the flag and returns its old value in one expression. The guard clears it
    // on every way out, an exception included, so the button cannot stay dead.
    if (std::exchange(isTogglingEquipment_, true)) co_return;
    auto done = qScopeGuard([this] { isTogglingEquipment_ = false; });
    const AttributeType attribute = equipment_->Entry->AttributeType;
    if (isEquipped_) {
        // Flipped before the wait, so a redraw in the meantime already shows the new state.
        isEquipped_ = false;
        co_await Items()->UnwearEquipment(equipment_);
    } else {
        isEquipped_ = true;
        co_await Items()->WearEquipment(equipment_);
        PlaySfx("EquipItem");
    }
    co_await HeroAnalyticsEventLogger::SetStatsUserProperties(std::nullopt, {attribute});
    // The arrows and the stat colour come from the comparison, so it has to be renewed before the
    // texts are set.
    co_await UpdateComparison();
    SetupIcons();
    SetupTextsEquipAndFastEnhanceLevels();
    Start(SetupButtonsVisibility());
    // The lower HUD is optional here, and the update is skipped when the service is absent.
    if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->UpdateLowerHud(false);
}

// Taps during an enhancement add up, and are applied together once it is over.
Routine PopupWearEquipmentGraphics::QueuedEnhanceItem(int levels, bool wasMaxUpgradeUsed) {
    // A tap that lands here only leaves its levels behind; its own flag is dropped, and the whole
    // run keeps the flag of the tap that started it.
    if (isRunningQueuedOperation_) {
        queuedAccumulatedEnhance_ += levels;
        co_return;
    }
    isRunningQueuedOperation_ = true;
    auto done = qScopeGuard([this] { isRunningQueuedOperation_ = false; });
    while (levels >= 1) {
        // A refused or partial purchase also throws away the taps added while it ran, so one
        // shortage does not bring up its notice again for each of them.
        if (!co_await EnhanceItem(levels, wasMaxUpgradeUsed)) queuedAccumulatedEnhance_ = 0;
        // Takes the queue and empties it in one step. After a first tap for 1 level with two more
        // taps during it, the next round buys 2, and the one after finds 0 and ends the loop.
        levels = std::exchange(queuedAccumulatedEnhance_, 0);
    }
}

// Prices are taken again from the wallet as it is now: it may have changed since the popup last looked. Once the
// player has closed the popup, levels still queued are not bought: the popup could no longer show them.
Task<bool> PopupWearEquipmentGraphics::EnhanceItem(int levels, bool wasMaxUpgradeUsed) {
    if (IsClosing() || IsDestroyed()) co_return false;
    const auto items = Items();
    // Returning false here also empties the queue, so the notice about the cap comes once.
    if (equipment_->Level >= items->GetCurrentMaxLevel(*equipment_)) {
        co_await EquipUpgradeMaxLevelPopupGraphics::Open();
        co_return false;
    }
    currentPrices_ = items->GetUpgradePrice(*equipment_);
    currentEquipmentUpgradeInfo_ = items->GetUpgradePrice(*equipment_, items->GetCurrentMaxLevel(*equipment_), true);

    bool appliesAll = true;
    EquipmentUpgradeInfo upgrade = items->GetUpgradePrice(*equipment_, levels, false);
    // Asked for 5 levels with 3 available, it buys the 3 and returns false. With none available it
    // carries 0 levels at the price of the next one, so that the checks below can tell which
    // currency is short.
    if (levels > currentEquipmentUpgradeInfo_.AvailableLevels) {
        appliesAll = false;
        upgrade = currentEquipmentUpgradeInfo_.AvailableLevels >= 1
                      ? currentEquipmentUpgradeInfo_
                      : EquipmentUpgradeInfo{0, currentPrices_.ScPrice, currentPrices_.TokenPrice};
    }
    const double coins = Balance(Credits::SoftCurrency);
    // Coins are checked before tokens, so a player short of both hears about the coins first.
    if (coins < upgrade.ScPrice) {
        co_await OpenNotEnoughScPopup(upgrade, coins);
        co_return false;
    }
    if (Balance(selectedEquipTokenCredit_) < upgrade.TokenPrice) {
        co_await GenericInfoPopupGraphics::Open(Localize("product_not_enough_tokens_description"));
        co_return false;
    }
    // Reached with 0 levels only if both balances cover the price, and then nothing is paid.
    if (upgrade.AvailableLevels < 1) co_return false;
    co_await ApplyEnhance(upgrade, wasMaxUpgradeUsed);
    co_return appliesAll;
}

// Paying and raising the level happen in one step, written in one transaction, and the popup shows the new level at
// once: however the game ends, the save has both or neither.
Task<> PopupWearEquipmentGraphics::ApplyEnhance(EquipmentUpgradeInfo upgrade, bool wasMaxUpgradeUsed) {
    // Started without waiting, so the sound does not delay the payment.
    Start(PlayEnhanceSound());
    const auto tracker = Get<ICurrencyTracker>();
    const EquipmentEntry& entry = *equipment_->Entry;
    {
        // The braces end the shared write right after the level has risen. Nothing inside them may
        // wait, or a frame could pass between the payment and the level.
        const WritesTogether together;
        tracker->SubtractSoftCurrency(upgrade.ScPrice, AnalyticsCurrencySink::EquipmentUpgrade);
        // Tokenless items and upgrades priced at 0 tokens leave the token balance untouched.
        if (!entry.Has(EquipmentFlags::Tokenless) && upgrade.TokenPrice > 0) {
            tracker->SubtractEquipToken(entry.Owner, entry.AttributeType, upgrade.TokenPrice,
                                        AnalyticsCurrencySink::EquipmentUpgrade);
        }
        Items()->UpgradeEquipment(equipment_, upgrade.AvailableLevels);
    }

    // The tile lights up first; the new numbers come in as the stat swells.
    co_await UpdateComparison();
    // The popup may go away during any wait, so this is asked again before its views are used. The
    // upgrade is already paid and applied by then; only the display and the events after it are
    // dropped.
    if (IsDestroyed()) co_return;
    equipmentUpgradeHighlighter->Play("UpgradeHighlight");
    co_await Seconds(kHighlightSeconds);
    if (IsDestroyed()) co_return;
    Start(StatusLabelTween());
    SetupTextsEquipAndFastEnhanceLevels();
    Start(SetupButtonsVisibility());
    // The new level may be the tier's cap, in which case the price containers have to disappear.
    SetupContainersVisibility();
    if (wasMaxUpgradeUsed) {
        // The item already has its new level here, and the prices are the totals for all levels
        // bought at once.
        SendAnalytics<AnalyticsEventEquipmentMaxUpgraded>(*equipment_, upgrade.ScPrice, upgrade.TokenPrice);
    } else {
        SendAnalytics<AnalyticsEventEquipmentUpgraded>(*equipment_, upgrade.ScPrice, upgrade.TokenPrice);
    }
    co_await HeroAnalyticsEventLogger::SetStatsUserProperties(std::nullopt, {entry.AttributeType});
}

Routine PopupWearEquipmentGraphics::StatusLabelTween() {
    const double seconds = statusTweenConfig.duration;
    statusTweenConfig.CurTween = tweenManager_.DoScale(statusText, 1.5, seconds).SetEase(statusTweenConfig.ease);
    // Rounds the duration up to a whole millisecond, so 0.2505 s waits 0.251 s and the settling
    // does not begin before the swelling is over.
    co_await Seconds(std::ceil(seconds * 1000.0) / 1000.0);
    if (IsDestroyed()) co_return;
    statusTweenConfig.CurTween =
        tweenManager_.DoScale(statusText, statusTextOriginalSize_, seconds).SetEase(statusTweenConfig.ease);
}

// Quick upgrades start the sound at most once a second.
Routine PopupWearEquipmentGraphics::PlayEnhanceSound() {
    // A call during the sound or the delay after it is skipped, not kept for later.
    if (std::exchange(isPlayingEnhanceSfx_, true)) co_return;
    auto done = qScopeGuard([this] { isPlayingEnhanceSfx_ = false; });
    co_await PlaySfx("UpgradeSound");
    co_await Seconds(kEnhanceSfxDelay);
}

Task<> PopupWearEquipmentGraphics::OpenNotEnoughScPopup(EquipmentUpgradeInfo upgrade, double balance) {
    // The callbacks hold a reference because they can run after this method has returned. The
    // reference keeps the object alive but not the popup open, hence the test in each.
    const auto self = RefTo(this);
    StoreScreens::OpenSoftCurrency(
        static_cast<int>(std::ceil(upgrade.ScPrice - balance)),
        [self](ProductTransactionResult) {
            // A full refresh, as the balance decides the price colours, the fast enhance count and
            // which of its buttons shows.
            if (!self->IsDestroyed()) self->RefreshUI();
        },
        [self] {
            if (!self->IsDestroyed()) self->SetupWallet();
        },
        false, PurchaseOfferLocation::InventoryPopup);
    // The store is not waited for, so the enhancement ends as refused and the player has to tap
    // again after buying.
    co_return;
}

void PopupWearEquipmentGraphics::Recycle() {
    // Checked again at the tap, since the button's state dates from the last refresh. A running
    // enhancement holds recycling back because both would change the same item's level.
    if (!isRecycleAvailable_ || isRunningQueuedOperation_ || !Items()->CheckIfCanBeRecycled(*equipment_)) return;
    const auto self = RefTo(this);
    PopupRecycleGraphics::Open(
        equipment_, [self] { self->Close(); }, RemoteConfigGetter::GetOrDefault<RecycleEquipmentRemoteConfig>());
}

// The hero's name fills the placeholder in the text whose key the view supplies.
void EquipBlockedPopupGraphics::ShowMessageFor(Character hero) {
    messageText->SetText(
        Localize(messageLocalizationKey, Get<IHeroContentService>()->GetCharacterContent(hero)->HeroName));
}

Task<> EquipBlockedByCharacterPopupGraphics::Open(Character equipOwner) {
    // The owner is stored on the popup first, because the portrait and the message are only looked
    // up after opening.
    co_await Push<EquipBlockedByCharacterPopupGraphics>(
        Screens::EquipBlockedByCharacterPopup,
        [=](EquipBlockedByCharacterPopupGraphics& popup) { popup.selectedEquipOwner_ = equipOwner; });
}

void EquipBlockedByCharacterPopupGraphics::CloseablePopupAfterOpeningSetup() {
    heroIcon->SetSource(Get<IHeroContentService>()->GetCharacterContent(selectedEquipOwner_)->Portrait);
    ShowMessageFor(selectedEquipOwner_);
}

Task<> EquipBlockedByClassPopupGraphics::Open(Character character) {
    co_await Push<EquipBlockedByClassPopupGraphics>(
        Screens::EquipBlockedByClassPopup,
        [=](EquipBlockedByClassPopupGraphics& popup) { popup.selectedEquipOwner_ = character; });
}

Task<> EquipUpgradeMaxLevelPopupGraphics::Open() {
    co_await Push<EquipUpgradeMaxLevelPopupGraphics>(Screens::EquipUpgradeMaxLevelPopup);
}

REGISTER_QML_TYPES(PopupWearEquipmentGraphics, EquipBlockedPopupGraphics, EquipBlockedByCharacterPopupGraphics,
                   EquipBlockedByClassPopupGraphics, EquipUpgradeMaxLevelPopupGraphics);

}  // namespace vellmoor
