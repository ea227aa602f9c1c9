/*
 * Runs the screen that lists the player's items beside the selected hero's three worn slots.
 * OnCreate wires the buttons, the inventory events and the back key; OnStart then starts Setup,
 * which loads the items, fills the slots, sorts and shows the list and sets isSetUp_. Until that
 * flag is set, inventory events, sort changes and the merge button do nothing, because the list
 * they work on may still be loading. Later events change single entries of
 * inventoryEquipmentCaches_ and hand the same entry to the scroll view, so that the two agree.
 */
#include "inventory/inventory_graphics.h"

#include <QScopeGuard>

#include "analytics/analytics_event.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/constants/game_constants.h"
#include "economy/credits.h"
#include "inventory/equipment_events.h"
#include "inventory/views/merge_graphics.h"
#include "inventory/views/wear_equipment_popup_graphics.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "ui/hud/i_global_hud.h"
#include "ui/hud/i_lower_hud_service.h"
#include "ui/screen_flow/campaign_screen.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screen_openers.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {

// There is no default case, so a value without a case of its own reaches the throw instead of
// showing a wrong label.
QString InventorySortingCycleButton::GetSortingLocaleKey(EquipmentSorting sorting) {
    switch (sorting) {
        case EquipmentSorting::Recent:
            return "inventory_screen_orderby_recent";
        case EquipmentSorting::Power:
            return "inventory_screen_orderby_power";
        case EquipmentSorting::Level:
            return "inventory_screen_orderby_level";
        case EquipmentSorting::Tier:
            return "inventory_screen_orderby_tier";
        case EquipmentSorting::Set:
            return "inventory_screen_orderby_set";
        case EquipmentSorting::Recommended:
            return "inventory_screen_orderby_recommended";
    }
    throw Error(QStringLiteral("sorting is out of range: %1").arg(static_cast<int>(sorting)));
}

// Sets the index and the label without calling the callback, so the owner has to do the first sort
// itself.
void InventorySortingCycleButton::Setup(std::function<void(EquipmentSorting)> onSortingChanged,
                                        EquipmentSorting startingSort) {
    onSortingChanged_ = std::move(onSortingChanged);
    allSorting_ = EnumValues<EquipmentSorting>();
    // A position in allSorting_, not the enum's own number. A value absent from the list would
    // give an index equal to its size, on which the at() in CurrentSorting throws.
    currentSortingIndex_ = static_cast<int>(std::ranges::find(allSorting_, startingSort) - allSorting_.begin());
    SetLabelText(startingSort);
    cycleButton->OnClick.Subscribe(this, &InventorySortingCycleButton::CycleSelectedSorting);
}

void InventorySortingCycleButton::CycleSelectedSorting() {
    // The remainder wraps the last order round to the first: with six orders, index 5 gives (5 +
    // 1) % 6 = 0.
    currentSortingIndex_ = (currentSortingIndex_ + 1) % static_cast<int>(allSorting_.size());
    SetLabelText(CurrentSorting());
    if (onSortingChanged_) onSortingChanged_(CurrentSorting());
}

void InventorySortingCycleButton::SetLabelText(EquipmentSorting sorting) {
    sortingLabelText->SetKey(GetSortingLocaleKey(sorting));
}

Task<> InventoryGraphics::Open(std::optional<InventorySorting::List> inventoryEquipmentCaches,
                               Ref<CharacterCache> characterCache) {
    return PushWithTouchBlocked(Screens::InventoryScene, std::move(inventoryEquipmentCaches),
                                std::move(characterCache));
}

Ref<ItemFrameVisibilityEnvironment> InventoryGraphics::BuildVisibilityEnvironment() {
    // Worn items are not listed: they show in the worn slots.
    auto environment = std::make_shared<ItemFrameVisibilityEnvironment>();
    environment->SetFlag(VisibilityEnvironmentFlag::Emblem, false);
    environment->SetFlag(VisibilityEnvironmentFlag::BlockBlockedEquipment, true);
    environment->SetFlag(VisibilityEnvironmentFlag::ShowFromOtherCharacters, true);
    return environment;
}

EquipmentSorting InventoryGraphics::StartingSort() const {
    // The setting is text, so a name that is no EquipmentSorting falls back to Recommended.
    return ParseEnum<EquipmentSorting>(startingSort).value_or(EquipmentSorting::Recommended);
}

