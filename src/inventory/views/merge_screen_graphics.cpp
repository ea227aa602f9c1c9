/*
 * Runs the merge screen from loading the list, through picking items, to merging them. The picks
 * live in mergeSelectionLogic_, and after each change the slots, the preview balloon, the
 * candidates flag and the button are brought into line with it. A merge of the picks is carried
 * out by the result popup, but the cached list follows the inventory's merge event; a merge of
 * everything reopens the screen instead. Picking, merging and leaving are refused until isSetUp_
 * is set and while isMerging_ is, so a routine that sets isMerging_ must clear it or replace the
 * screen.
 */
#include <QScopeGuard>
#include <unordered_set>

#include "analytics/screen_events.h"
#include "content/localization/i_localization.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/logging/i_logger.h"
#include "inventory/inventory_graphics.h"
#include "inventory/views/merge_graphics.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screen_transitions.h"

namespace vellmoor {
namespace {

constexpr auto kDwarfIdle = "Dwarf_idle";
constexpr auto kDwarfItemsSelected = "Dwarf_Items_selected";
constexpr auto kDwarfMerge = "Dwarf_Merge";

}  // namespace

void MergePopupInfoGraphics::Show(const Equipment& mergingEquipment) {
    // A closing still under way would hide the balloon again after this call.
    closing_.Stop();
    // The preview raises a copy by one tier, since the original is shared with the list and the
    // selection. Bonus, power and maximum level are then read from the copy.
    auto merged = std::make_shared<Equipment>(mergingEquipment);
    merged->Tier = NextTier(merged->Tier);
    equipmentSlot->Setup(merged);
    // With no emblem label given, the text of an emblem goes to afterValueLabel.
    const MergeBonusLabels labels{statIcon, afterValueLabel, emblemIcon, nullptr};
    // The number alone: the balloon's own caption names it.
    if (labels.Show(*merged))
        afterMaxLvl->SetText(QString::number(Get<IInventoryService>()->GetCurrentMaxLevel(*merged)));
    if (!infoObject->isVisible()) balloonAnimator->Play("in");
    infoObject->setVisible(true);
}

void MergePopupInfoGraphics::Close(bool animate) {
    // While the closing animation runs further calls change nothing, not even one that asks to
    // close without animation.
    if (!infoObject->isVisible() || closing_.IsRunning()) return;
    if (animate) {
        closing_ = Start(CloseAnimated());
    } else {
        infoObject->setVisible(false);
    }
}

Routine MergePopupInfoGraphics::CloseAnimated() {
    co_await balloonAnimator->PlayAndWait("out");
    infoObject->setVisible(false);
}

Task<> MergeGraphics::Open(std::optional<InventorySorting::List> inventoryEquipmentCaches,
                           Ref<CharacterCache> characterCache) {
    return PushWithTouchBlocked(Screens::MergeScene, std::move(inventoryEquipmentCaches), std::move(characterCache));
}

Ref<ItemFrameVisibilityEnvironment> MergeGraphics::BuildVisibilityEnvironment() {
    // Worn items may be merged too; other heroes' items may not.
    auto environment = std::make_shared<ItemFrameVisibilityEnvironment>();
    // Starts as an empty EquipmentList, the type that SetMergeCandidates stores later, since the
    // flag is read back by type.
    environment->SetFlag(VisibilityEnvironmentFlag::MergeCandidates, EquipmentList{});
    environment->SetFlag(VisibilityEnvironmentFlag::ShowEquipped, true);
    environment->SetFlag(VisibilityEnvironmentFlag::ShowFromOtherCharacters, false);
    return environment;
}

void MergeGraphics::OnCreate() {
    slotAreaGraphics->OnUnselectEquip.Subscribe(this, &MergeGraphics::UnselectEquipment);
    Get<IInventoryService>()->OnMergeEquipment.Subscribe(this, &MergeGraphics::OnMerge);
    mergeButton->OnClick.Subscribe(this, &MergeGraphics::MergeAllOrSelected);
    cancelButton->OnClick.Subscribe(this, &MergeGraphics::GoToInventory);
    // Cancel leads to the inventory scene, so the button shows only where the screen flow has that
    // scene.
    cancelButton->setVisible(Get<IScreenFlowController>()->HasScreen(Screens::InventoryScene));
    // What the buttons lead to is compiled while the screen sets itself up, not in the frame of the tap.
    ViewTree::PrepareTemplate(Screens::MergeResultPopup);
    ViewTree::PrepareTemplate(Screens::MergeAllResultPopup);
    if (cancelButton->isVisible()) ViewTree::PrepareTemplate(Screens::InventoryScene);
    SetBgmVolume(SoundConstants::LowerBGMVolume);
    talkingBalloon->Play("in");
    isTalkingBalloonIn_ = true;

    const auto flow = Get<IScreenFlowController>();
    flow->PushBackButtonAction(this, [this] { GoToInventory(); });
    // The back action is registered at once but stays locked until BlockAndSetup ends. The lock
    // has a Lifetime of its own, since it must end long before the screen does.
    flow->LockBackButton(setupBackKeyLock_);
}

void MergeGraphics::OnDestroy() {
    StopCoroutine(CoroutineFlag::MergePopup);
    SetBgmVolume(SoundConstants::BGMStandardVolume);
    Get<IScreenFlowController>()->PopBackButtonAction(this);
    // Ended here too, for a screen that goes away before its setup is through.
    setupBackKeyLock_.End();
}

Routine MergeGraphics::BlockAndSetup() {
    SendAnalytics<AnalyticsEventMergeScreenOpened>();
    const DefaultTouchBlockedScope blocked;
    // Ends the lock on every way out, an exception while loading included; otherwise the back key
    // would stay locked on a screen that failed to load.
    const auto unlockBackKey = qScopeGuard([this] { setupBackKeyLock_.End(); });
    inventoryLoadingOverlay->setVisible(true);
    listLock->setVisible(false);
    dwarfAnimator->SetRestingClip(kDwarfIdle);
    mergeInfoGraphics->Close(false);

    // The exchanges empty the received members, so the screen holds no second reference to the
    // list and the hero cache once they are handed over.
    co_await SetOrLoadEquipmentCachesAndBuildEnvironment(std::exchange(receivedInventoryEquipmentCaches_, {}),
                                                         std::exchange(receivedCharacterCache_, nullptr));
    // Must come before the button update, which reads isMergeAllEnabled_. The sort in turn has to
    // be done before DisplayScroll shows the list.
    UpdateHasMergeableEquip();
    UpdateMergeButtonInteractionAndLabel();
    SortMergeablePrioritizingNonMaxTier();
    // Building a long list takes a frame of its own, once its tiles are made.
    co_await NextFrame();
    co_await Until([this] { return equipmentsScrollDisplayer->IsPoolFilled(); });
    DisplayScroll();
    inventoryLoadingOverlay->setVisible(false);
    // From here on items can be picked and merged and the screen can be left.
    isSetUp_ = true;
}

EquipmentSorting MergeGraphics::Sorting() const {
    // A name in the scene that matches no EquipmentSorting falls back to Level.
    return ParseEnum<EquipmentSorting>(sort).value_or(EquipmentSorting::Level);
}

// Mergeable items first, then the others that can still rise, then those at the top tier, and the items that the
// catalogue lost last of all.
void MergeGraphics::SortMergeablePrioritizingNonMaxTier() {
    InventorySorting::SortByPrioritizingMergeable(Sorting(), inventoryEquipmentCaches_);
    const EquipmentTier maxTier = Get<IInventoryService>()->GetMaxTier();
    // The second pass has to keep the order of the first within each group, or the mergeable items
    // would lose their place at the front.
    InventorySorting::SegregateByPriority(inventoryEquipmentCaches_, [maxTier](const auto& entry) {
        return entry.Equipment->IsKnown() && entry.Equipment->Tier < maxTier;
    });
}

// The items that could join the main item go to the top, its identical ones first.
void MergeGraphics::SortToSelectedAndSendToTop() {
    // Needs a main item, so SelectEquipment calls this only after a pick has been accepted.
    const Ref<Equipment> main = mergeSelectionLogic_.GetMainEquipment();
    InventorySorting::List candidates;
    InventorySorting::List others;
    // Entries are moved out into the two lists, which leaves inventoryEquipmentCaches_ with
    // emptied entries until it is replaced below. Only the candidates are sorted; the others keep
    // their order.
    for (InventoryEquipmentCache& entry : inventoryEquipmentCaches_)
        (entry.Equipment->IsKnown() && entry.Equipment->HasSameTierAndAttributeAndType(*main) ? candidates : others)
            .push_back(std::move(entry));
    InventorySorting::SortByPrioritizingMergeableWith(Sorting(), candidates, *main);
    std::ranges::move(others, std::back_inserter(candidates));
    inventoryEquipmentCaches_ = std::move(candidates);
    equipmentsScrollDisplayer->SetOrder(inventoryEquipmentCaches_);
    // Read before the jump to the top, so that UnselectEquipment can return the player to this
    // place when the selection becomes empty.
    lastEmptySelectionScrollPosition_ = equipmentsScrollDisplayer->GetScrollPosition();
    equipmentsScrollDisplayer->SetScrollToTop();
}

void MergeGraphics::UpdateHasMergeableEquip() {
    const std::vector<EquipmentTier> tiers = mergeSelectionLogic_.GetTiersWithOnlySameEquipmentMerge();
    const Character hero = characterCache_->Character;
    // One entry is enough, but it has to pass all three tests: marked as mergeable, in one of the
    // listed tiers, and wearable by the hero. With no tier listed merge-all is off, however many
    // items are mergeable.
    isMergeAllEnabled_ = std::ranges::any_of(inventoryEquipmentCaches_, [&](const InventoryEquipmentCache& entry) {
        return entry.IsMergeable && std::ranges::count(tiers, entry.Equipment->Tier) > 0 &&
               entry.Equipment->CanBeEquippedBy(hero);
    });
}

void MergeGraphics::UpdateMergeButtonInteractionAndLabel() {
    // One button serves both merges: without picks it offers to merge everything, and from the
    // first pick on it stands for the picks and is enabled once the selection is complete. A
    // running merge disables it in both roles.
    if (mergeSelectionLogic_.IsSelectionEmpty()) {
        mergeButton->SetCaptionKey(kMergeAllLocaleKey);
        mergeButton->SetInteractable(isMergeAllEnabled_ && !isMerging_);
    } else {
        mergeButton->SetCaptionKey(kMergeSelectedLocaleKey);
        mergeButton->SetInteractable(IsOnMergeableState() && !isMerging_);
    }
}

bool MergeGraphics::IsOnMergeableState() const {
    // The main item counts as a pick, so two further slots call for three picks.
    return mergeSelectionLogic_.IsComplete(slotAreaGraphics->GetSlotsPlusMainSlotCount());
}

void MergeGraphics::SelectEquipment(const Ref<Equipment>& equipment) {
    if (isMerging_ || !isSetUp_) return;
    // Select may change the main item, so the former one is kept to tell a first pick or a new
    // main item from a further pick beside the same one.
    const Ref<Equipment> formerMain = mergeSelectionLogic_.GetMainEquipment();
    if (!mergeSelectionLogic_.Select(equipment)) return;
    SetMergeCandidates();

    const Ref<Equipment> main = mergeSelectionLogic_.GetMainEquipment();
    mergeInfoGraphics->Show(*main);
    // With the same main item only the new pick has to be placed; otherwise all the places are
    // rebuilt from the selection.
    if (main == formerMain) {
        slotAreaGraphics->SelectEquipment(main, equipment);
    } else {
        ShowPicksInSlots();
    }
    // Only the first pick reorders the list. Doing it again on later picks would overwrite the
    // saved scroll position with one from the reordered list.
    if (!formerMain) SortToSelectedAndSendToTop();
    ToggleSelectionDependantVisuals();
}

// The main place shows the main item, and the other places are marked again and filled with the other picks, so
// that every pick that the merge will take can be seen and taken back.
void MergeGraphics::ShowPicksInSlots() {
    const Ref<Equipment> main = mergeSelectionLogic_.GetMainEquipment();
    // Needs a merge rule for the tier of the main item, as UnselectEquipment does.
    slotAreaGraphics->SetupRequirements(main, *mergeSelectionLogic_.GetMergeRule(main->Tier), false);
    slotAreaGraphics->SelectEquipment(main, main);
    for (const Ref<Equipment>& other : mergeSelectionLogic_.GetConsumedEquipment())
        slotAreaGraphics->SelectEquipment(main, other);
}

void MergeGraphics::UnselectEquipment(const Ref<Equipment>& equipment) {
    if (isMerging_) return;
    // The main item and its rule are read before Unselect, which may empty the selection, because
    // the slot area needs both to restore the freed place.
    const Ref<Equipment> main = mergeSelectionLogic_.GetMainEquipment();
    if (!main) return;
    const MergeRemoteConfigRuleEntry rule = *mergeSelectionLogic_.GetMergeRule(main->Tier);
    const auto unpicked = mergeSelectionLogic_.Unselect(equipment->GUID);
    if (unpicked == MergeSelectionLogic::Unpicked::NotPicked) return;
    SetMergeCandidates();
    if (unpicked == MergeSelectionLogic::Unpicked::OtherItem)
        slotAreaGraphics->UnselectEquipment(*equipment, main, rule);

    if (mergeSelectionLogic_.IsSelectionEmpty()) {
        // The usual order has to be back before the saved scroll position is set, or that position
        // would point at other rows.
        SortMergeablePrioritizingNonMaxTier();
        equipmentsScrollDisplayer->SetOrder(inventoryEquipmentCaches_);
        equipmentsScrollDisplayer->SetScrollPosition(lastEmptySelectionScrollPosition_);
        slotAreaGraphics->ClearRequirements();
    }
    ToggleSelectionDependantVisuals();
}

void MergeGraphics::SetMergeCandidates() {
    // SetFlag also raises OnEnvironmentChange, so subscribers hear of each change to the picks. An
    // empty selection is stored as an empty list; the flag is not removed.
    VisibilityEnvironment().SetFlag(VisibilityEnvironmentFlag::MergeCandidates,
                                    mergeSelectionLogic_.GetAllSelectedEquipment());
}

void MergeGraphics::ToggleSelectionDependantVisuals() {
    const bool isComplete = IsOnMergeableState();
    // A complete selection has no place left, so the lock over the list appears.
    listLock->setVisible(isComplete);
    dwarfAnimator->SetRestingClip(isComplete ? kDwarfItemsSelected : kDwarfIdle);
    const bool isEmpty = mergeSelectionLogic_.IsSelectionEmpty();
    if (isEmpty) {
        mergeInfoGraphics->Close(true);
        slotAreaGraphics->ClearRequirements();
    }
    // The balloon moves only when the selection turns from empty to filled or back. On the first
    // pick isEmpty is false and the flag true, so "out" plays; on the second both are false and
    // nothing plays.
    if (isEmpty != isTalkingBalloonIn_) talkingBalloon->Play(isEmpty ? "in" : "out");
    isTalkingBalloonIn_ = isEmpty;
    UpdateMergeButtonInteractionAndLabel();
}

void MergeGraphics::MergeAllOrSelected() {
    if (isMerging_ || !isSetUp_) return;
    if (mergeSelectionLogic_.IsSelectionEmpty()) {
        if (!isMergeAllEnabled_) return;
        // Set before the routine starts, so that another tap is refused from this moment on.
        isMerging_ = true;
        Start(MergeAll());
    } else if (IsOnMergeableState()) {
        mergeSelectionLogic_.SendMergeAnalyticsEvent();
        isMerging_ = true;
        Start(ExecuteMerge());
    }
}

namespace {

// Hosted, so that the screen's end stops it wherever it is awaited.
Routine WaitForSwing(Task<> swing) {
    co_await swing;
}

}  // namespace

// The picks cannot change while the dwarf swings, so they are read once he is done, as the popup takes them.
Routine MergeGraphics::ExecuteMerge() {
    // Runs on every way out, an exception included; without it a failed merge would leave the
    // screen refusing picks, merges and the way back.
    const auto done = qScopeGuard([this] {
        isMerging_ = false;
        UpdateMergeButtonInteractionAndLabel();
    });
    {
        const TouchBlockedScope blocked("merging the picks");
        mergeButton->SetInteractable(false);
        // The swing is started here and awaited only after the slots' animation, so the two play
        // side by side and the longer one sets the wait.
        const Task<> swing = dwarfAnimator->PlayAndWait(kDwarfMerge);
        PlaySfx(SoundNames::MERGE);
        co_await slotAreaGraphics->PlayMergeSlotsOutAnimation();
        co_await StartCoroutine(CoroutineFlag::MergePopup, WaitForSwing(swing), this);

        // Both are taken before ClearSelection, after which there would be nothing left to hand to
        // the popup.
        const Ref<Equipment> main = mergeSelectionLogic_.GetMainEquipment();
        const EquipmentList consumed = mergeSelectionLogic_.GetConsumedEquipment();
        slotAreaGraphics->ClearRequirements();
        mergeSelectionLogic_.ClearSelection();
        // The selection is cleared first, because this call and the next read it to reset the
        // tiles, the balloon and the button.
        SetMergeCandidates();
        ToggleSelectionDependantVisuals();
        // Completes when the popup has been pushed, not when it closes. The loop after it keeps
        // isMerging_ set until a list update that is already running has finished.
        co_await MergeResultPopupGraphics::Open(main, consumed);
        while (showingMerge_.IsRunning()) co_await NextFrame();
    }
}

// The result popup covers the list while it follows the merge, a step a frame after the one that writes it, so that
// no frame does all of it on a long list.
void MergeGraphics::OnMerge(MergeEquipmentChange change) {
    showingMerge_.Stop();
    showingMerge_ = Start(ShowMergeInList(std::move(change)));
}

Routine MergeGraphics::ShowMergeInList(MergeEquipmentChange change) {
    co_await NextFrame();
    const auto indexOf = [this](int guid) {
        return std::ranges::find_if(inventoryEquipmentCaches_,
                                    [guid](const auto& entry) { return entry.Equipment->GUID == guid; });
    };
    const auto merged = indexOf(change.MergeEquipment->GUID);
    // A merged item that this list does not hold leaves the list as it is.
    if (merged == inventoryEquipmentCaches_.end()) co_return;
    // Copied because the erase below invalidates the iterator. For the same reason each consumed
    // item is looked up afresh in the loop.
    InventoryEquipmentCache entry = *merged;
    inventoryEquipmentCaches_.erase(merged);
    for (const Ref<Equipment>& consumed : change.ConsumedEquipment) {
        const auto found = indexOf(consumed->GUID);
        if (found == inventoryEquipmentCaches_.end()) continue;
        // The display needs the entry, so it is told before the entry is erased.
        equipmentsScrollDisplayer->DeleteEquipmentFromDisplay(*found);
        inventoryEquipmentCaches_.erase(found);
    }
    entry.Equipment = change.MergeEquipment;
    // The place at the end is temporary, since the sort below decides the order.
    inventoryEquipmentCaches_.push_back(entry);
    equipmentsScrollDisplayer->UpdateEquipmentContent(entry);

    // The flags come first: UpdateHasMergeableEquip reads them, and the sort is meant to put
    // mergeable items in front.
    UpdateCachedEquipmentsMergeability();
    UpdateHasMergeableEquip();
    SortMergeablePrioritizingNonMaxTier();
    co_await NextFrame();
    equipmentsScrollDisplayer->SetOrder(inventoryEquipmentCaches_);
    equipmentsScrollDisplayer->SetScrollToTop();
    UpdateMergeButtonInteractionAndLabel();
}

void MergeGraphics::UpdateCachedEquipmentsMergeability() {
    EquipmentList items;
    for (const InventoryEquipmentCache& entry : inventoryEquipmentCaches_) items.push_back(entry.Equipment);
    EquipmentList mergeable;
    // The whole list is tested again, since removing the consumed items and adding one of a higher
    // tier can change what is mergeable among items that took no part.
    FilterMergeableEquipments(mergeable, items);
    // By GUID, since a list of thousands may hold a thousand mergeable items.
    std::unordered_set<int> mergeableGuids;
    for (const Ref<Equipment>& item : mergeable) mergeableGuids.insert(item->GUID);
    for (InventoryEquipmentCache& entry : inventoryEquipmentCaches_) {
        const bool isMergeable = mergeableGuids.contains(entry.Equipment->GUID);
        // Only tiles whose flag has changed are updated, which spares the rest of a long list.
        if (isMergeable == entry.IsMergeable) continue;
        entry.IsMergeable = isMergeable;
        equipmentsScrollDisplayer->UpdateEquipmentContent(entry);
    }
}

// The screen comes back with the items read afresh, whatever merge-all managed; until then the back key has nothing
// to leave.
Routine MergeGraphics::MergeAll() {
    // Declared outside the block so that it can be awaited once touch is free again; awaited
    // inside, the popup's close button could not be tapped.
    Task<> popup;
    {
        const TouchBlockedScope blocked("merging everything");
        mergeButton->SetInteractable(false);
        screenTransitionAnimator->CloseCurtain();
        popup = MergeResultAllPopupGraphics::OpenAndWaitClosure();
        try {
            // Runs while the popup plays. A failure is logged and goes no further, so the routine
            // still waits for the popup and reopens the screen.
            co_await Get<IInventoryService>()->MergeAllMergeableEquipments(characterCache_->Character);
        } catch (...) {
            LogException(LoggerTags::Equipments);
        }
    }
    co_await popup;
    // The lambda holds its own reference to the hero cache, so it does not depend on this screen
    // still being there when it runs.
    const Ref<CharacterCache> hero = characterCache_;
    co_await EmptyTransitionGraphics::OpenThenCall([hero] { MergeGraphics::Open(std::nullopt, hero); });
}

void MergeGraphics::GoToInventory() {
    // The exchange comes last, so it runs only when the other tests pass. A press refused during a
    // merge therefore does not mark the screen as leaving, while a second press after an accepted
    // one is ignored.
    if (isMerging_ || !isSetUp_ || std::exchange(isLeaving_, true)) return;
    InventoryGraphics::Open(inventoryEquipmentCaches_, characterCache_);
}

REGISTER_QML_TYPES(MergePopupInfoGraphics, MergeGraphics);

}  // namespace vellmoor
