/*
 * Runs the chest popup from the request to its closing. The public calls all lead to Show, which
 * waits until the screen flow is free, pushes the popup, starts the opening sequence on the new
 * view and pops it when the sequence has ended. The sequence itself moves on by touches: one opens
 * the chest, the next ones show the item and put it away. The view only animates; Show owns the
 * touch block, the pop and the callback.
 */
#include "economy/rewards/popup_chest_graphics.h"

#include "analytics/analytics_event.h"
#include "content/localization/i_localization.h"
#include "content/localization/string_formatter.h"
#include "core/async/coroutine_tools.h"
#include "core/audio/i_audio_service.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/analytics_constants.h"
#include "core/logging/verbose_log.h"
#include "economy/currency_analytics_data.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/rewards/generic_reward_templates_library.h"
#include "heroes/i_hero_content_service.h"
#include "inventory/emblems/i_equipment_emblem_service.h"
#include "inventory/equipment_analytics.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "inventory/views/item_frame.h"
#include "run/i_progression_manager.h"
#include "ui/hud/i_lower_hud_service.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

using CoroutineTools::WaitForAnyTouchOrBackKey;

constexpr float kMusicVolume = 0.4F;
constexpr double kLidSeconds = 0.4;
// Animator states that are both played and compared with CurrentState, so they must match the
// animator's own names exactly.
constexpr auto kShown = "equipment_shown_cycle";
constexpr auto kStored = "equipment_store_in_bag";

void Trace(const QString& step) {
    VerboseLog::TryLog(VerboseLoggingGroup::ChestAnimation, LoggerTags::Chests, step);
}

const ProgressionDao& StandardRun() {
    return Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard);
}

// Builds an item for display from the drawn chest. A special item is Perfect whatever EquipTier
// says; for others the number is cast unchecked, and a tier without a rarity entry throws later,
// in SetupRewardInformation.
Ref<Equipment> ItemOf(const ChestPopupRewardData& chest) {
    if (!chest.Equipment) throw Error("A chest has to be drawn before it is opened");
    const auto item = std::make_shared<Equipment>();
    item->Entry = chest.Equipment->GetEquipmentEntry();
    item->AlreadySeen = true;
    // As the inventory has earned it.
    item->Tier = item->Entry->Has(EquipmentFlags::Special) ? EquipmentTier::Perfect
                                                           : static_cast<EquipmentTier>(chest.EquipTier);
    return item;
}

// A task of its own, so that a source without a name costs only the event.
Task<> LogRewardGainedEvent(ChestPopupRewardData chest) {
    namespace Keys = AnalyticsConstants::RewardGained;
    const Ref<Equipment> item = ItemOf(chest);
    // Average is tested first, so an item with both flags counts as Average.
    const auto kind = item->Entry->Has(EquipmentFlags::Average)   ? EquipmentFlags::Average
                      : item->Entry->Has(EquipmentFlags::Special) ? EquipmentFlags::Special
                                                                  : EquipmentFlags::None;
    co_await SendAnalytics<NamedEvent<Keys::EventName>>(
        AnalyticsParameters{{Keys::RunId, StandardRun().AnalyticsRunId()},
                            {Keys::BattleId, StandardRun().AnalyticsBattleId()},
                            {Keys::ChestSource, GetChestSourceName(chest.ChestSource)},
                            {Keys::ChestType, EnumName(chest.GachaBoxRarity)},
                            {Keys::World, StandardRun().AnalyticsWorld()},
                            {Keys::Reward, EquipmentAnalytics::EquipInfoTextValue(*item)},
                            {Keys::Amount, 0},
                            {Keys::Rarity, EquipmentAnalytics::GetChestRarityName(kind)}});
}

// Sent when the player opens the chest, while the reward event goes out before the popup is
// pushed. A popup that never gets a view therefore gives only the reward event.
void LogChestOpenedEvent(GachaBoxRarity rarity) {
    namespace Keys = AnalyticsConstants::ChestOpened;
    SendAnalytics<NamedEvent<Keys::EventName>>(AnalyticsParameters{{Keys::RunId, StandardRun().AnalyticsRunId()},
                                                                   {Keys::BattleId, StandardRun().AnalyticsBattleId()},
                                                                   {Keys::ChestType, EnumName(rarity)}});
}

}  // namespace