void InventoryGraphics::OnCreate() {
    mergeIcon->setVisible(false);
    // Hidden in a build without the merge screen.
    mergeButton->setVisible(Get<IScreenFlowController>()->HasScreen(Screens::MergeScene));
    // What a tap here leads to is compiled while the screen sets itself up, not in the frame of the tap.
    ViewTree::PrepareTemplate(Screens::WearEquipmentPopup);
    if (mergeButton->isVisible()) ViewTree::PrepareTemplate(Screens::MergeScene);
    helpButton->OnClick.Subscribe(this, &InventoryGraphics::OpenTutorial);
    mergeButton->OnClick.Subscribe(this, &InventoryGraphics::OpenMerge);
    const auto inventory = Get<IInventoryService>();
    // These events can arrive while Setup is still waiting; the handlers drop them until isSetUp_
    // is set. Recycling shares the upgrade's handler, since the item stays in the list and only
    // its content is refreshed.
    inventory->OnWearEquipment.Subscribe(this, &InventoryGraphics::OnWearEquipment);
    inventory->OnUpgradeEquipment.Subscribe(this, &InventoryGraphics::OnSingleEquipChanged);
    inventory->OnRecycleEquipment.Subscribe(this, &InventoryGraphics::OnSingleEquipChanged);
    toggleEmblem->OnToggled.Subscribe(this, &InventoryGraphics::OnVisibilityToggleEmblems);
    sortingCycleButton->Setup([this](EquipmentSorting sorting) { OnSortingChanged(sorting); }, StartingSort());
    for (InventoryItemFrameController* slot : WornSlots()) {
        slot->SetItemAction([this](InventoryItemFrameController* tapped) { EquippedEquipmentAction(tapped); });
        // The slots stay dead until SetupEquippedItemsAndGetEquipped has found an item for them.
        slot->SetButtonInteraction(false);
    }
    Get<IGlobalHud>()->SetupWallets({{Credits::SoftCurrency, true, true}, {Credits::HardCurrency, true, true}});
    const auto flow = Get<IScreenFlowController>();
    flow->PushBackButtonAction(this, [this] { OnBackButtonAction(); });
    // The back key waits for the set-up, which would otherwise run on into a screen that is going.
    flow->LockBackButton(setupBackKeyLock_);
}

void InventoryGraphics::OnStart() {
    Start(BlockAndSetup());
}

void InventoryGraphics::OnDestroy() {
    Get<IScreenFlowController>()->PopBackButtonAction(this);
    // Normally ended already by BlockAndSetup; this covers a screen that is destroyed while its
    // set-up still waits.
    setupBackKeyLock_.End();
    // One write for the whole list: a write a frame would hold up whatever the next screen writes, a merge's result
    // among them, for as many frames as there were new items, and a statement an item would hold up this frame.
    EquipmentList unseen;
    for (const InventoryEquipmentCache& entry : inventoryEquipmentCaches_) {
        // This screen sets the flag only on closing, so new items still count as new while the
        // list is open.
        if (!entry.Equipment->AlreadySeen) unseen.push_back(entry.Equipment);
    }
    if (!unseen.empty()) Get<IInventoryService>()->SetEquipmentsAsSeen(unseen);
    if (const auto hud = GameServices::GetService<IGlobalHud>()) hud->HideAllElements();
    GameConstants::System::Cleanup();
}

Routine InventoryGraphics::BlockAndSetup() {
    // The touch block and the guard below are locals of the coroutine, so both are released when
    // it ends, even if Setup throws.
    const DefaultTouchBlockedScope blocked;
    const auto unlockBackKey = qScopeGuard([this] { setupBackKeyLock_.End(); });
    inventoryLoadingOverlay->setVisible(true);
    co_await Setup();
    inventoryLoadingOverlay->setVisible(false);
}