// Completes once the popup is up and its sequence has started, not when it closes. The source is
// shared with Show, which sets its result; the callback still waits for the closing.
Task<> PopupChestGraphics::Open(ChestPopupRewardData chest, std::function<void()> callback) {
    const TaskSource<> pushed;
    Show(std::move(chest), std::move(callback), pushed);
    return pushed.AsTask();
}

Task<> PopupChestGraphics::OpenAndWaitUntilItsClosed(ChestPopupRewardData chest, std::function<void()> callback) {
    // Nobody waits for the push here, so Show gets a source of its own to complete.
    return Show(std::move(chest), std::move(callback), {});
}

Task<> PopupChestGraphics::Open(std::vector<ChestPopupRewardData> chests, std::function<void()> callback) {
    // One chest has to close before the next is shown. The callback is kept back until after the
    // last one, and with an empty list it runs at once.
    for (const ChestPopupRewardData& chest : chests) co_await OpenAndWaitUntilItsClosed(chest);
    if (callback) callback();
}

Task<> PopupChestGraphics::Show(ChestPopupRewardData chest, std::function<void()> callback, TaskSource<> pushed) {
    // Whoever drew the item has loaded its entry already; a chest put together otherwise waits for it here.
    if (chest.Equipment) co_await chest.Equipment->LoadEquipmentEntry();
    const auto flow = Get<IScreenFlowController>();
    // A chest asked for while another one is open waits here until that popup has gone.
    co_await Until([&] { return !flow->IsInTransition() && !flow->IsPopupOpen(Screens::ChestPopup); });

    // The sequence goes by raw touches, which the block does not hold back.
    TouchBlockedScope blocked("opening a chest");
    LogRewardGainedEvent(chest);
    // Shared with the lambda, so that the view it stores can be read after the push. It stays null
    // if the push ends without building a view, and the sequence and the pop are then skipped. A
    // scene root of another class makes the cast throw.
    const auto loaded = std::make_shared<Ref<PopupChestGraphics>>();
    co_await UntilEnded(flow->PushPopup(Screens::ChestPopup, [loaded](QQuickItem& root) {
        *loaded = RefTo(&dynamic_cast<PopupChestGraphics&>(root));
    }));

    RoutineHandle sequence;
    const Ref<PopupChestGraphics> view = *loaded;
    if (view) {
        // Has to be set before the start, because the sequence reads the chest from here.
        view->rewardData_ = chest;
        sequence = view->Start(view->OpeningSequence());
    }
    pushed.SetResult();
    co_await UntilEnded(sequence);
    Trace("Finish and cleanup");
    co_await UntilStill();
    // The view may have been destroyed while its sequence ran, and then there is nothing left to
    // pop.
    if (view && !view->IsDestroyed()) {
        co_await flow->PopPopup(view.get());
        Get<ITouchBlockerService>()->UnblockTouch();
    }
    // Released by hand before the callback, which would otherwise run while this scope still
    // blocks touches.
    blocked.Dispose();

    if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->UpdateInventoryNotification(true);
    if (callback) callback();
}

Routine PopupChestGraphics::OpeningSequence() {
    // Between the waits, the back key must not reach the screen below.
    Get<IScreenFlowController>()->PushBackButtonAction(this, [] {});
    const Ref<Equipment> item = ItemOf(rewardData_);
    SetupChest();
    SetupEmblems(*item);
    SetupRewardInformation(item);
    // Stays lowered until OnDestroy puts the standard volume back.
    SetBgmVolume(kMusicVolume);
    PlaySfx(SoundNames::CONGRATSIII);

    Trace("Anim in");
    chestAnimator->Play("chest_in");
    // The entrance is not waited for, so a touch during it already opens the chest.
    co_await WaitForAnyTouchOrBackKey();

    Trace("Chest Open");
    chestAnimator->Play("chest_opening");
    PlaySfx(SoundNames::CONGRATSII);
    LogChestOpenedEvent(rewardData_.GachaBoxRarity);
    // Gives the lid a head start of 0.4 seconds before the item rises, without waiting for the
    // opening animation to end.
    co_await RealSeconds(kLidSeconds);
    co_await ShowItem();

    Trace("Chest out");
    // Waited for to its end, because Show pops the view as soon as this routine is over.
    co_await chestAnimator->PlayAndWait("chest_out");
}

// Takes one touch to go on if the item is already in its shown state, and two if the first comes
// while it is still rising.
Routine PopupChestGraphics::ShowItem() {
    Trace("Show equip");
    equipmentAnimator->Play("equipment_out_from_chest");
    co_await WaitForAnyTouchOrBackKey();
    // An early touch only cuts the rise short.
    if (equipmentAnimator->CurrentState() != kShown) {
        equipmentAnimator->SkipToEnd();
        equipmentAnimator->Play(kShown);
        co_await WaitForAnyTouchOrBackKey();
    }

    Trace("Anim equip store in bag");
    equipmentAnimator->Play(kStored);
    // Goes on without a touch as well, once 90% of the animation has played. The state is tested
    // first, because after a change of state the time would belong to another animation.
    co_await WaitForAnyTouchOrBackKey(
        [this] { return equipmentAnimator->CurrentState() != kStored || equipmentAnimator->NormalizedTime() > 0.9; });
}

// A rarity without a look keeps the scene's wooden chest.
void PopupChestGraphics::SetupChest() {
    const auto look = PopupChestAnimationsConfig::Load()->GetAnimationData(rewardData_.GachaBoxRarity);
    if (!look) return;
    chestName->SetKey(look->titleKey);
    closedChestImage->SetSource(look->closedSprite);
    openChestImage->SetSource(look->openSprite);
    // Goes by the property's name: Qt reports no error for a misspelt one, but adds a dynamic
    // property that nothing reads.
    setProperty("mainColor", look->mainColor);
}

// Takes the active emblems to be the first ones of the set. With four slots, three emblems and one
// active, slot 0 is shown unlocked, slots 1 and 2 with a lock, and slot 3 is hidden. Emblems
// beyond the last slot are not shown.
void PopupChestGraphics::SetupEmblems(const Equipment& item) {
    const std::vector<EmblemType> emblems = item.Entry->Set->GetAllEmblems();
    const std::size_t activeCount = item.GetEmblems().size();
    const auto service = Get<IEquipmentEmblemService>();
    for (std::size_t i = 0; i < chestEmblemGraphics.size(); ++i) {
        ChestEmblemDisplay& slot = *chestEmblemGraphics[i];
        slot.setVisible(i < emblems.size());
        if (i >= emblems.size()) continue;
        slot.emblemIcon->SetSource(service->GetDefaultEmblemIcon(emblems[i]));
        // A locked emblem keeps the tint that its icon already has.
        if (i < activeCount) slot.emblemIcon->SetTint(Qt::white);
        slot.emblemIconLock->setVisible(i >= activeCount);
        slot.emblemName->SetText(service->GetEmblemName(emblems[i]));
    }
}

void PopupChestGraphics::SetupRewardInformation(const Ref<Equipment>& item) {
    const EquipmentRarity* rarity =
        Get<IInventoryService>()->GetEquipmentLibrary()->GetEquipmentRarityEntry(item->Tier);
    // Thrown before any part of the item's panel is filled in.
    if (!rarity) throw Error(QString("A chest cannot hold an item of tier %1").arg(rewardData_.EquipTier));
    itemFrame->Setup(item);
    setProperty("rarityColor", rarity->RarityColor);
    rarityText->SetKey(rarity->RarityName);
    rewardName->SetText(item->Entry->Name());
    const auto owner = Get<IHeroContentService>()->GetCharacterContent(item->Entry->Owner);
    rewardOwner->SetText(StringFormatter::TryFormat(rewardOwnerFormatting, owner->HeroTitleLocalized()));
}

// The volume is restored here and not at the end of the sequence, so that it also comes back when
// the view is destroyed halfway. The stop covers the whole effects group, including sounds this
// popup did not start.
void PopupChestGraphics::OnDestroy() {
    SetBgmVolume(SoundConstants::BGMStandardVolume);
    if (const auto audio = GameServices::GetService<IAudioService>())
        audio->StopAllSounds(SoundConstants::SFXSoundGroup);
}

REGISTER_QML_TYPES(ChestEmblemDisplay, PopupChestGraphics);

}  // namespace vellmoor