Task<> InventoryGraphics::Setup() {
    SoundConstants::PlayUIBGM();
    heroBodyVisualDisplayer->SetupToSelectedHero();
    // The exchange empties the received members, so a list that was handed over is used once and
    // not kept alive here.
    co_await SetOrLoadEquipmentCachesAndBuildEnvironment(std::exchange(receivedInventoryEquipmentCaches_, {}),
                                                         std::exchange(receivedCharacterCache_, nullptr));
    TryActivateMergeIcon();
    co_await UpdateHeroStatsInformation();
    // Applies the flags once by hand, since the subscription below only reports later changes.
    OnVisibilityEnvironmentChange();
    VisibilityEnvironment().OnEnvironmentChange.Subscribe(this, [this] { OnVisibilityEnvironmentChange(); });
    // The order comes from the button, not from startingSort, so a change that OnSortingChanged
    // dropped before this point still counts.
    InventorySorting::SortByPrioritizingNonBlocked(sortingCycleButton->CurrentSorting(), inventoryEquipmentCaches_);
    co_await Until([this] { return equipmentsScrollDisplayer->IsPoolFilled(); });
    DisplayScroll();
    // From here on the handlers may touch the list. Set before the waits below, so that a change
    // during the analytics or the tutorial step is not lost.
    isSetUp_ = true;
    co_await SendAnalytics<AnalyticsEventInventoryOpened>(static_cast<int>(inventoryEquipmentCaches_.size()));
    co_await TryOpenTutorialOnOpen();
}

// Needs the loaded list and characterCache_, so it runs after the caches are set. One mergeable
// item that this hero can wear is enough; an empty list leaves the icon hidden.
void InventoryGraphics::TryActivateMergeIcon() {
    const Character hero = characterCache_->Character;
    mergeIcon->setVisible(std::ranges::any_of(inventoryEquipmentCaches_, [&](const InventoryEquipmentCache& entry) {
        return entry.IsMergeable && entry.Equipment->CanBeEquippedBy(hero);
    }));
}

Task<> InventoryGraphics::TryOpenTutorialOnOpen() {
    const auto tutorials = Get<ITutorialService>();
    if (co_await tutorials->HasSeen(TutorialKey::InventoryIntroduction)) co_return;
    // Leaves without marking the tutorial as seen, so a player who owns nothing yet gets it on a
    // later visit.
    if (!co_await Get<IInventoryService>()->HasAnyEquipment()) co_return;
    co_await tutorials->OpenTutorial(TutorialKey::InventoryIntroduction, {}, false);
    co_await tutorials->SetSeen(TutorialKey::InventoryIntroduction);
}

// Reads the slots from the inventory service each time, so a caller need not say which slot
// changed, but the change must have been made there first.
Task<> InventoryGraphics::UpdateHeroStatsInformation() {
    heroStatsDisplayer->SetupToSelectedHero();
    co_await Until([this] { return heroEmblemDisplayer->IsSetup(); });
    heroEmblemDisplayer->SetupToSelectedHero();
    co_await SetupEquippedItemsAndGetEquipped();
    co_await NextFrame();
    if (const auto lowerHud = GameServices::GetService<ILowerHudService>()) lowerHud->UpdateLowerHud(false);
}

Task<> InventoryGraphics::SetupEquippedItemsAndGetEquipped() {
    const EquippedEquipments worn = co_await Get<IInventoryService>()->GetEquippedEquipments();
    const std::pair<InventoryItemFrameController*, AttributeType> slots[] = {{attackSlot, AttributeType::Attack},
                                                                             {defenseSlot, AttributeType::Defense},
                                                                             {healthSlot, AttributeType::Health}};
    for (const auto& [slot, attribute] : slots) {
        const Ref<Equipment> item = worn.GetEquipment(attribute);
        slot->Setup(item);
        slot->SetButtonInteraction(item != nullptr);
    }
}

// Giving the taps back skips empty slots: a slot without an item stays dead even when isTappable
// is true.
void InventoryGraphics::SetWornSlotsTappable(bool isTappable) {
    for (InventoryItemFrameController* slot : WornSlots()) slot->SetButtonInteraction(isTappable && slot->Equipment);
}

void InventoryGraphics::EquipmentsListAction(const InventoryEquipmentCache& entry) {
    switch (entry.BlockState) {
        case EquipmentBlockState::BlockedByClass:
            EquipBlockedByClassPopupGraphics::Open(characterCache_->Character);
            break;
        case EquipmentBlockState::BlockedByCharacter:
            EquipBlockedByCharacterPopupGraphics::Open(entry.Equipment->Entry->Owner);
            break;
        default:
            // False tells the popup that the item was tapped in the list; EquippedEquipmentAction
            // passes true for a worn one.
            PopupWearEquipmentGraphics::Open(entry.Equipment, false);
    }
}

void InventoryGraphics::EquippedEquipmentAction(InventoryItemFrameController* slot) {
    if (slot->Equipment) PopupWearEquipmentGraphics::Open(slot->Equipment, true);
}

void InventoryGraphics::OnWearEquipment(WearEquipmentChange change) {
    if (isSetUp_) Start(RefreshAfterWearing(std::move(change)));
}

// Either half of the change may be missing: taking an item off brings no WearEquip, and filling an
// empty slot brings GUID 0. Swapping item 12 for item 30 unmarks 12, marks 30 and then reads the
// slots once.
Routine InventoryGraphics::RefreshAfterWearing(WearEquipmentChange change) {
    if (change.RemovedEquipGuid != 0) SetWorn(change.RemovedEquipGuid, false);
    if (change.WearEquip) SetWorn(change.WearEquip->GUID, true);
    co_await UpdateHeroStatsInformation();
}

void InventoryGraphics::SetWorn(int guid, bool isEquipped) {
    auto [index, entry] = FindIndexAndEquipment(guid);
    if (index < 0) return;
    entry.IsEquipped = isEquipped;
    inventoryEquipmentCaches_[index] = entry;
    equipmentsScrollDisplayer->UpdateWornEquipment(entry);
}

void InventoryGraphics::OnSingleEquipChanged(Ref<Equipment> equipment) {
    if (isSetUp_) Start(RefreshAfterChange(std::move(equipment)));
}

Routine InventoryGraphics::RefreshAfterChange(Ref<Equipment> equipment) {
    SetWornSlotsTappable(false);
    // The slots are given back whatever happens, so that a change the list never held cannot leave them dead.
    const auto restoreSlots = qScopeGuard([this] { SetWornSlotsTappable(true); });
    if (FindIndexAndEquipment(equipment->GUID).second.IsEquipped) co_await UpdateHeroStatsInformation();
    // Looked up again: the list may have changed during the wait.
    auto [index, entry] = FindIndexAndEquipment(equipment->GUID);
    if (index >= 0) {
        // The event may carry another object than the list holds, since the service builds a new
        // one on each read, so the pointer itself is replaced.
        entry.Equipment = equipment;
        inventoryEquipmentCaches_[index] = entry;
        equipmentsScrollDisplayer->UpdateEquipmentContent(entry);
    }
    co_await SetupEquippedItemsAndGetEquipped();
}

void InventoryGraphics::OnSortingChanged(EquipmentSorting sorting) {
    if (!isSetUp_) return;
    // Sorts in place, so an index found earlier may now point to another item. That is why
    // RefreshAfterChange looks its item up again after waiting.
    InventorySorting::SortByPrioritizingNonBlocked(sorting, inventoryEquipmentCaches_);
    equipmentsScrollDisplayer->SetOrder(inventoryEquipmentCaches_);
}

void InventoryGraphics::OnVisibilityToggleEmblems(bool isOn) {
    VisibilityEnvironment().SetFlag(VisibilityEnvironmentFlag::Emblem, isOn);
}

void InventoryGraphics::OnVisibilityEnvironmentChange() {
    const auto shown = VisibilityEnvironment().TryGetFlagValue<bool>(VisibilityEnvironmentFlag::Emblem);
    // Tests whether the flag exists, not its value: a flag set to false passes and hides the
    // emblems, while a missing flag leaves the slots as they are.
    if (!shown) return;
    for (InventoryItemFrameController* slot : WornSlots()) slot->SetOverlayVisibility(ItemFrameOverlay::Emblem, *shown);
}

void InventoryGraphics::OpenMerge() {
    if (isSetUp_) MergeGraphics::Open(inventoryEquipmentCaches_, characterCache_);
}

void InventoryGraphics::OpenTutorial() {
    // Neither reads nor writes the seen mark, so the help opens as often as the player asks.
    Get<ITutorialService>()->OpenTutorial(TutorialKey::InventoryInfo, {}, true);
}

void InventoryGraphics::OnBackButtonAction() {
    CampaignScreen::Open(WorldFocusCriterion::LastSelected);
}

REGISTER_QML_TYPES(InventorySortingCycleButton, InventoryGraphics);

// A quest that asks for the gear leads here.
[[maybe_unused]] const bool kOpensByName =
    ScreenOpeners::Register(Screens::InventoryScene, [] { return InventoryGraphics::Open(); });

}  // namespace vellmoor
