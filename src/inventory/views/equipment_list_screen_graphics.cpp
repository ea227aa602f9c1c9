/*
 * Shows a long list of items with a small set of reused tiles, and works out which items can be
 * merged. The screen base gathers the entries, the hero cache and the display flags, then hands
 * all three to the scrolling list. The list makes one light shell per entry, places the shown
 * shells in rows and lends pooled tiles to those near the visible area, moving them on as the
 * content scrolls. A tap travels from tile to shell to the list's event, and from there to the
 * screen's own action. Screen and list share one set of display flags, whose change event
 * refreshes the held tiles. The entries and flags have to be ready before the list is displayed.
 */
#include "inventory/views/equipment_list_screen_graphics.h"

#include <private/qquickflickable_p.h>
#include <unordered_set>

#include "content/remote_config/remote_config_getter.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"
#include "inventory/i_inventory_service.h"
#include "platform/scene/stage.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

// An empty result leaves the fallback to the caller: the plain switches read it as false, while
// the emblem and merge steps then change nothing.
template <class T>
std::optional<T> FlagOf(const ItemFrameVisibilityEnvironment& environment, VisibilityEnvironmentFlag flag) {
    return environment.TryGetFlagValue<T>(flag);
}

// The match rests on Equals, not on the pick and the shell's item being the same object.
bool IsSelected(const EquipmentList& selection, const Equipment& item) {
    return std::ranges::any_of(selection, [&](const Ref<Equipment>& pick) { return item.Equals(pick); });
}

}  // namespace

void ItemFrameShell::Setup(vellmoor::InventoryEquipmentCache entry,
                           std::function<void(const vellmoor::InventoryEquipmentCache&)> onShellSelected) {
    entry_ = std::move(entry);
    onShellSelected_ = std::move(onShellSelected);
}

// The position is kept even when no tile is held, so a tile that arrives later is put in the right
// place without a new layout.
void ItemFrameShell::SetPosition(QPointF position) {
    position_ = position;
    if (heldItemFrame_) heldItemFrame_->setPosition(position_);
}

// The shell should be empty when this is called: the assignment drops the reference to a tile
// still held without giving it back to the pool. UpdateEquipmentContent meets this by passing the
// result of ReleaseItemFrame, which empties the shell before this body runs.
void ItemFrameShell::HoldAndSetupItemFrame(Ref<InventoryItemFrameController> itemFrame, QQuickItem* content,
                                           const ItemFrameVisibilityEnvironment& environment) {
    heldItemFrame_ = std::move(itemFrame);
    heldItemFrame_->setParentItem(content);
    heldItemFrame_->setPosition(position_);
    heldItemFrame_->setObjectName(QStringLiteral("item%1").arg(entry_.Equipment->GUID));
    heldItemFrame_->Setup(entry_.Equipment);
    // The action holds a bare pointer to this shell, so it must be cleared before the tile serves
    // another one; ReleaseItemFrame does that.
    heldItemFrame_->SetItemAction([this](InventoryItemFrameController*) {
        // The callback is copied first, so the function being run stays alive even if
        // onShellSelected_ is replaced during the tap.
        if (const auto selected = onShellSelected_) selected(entry_);
    });
    heldItemFrame_->setScale(1);
    UpdateEnvironmentVisibility(environment);
}

// Leaves the shell empty and passes the tile to the caller, who has to return it to the pool or
// hold it again. Gives null when there was no tile, so a second call does no harm.
Ref<InventoryItemFrameController> ItemFrameShell::ReleaseItemFrame() {
    if (heldItemFrame_) {
        heldItemFrame_->ClearItemAction();
        heldItemFrame_->setObjectName({});
    }
    return std::exchange(heldItemFrame_, nullptr);
}

void ItemFrameShell::UpdateEnvironmentVisibility(const ItemFrameVisibilityEnvironment& environment) {
    if (!heldItemFrame_) return;
    // Pooled tiles come with the look of their last item, so the overlays are reset before the
    // three steps below add their own. The merge step runs last because it may take the taps away
    // again.
    heldItemFrame_->ResetOverlayVisibility();
    // Only the merge selection takes taps away; without it every held tile answers.
    heldItemFrame_->SetButtonInteraction(true);
    UpdateBlockedVisibility(environment);
    UpdateEmblemVisibility(environment);
    UpdateMergeVisibility(environment);
}

void ItemFrameShell::UpdateBlockedVisibility(const ItemFrameVisibilityEnvironment& environment) {
    if (!FlagOf<bool>(environment, VisibilityEnvironmentFlag::BlockBlockedEquipment).value_or(false)) return;
    // The unblocked state is set explicitly as well, since the same tile may have shown a blocked
    // item before.
    entry_.IsBlocked() ? heldItemFrame_->SetBlocked() : heldItemFrame_->SetUnblocked();
}

void ItemFrameShell::UpdateEmblemVisibility(const ItemFrameVisibilityEnvironment& environment) {
    // Three cases: shown, hidden, or no flag at all, which leaves the emblem as the reset left it.
    if (const auto shown = FlagOf<bool>(environment, VisibilityEnvironmentFlag::Emblem))
        heldItemFrame_->SetOverlayVisibility(ItemFrameOverlay::Emblem, *shown);
}

// The merge screen's picks, the first being the item that rises: what else may join them, and what is taken.
void ItemFrameShell::UpdateMergeVisibility(const ItemFrameVisibilityEnvironment& environment) {
    const auto selection = FlagOf<EquipmentList>(environment, VisibilityEnvironmentFlag::MergeCandidates);
    // A missing flag means that no merge is going on, which differs from an empty selection: that
    // one still locks and marks tiles below.
    if (!selection) return;
    InventoryItemFrameController& tile = *heldItemFrame_;
    const Equipment& item = *entry_.Equipment;
    const auto lock = [&](bool isLocked) {
        tile.SetOverlayVisibility(ItemFrameOverlay::Lock, isLocked);
        tile.SetButtonInteraction(!isLocked);
    };
    // An unknown item or one at the top tier cannot rise, so it is locked before the selection is
    // even looked at.
    if (!item.IsKnown() || item.Tier >= Get<IInventoryService>()->GetMaxTier()) return lock(true);
    // The alert stays on if the tile is locked further down, because lock touches just the Lock
    // overlay and the button.
    if (entry_.IsMergeable) tile.SetOverlayVisibility(ItemFrameOverlay::Alert, true);
    if (selection->empty()) return lock(false);

    const Equipment& main = *selection->front();
    const MergeRemoteConfigRuleEntry* rule = EquipmentListScreenGraphics::MergeRuleOf(main.Tier);
    // Decides how strict the match is. With NumberOfSameQuality at 2, a first pick A and two
    // similar picks of other Ids fill that quota, and from then on just items with A's Id and tier
    // stay open. At 0 the quota is full from the start, which the helper cannot report without a
    // non-identical pick, hence the second test. With no rule the wider match applies.
    const bool onlyIdentical = EquipmentListScreenGraphics::HasSelectedAllNonIdenticalEquipmentForMerge(*selection) ||
                               (rule && rule->NumberOfSameQuality < 1);
    const bool matches = onlyIdentical ? item.HasSameIdAndTier(main) : item.HasSameTierAndAttributeAndType(main);
    const bool isPicked = IsSelected(*selection, item);
    // Picks are exempt from the lock: a similar item chosen earlier stops matching once the quota
    // is full, yet must still show its check mark.
    if (!matches && !isPicked) return lock(true);
    if (isPicked) {
        tile.SetOverlayVisibility(ItemFrameOverlay::Check, true);
        tile.SetButtonInteraction(false);
        return;
    }
    lock(false);
}

void ItemFrameShell::Hide() {
    isShown_ = false;
    if (heldItemFrame_) heldItemFrame_->setVisible(false);
}

void EquipmentsScrollDisplayerGraphics::OnCreate() {
    // Scrolling drives the moving of tiles through this connection, which OnDestroy cuts again.
    connect(static_cast<QQuickFlickable*>(scrollRect->flickable), &QQuickFlickable::contentYChanged, this,
            &EquipmentsScrollDisplayerGraphics::OnScrollValueChanged);
    emptyVisualsGroup->setVisible(false);
}

// The pool is made on first use, because either the filling routine or Display may be the first to
// need it. It starts with no tiles, and new ones are created under the holder where idle tiles
// wait.
ObjectPool<InventoryItemFrameController>& EquipmentsScrollDisplayerGraphics::ItemFramePool() {
    if (!itemFramePool_) {
        itemFramePool_.emplace(0, [this] {
            return Instantiate<InventoryItemFrameController>(inventoryItemFrameController, itemFramePoolHolder);
        });
    }
    return *itemFramePool_;
}

// A tile takes about a millisecond to make: while the screen waits for the save, its pool is made a few a frame, so
// that showing the list does not make them all in one.
void EquipmentsScrollDisplayerGraphics::OnStart() {
    // A pool that exists by now was made by Display, which also filled it, so there is nothing
    // left to prepare.
    if (!itemFramePool_) fillingPool_ = Start(FillPoolAheadOfDisplay());
}

// From the frame after the screen's, which has its whole scene to make.
Routine EquipmentsScrollDisplayerGraphics::FillPoolAheadOfDisplay() {
    constexpr int kTilesAFrame = 4;
    // The size is read again after each frame and the step is capped at poolSize. With 30 tiles at
    // 4 a frame it goes 4, 8 and so on to 28, then 30, which takes eight frames.
    while (ItemFramePool().Size() < poolSize) {
        co_await NextFrame();
        ItemFramePool().FillTo(std::min(poolSize, ItemFramePool().Size() + kTilesAFrame));
    }
}

void EquipmentsScrollDisplayerGraphics::OnDestroy() {
    disconnect(scrollRect->flickable, nullptr, this, nullptr);
    // The callback captures this view, while the environment is shared with the screen and may
    // outlive it.
    environmentSubscription_.End();
    if (itemFramePool_) itemFramePool_->OnPoolExpanded.Clear();
}

// The order of steps matters. The environment is stored first because making the shells reads its
// flags, the shells exist before the layout places them, and the pool is filled before tiles are
// handed out.
void EquipmentsScrollDisplayerGraphics::Display(const InventorySorting::List& entries,
                                                std::function<void(const InventoryEquipmentCache&)> onSelected,
                                                Ref<ItemFrameVisibilityEnvironment> environment,
                                                Ref<CharacterCache> characterCache) {
    itemFrameVisibilityEnvironment_ = std::move(environment);
    itemFrameVisibilityEnvironment_->OnEnvironmentChange.Subscribe(environmentSubscription_, [this] {
        for (const Ref<ItemFrameShell>& shell : itemFrameShells_)
            shell->UpdateEnvironmentVisibility(*itemFrameVisibilityEnvironment_);
    });
    emptyVisualsGroup->setVisible(false);
    characterCache_ = std::move(characterCache);
    if (onSelected) onEquipmentSelected.Subscribe(this, std::move(onSelected));

    CreateShellsAndFillDictionary(entries);
    // The rest of the pool is made right here, so the routine that was filling it step by step has
    // no more work.
    fillingPool_.Stop();
    ItemFramePool().FillTo(poolSize);
    // Subscribed after the planned fill, so the message reports growth beyond poolSize and not the
    // first tiles.
    itemFramePool_->OnPoolExpanded.Subscribe(this, [this] {
        LogInfo(LoggerTags::Equipments,
                QStringLiteral("ItemFramePool Expanded! New Size: %1").arg(ItemFramePoolSize()));
    });
    RebuildLayout();
    SetupTopmostVisibleShellsWithItemFrames();
    emptyVisualsGroup->setVisible(IsInventoryEmpty());
    SetupShellThresholdInitialData();
}

void EquipmentsScrollDisplayerGraphics::CreateShellsAndFillDictionary(const InventorySorting::List& entries) {
    const auto& environment = *itemFrameVisibilityEnvironment_;
    const bool showEquipped = ShowsEquipped();
    const bool showFromOthers =
        FlagOf<bool>(environment, VisibilityEnvironmentFlag::ShowFromOtherCharacters).value_or(false);
    const Character hero = characterCache_ ? characterCache_->Character : Character::None;
    itemFrameShells_.reserve(entries.size());
    // Entries that are not to be seen get a shell too, merely hidden, so that UpdateWornEquipment
    // can bring an item back once it is taken off.
    for (const InventoryEquipmentCache& entry : entries) {
        const auto shell = std::make_shared<ItemFrameShell>();
        itemFrameShells_.push_back(shell);
        shell->Setup(entry, [this](const InventoryEquipmentCache& tapped) { OnEquipmentSelected(tapped); });
        // Two separate reasons to hide: the item is worn and worn items are not listed, or this
        // hero cannot equip it and items of other characters are not listed.
        if ((!showEquipped && entry.IsEquipped) || (!showFromOthers && !entry.Equipment->CanBeEquippedBy(hero)))
            shell->Hide();
        // If two entries share a GUID, the later shell takes the place in the map, though both
        // stay in the list.
        equipGuidShells_[entry.Equipment->GUID] = shell;
    }
}

// Goes by list order, not by scroll position, and stops at poolSize so that the first display does
// not grow the pool. Hidden shells are skipped without using up the count: with 30 tiles and 4
// columns, seven full rows and two tiles of the eighth are served.
void EquipmentsScrollDisplayerGraphics::SetupTopmostVisibleShellsWithItemFrames() {
    int given = 0;
    for (const Ref<ItemFrameShell>& shell : itemFrameShells_) {
        if (given == poolSize) break;
        if (!shell->IsShown()) continue;
        shell->HoldAndSetupItemFrame(itemFramePool_->Get(), itemContentHolder, *itemFrameVisibilityEnvironment_);
        ++given;
    }
}

void EquipmentsScrollDisplayerGraphics::SetupShellThresholdInitialData() {
    lastShellsVisibilityContentY_ = scrollRect->Offset();
    if (itemFrameShells_.empty()) {
        // With no shells there is nothing to move, so the distance is set so large that ordinary
        // scrolling does not start a check.
        shellsVisibilityCheckYThreshold_ = hideOffset_ = ShellsVisibilityCheckYThresholdEmptyInventory;
        return;
    }
    const qreal shellHeight = shellSize;
    // For a shell of 104 the check runs after more than 52 units of scrolling, and tiles are kept
    // up to 104 units outside the visible area. As the margin exceeds the step, a shell gets its
    // tile before it comes into sight.
    shellsVisibilityCheckYThreshold_ = static_cast<int>(shellHeight * ShellsVisibilityCheckShellHeightRatio);
    hideOffset_ = static_cast<int>(shellHeight * ShellHideOffsetShellHeightRatio);
}

void EquipmentsScrollDisplayerGraphics::RebuildLayout() {
    // Keeps the divisions below from dividing by zero when columns is 0 or less.
    const int perRow = std::max(columns, 1);
    const qreal cellWidth = shellSize;
    const qreal cellHeight = shellSize;
    const qreal rowWidth = perRow * cellWidth + (perRow - 1) * spacing;
    // Centres the rows and falls back to 0 when the content is narrower than a row. Four shells of
    // 104 with gaps of 12 take 452, so a width of 500 leaves 24 on the left.
    const qreal left = std::max(0.0, std::round((itemContentHolder->width() - rowWidth) / 2));
    int index = 0;
    for (const Ref<ItemFrameShell>& shell : itemFrameShells_) {
        // Hidden shells take no cell, so the ones after them close the gap. In the case above,
        // index 5 lands in column 1 of row 1, at x 24 + 116 = 140 and y 104 + 28 = 132.
        if (!shell->IsShown()) continue;
        shell->SetPosition(
            {left + (index % perRow) * (cellWidth + spacing), (index / perRow) * (cellHeight + rowSpacing)});
        ++index;
    }
    // Rounds up to whole rows: 9 shown shells in 4 columns give (9 + 3) / 4 = 3. The height is
    // then 3 * 132 - 28 = 368, as no gap follows the last row. Zero rows are handled apart, or the
    // height would be -28.
    const int rows = (index + perRow - 1) / perRow;
    itemContentHolder->setHeight(rows == 0 ? 0 : rows * (cellHeight + rowSpacing) - rowSpacing);
}

void EquipmentsScrollDisplayerGraphics::OnScrollValueChanged() {
    const qreal y = scrollRect->Offset();
    // Measured from the last check, not the last event, so slow scrolling adds up. With a distance
    // of 52 and a last check at 0, an offset of 52 does nothing, while 53 runs the check and
    // becomes the new base.
    if (y > lastShellsVisibilityContentY_ + shellsVisibilityCheckYThreshold_ ||
        y < lastShellsVisibilityContentY_ - shellsVisibilityCheckYThreshold_) {
        lastShellsVisibilityContentY_ = y;
        CheckShellsVisibilityAndCycleItemFrames();
    }
}

qreal EquipmentsScrollDisplayerGraphics::VisibleTop() const {
    // The top edge of the mask in the content's own coordinates, so it can be compared directly
    // with shell positions.
    return itemContentHolder->mapFromItem(scrollViewMask, QPointF(0, 0)).y();
}

// Within one shell height above or below the visible area. Hidden shells hold no tile.
bool EquipmentsScrollDisplayerGraphics::IsShellVisible(const ItemFrameShell& shell, qreal visibleTop) const {
    // With a visible top of 264, a mask 500 high and a margin of 104, rows from y 132 to 792 count
    // as visible: the row at 0 ends at 104, short of 160, and the row at 924 starts past 868.
    const qreal y = shell.Position().y();
    return shell.IsShown() && y + shellSize > visibleTop - hideOffset_ &&
           y < visibleTop + scrollViewMask->height() + hideOffset_;
}

void EquipmentsScrollDisplayerGraphics::CheckShellsVisibilityAndCycleItemFrames() {
    // May be reached before any pool exists; there are no tiles to move then.
    if (!itemFramePool_) return;
    const qreal visibleTop = VisibleTop();
    // Tiles are given back before any is taken, so that a scroll reuses them rather than growing the pool.
    for (const Ref<ItemFrameShell>& shell : itemFrameShells_) {
        if (shell->IsHoldingItemFrame() && !IsShellVisible(*shell, visibleTop)) {
            const Ref<InventoryItemFrameController> tile = shell->ReleaseItemFrame();
            tile->setParentItem(itemFramePoolHolder);
            itemFramePool_->Release(tile);
        }
    }
    for (const Ref<ItemFrameShell>& shell : itemFrameShells_) {
        if (!shell->IsHoldingItemFrame() && IsShellVisible(*shell, visibleTop))
            shell->HoldAndSetupItemFrame(itemFramePool_->Get(), itemContentHolder, *itemFrameVisibilityEnvironment_);
    }
}

void EquipmentsScrollDisplayerGraphics::CheckShellsVisibilityAndCycleItemFramesNextFrame() {
    // Stopping the earlier routine merges several deletions or reorderings in one frame into a
    // single pass over the shells.
    pendingCycle_.Stop();
    pendingCycle_ = Start(CycleAtEndOfFrame());
}

Routine EquipmentsScrollDisplayerGraphics::CycleAtEndOfFrame() {
    co_await EndOfFrame();
    CheckShellsVisibilityAndCycleItemFrames();
}

// The pointer is borrowed from the map. Null means that the GUID is not in the list, which the
// update methods take as nothing to do.
ItemFrameShell* EquipmentsScrollDisplayerGraphics::ShellOf(int guid) const {
    const auto found = equipGuidShells_.find(guid);
    return found == equipGuidShells_.end() ? nullptr : found->second.get();
}

void EquipmentsScrollDisplayerGraphics::UpdateEquipmentContent(const InventoryEquipmentCache& entry) {
    ItemFrameShell* shell = ShellOf(entry.Equipment->GUID);
    if (!shell) return;
    shell->SetEquipmentCache(entry);
    // The same tile is released and held again, so its content, action and overlays are rebuilt
    // from the new entry without a trip through the pool. A shell with no tile just keeps the
    // entry for later.
    if (shell->IsShown() && shell->IsHoldingItemFrame())
        shell->HoldAndSetupItemFrame(shell->ReleaseItemFrame(), itemContentHolder, *itemFrameVisibilityEnvironment_);
}

void EquipmentsScrollDisplayerGraphics::UpdateWornEquipment(const InventoryEquipmentCache& entry) {
    ItemFrameShell* shell = ShellOf(entry.Equipment->GUID);
    if (!shell) return;
    shell->SetEquipmentCache(entry);
    // Putting an item on or off changes the layout just when worn items are left out of the list.
    // The new layout has to come before the tile check, which judges shells by their positions.
    if (!ShowsEquipped()) entry.IsEquipped ? shell->Hide() : shell->Show();
    RebuildLayout();
    emptyVisualsGroup->setVisible(IsInventoryEmpty());
    // Also when nothing is left in the list, so that a shell that went out gives its tile back.
    CheckShellsVisibilityAndCycleItemFrames();
}

void EquipmentsScrollDisplayerGraphics::DeleteEquipmentFromDisplay(const InventoryEquipmentCache& entry) {
    const auto found = equipGuidShells_.find(entry.Equipment->GUID);
    if (found == equipGuidShells_.end()) return;
    // A reference of its own keeps the shell alive while it is erased from both containers.
    const Ref<ItemFrameShell> shell = found->second;
    // The tile goes back right away, because the later check walks itemFrameShells_ and would no
    // longer meet this shell.
    if (const Ref<InventoryItemFrameController> tile = shell->ReleaseItemFrame()) {
        tile->setParentItem(itemFramePoolHolder);
        itemFramePool_->Release(tile);
    }
    std::erase(itemFrameShells_, shell);
    equipGuidShells_.erase(found);
    shell->Hide();
    deletedShells_.push_back(shell);
    RebuildLayout();
    CheckShellsVisibilityAndCycleItemFramesNextFrame();
}

void EquipmentsScrollDisplayerGraphics::SetOrder(const InventorySorting::List& entries) {
    // Each shell once, in the order given, then those that the list left out, in their order: a pick or a merge
    // reorders thousands.
    std::vector<Ref<ItemFrameShell>> ordered;
    ordered.reserve(itemFrameShells_.size());
    std::unordered_set<const ItemFrameShell*> placed;
    placed.reserve(itemFrameShells_.size());
    for (const InventoryEquipmentCache& entry : entries) {
        const auto found = equipGuidShells_.find(entry.Equipment->GUID);
        // Unknown GUIDs and repeats are skipped. Shells A, B, C, D with the entries C, X, A, C end
        // up as C, A, B, D.
        if (found != equipGuidShells_.end() && placed.insert(found->second.get()).second)
            ordered.push_back(found->second);
    }
    for (const Ref<ItemFrameShell>& shell : itemFrameShells_) {
        if (!placed.contains(shell.get())) ordered.push_back(shell);
    }
    itemFrameShells_ = std::move(ordered);
    RebuildLayout();
    CheckShellsVisibilityAndCycleItemFramesNextFrame();
}

double EquipmentsScrollDisplayerGraphics::GetScrollPosition() const {
    const qreal range = scrollRect->MaxOffset();
    // Content that fits without scrolling counts as being at the top, which also avoids a division
    // by zero. With a range of 800, an offset of 200 gives 0.75, and SetScrollPosition turns 0.75
    // back into 200.
    return range <= 0 ? 1 : 1 - scrollRect->Offset() / range;
}

void EquipmentsScrollDisplayerGraphics::SetScrollPosition(double normalizedY) {
    scrollRect->SetOffset((1 - std::clamp(normalizedY, 0.0, 1.0)) * scrollRect->MaxOffset());
}

bool EquipmentsScrollDisplayerGraphics::ShowsEquipped() const {
    // Without an environment, as before Display, worn items count as not shown.
    return itemFrameVisibilityEnvironment_ &&
           FlagOf<bool>(*itemFrameVisibilityEnvironment_, VisibilityEnvironmentFlag::ShowEquipped).value_or(false);
}

bool EquipmentsScrollDisplayerGraphics::IsInventoryEmpty() const {
    // A shortcut that spares long lists the scan: beyond MaxWornEquipmentsQuantity shells at least
    // one item cannot be worn. It relies on no more than that many entries being marked as
    // equipped.
    if (itemFrameShells_.size() > MaxWornEquipmentsQuantity) return false;
    if (ShowsEquipped()) return itemFrameShells_.empty();
    // A list that holds nothing but worn items counts as empty here, as does one with no shells.
    return std::ranges::all_of(
        itemFrameShells_, [](const Ref<ItemFrameShell>& shell) { return shell->InventoryEquipmentCache().IsEquipped; });
}

// The result points into the config's own rules and is not owned by the caller. Each failed lookup
// logs an error, so loops over many items should look a tier up once.
const MergeRemoteConfigRuleEntry* EquipmentListScreenGraphics::MergeRuleOf(EquipmentTier tier) {
    const MergeRemoteConfig& config = RemoteConfigGetter::GetOrDefault<MergeRemoteConfig>();
    const auto rule = std::ranges::find(config.Rules, tier, &MergeRemoteConfigRuleEntry::Tier);
    if (rule != config.Rules.end()) return &*rule;
    LogError(LoggerTags::Equipments, "The merge rules have no rule for the tier " + EnumName(tier));
    return nullptr;
}

bool EquipmentListScreenGraphics::HasMergeableRequirements(const Equipment& target, const EquipmentList& equipments) {
    const MergeRemoteConfigRuleEntry* rule = MergeRuleOf(target.Tier);
    if (!rule) return false;
    int same = 0;
    int similar = 0;
    for (const Ref<Equipment>& item : equipments) {
        if (!item->IsKnown()) continue;
        if (item->HasSameIdAndTier(target)) ++same;
        if (item->HasSameTierAndAttributeAndType(target)) ++similar;
        // Identical items count towards both numbers, hence the sum. If the rule asks for 2 of the
        // same and 1 of the same quality, three identical items are enough, and so are two
        // identical ones with one similar. The target counts itself when it is in the list.
        if (same >= rule->NumberOfSameEquipment && similar >= rule->NumberOfSameEquipment + rule->NumberOfSameQuality)
            return true;
    }
    return false;
}

// The same answer as asking HasMergeableRequirements of every item, counted once per group so that a long list
// stays quick to open.
void EquipmentListScreenGraphics::FilterMergeableEquipments(EquipmentList& target, const EquipmentList& equipments) {
    // The target is emptied first, so it must not be the same list as equipments.
    target.clear();
    // Both keys read the item's Entry, so they are applied just to items that pass IsKnown.
    const auto sameKey = [](const Equipment& item) { return std::pair(item.Entry->Id, item.Tier); };
    const auto similarKey = [](const Equipment& item) {
        return std::tuple(item.Tier, item.Entry->AttributeType, item.Entry->Has(EquipmentFlags::Chaotic));
    };
    std::map<std::pair<EquipmentEnum, EquipmentTier>, int> same;
    std::map<std::tuple<EquipmentTier, AttributeType, bool>, int> similar;
    // An item that the catalogue lost never merges, nor counts towards the merge of another.
    auto knownItems = equipments | std::views::filter([](const Ref<Equipment>& item) { return item->IsKnown(); });
    // Counting needs a pass of its own, since no item can be judged until its whole group has been
    // counted.
    for (const Ref<Equipment>& item : knownItems) {
        ++same[sameKey(*item)];
        ++similar[similarKey(*item)];
    }
    const EquipmentTier maxTier = Get<IInventoryService>()->GetMaxTier();
    std::map<EquipmentTier, const MergeRemoteConfigRuleEntry*> rules;
    for (const Ref<Equipment>& item : knownItems) {
        // Items at the top tier have nothing to merge into; skipping them here also avoids asking
        // for a rule for that tier.
        if (item->Tier == maxTier) continue;
        // A missing rule is remembered as null too, so its error is logged once per tier in this
        // call and not once per item.
        const auto [known, isNew] = rules.try_emplace(item->Tier, nullptr);
        if (isNew) known->second = MergeRuleOf(item->Tier);
        const MergeRemoteConfigRuleEntry* rule = known->second;
        // With a rule of 2 the same and 1 of the same quality, the items A, A and a similar B put
        // both A's in the list: 2 the same, 3 similar. B stays out, having just 1 of its own Id.
        if (rule && same[sameKey(*item)] >= rule->NumberOfSameEquipment &&
            similar[similarKey(*item)] >= rule->NumberOfSameEquipment + rule->NumberOfSameQuality)
            target.push_back(item);
    }
}

bool EquipmentListScreenGraphics::HasSelectedAllNonIdenticalEquipmentForMerge(const EquipmentList& selection) {
    if (selection.empty()) return false;
    const Equipment& main = *selection.front();
    const MergeRemoteConfigRuleEntry* rule = MergeRuleOf(main.Tier);
    if (!rule) return false;
    int count = 0;
    for (const Ref<Equipment>& pick : selection | std::views::drop(1)) {
        // Identical picks fill the other part of the rule, and picks of another kind fill none.
        // With NumberOfSameQuality at 1, the picks A, A, B give true on reaching B.
        if (pick->HasSameIdAndTier(main) || !pick->HasSameTierAndAttributeAndType(main)) continue;
        if (++count >= rule->NumberOfSameQuality) return true;
    }
    return false;
}

Task<> EquipmentListScreenGraphics::PushWithTouchBlocked(QString screenName,
                                                         std::optional<InventorySorting::List> inventoryEquipmentCaches,
                                                         Ref<CharacterCache> characterCache) {
    Get<ITouchBlockerService>()->BlockTouch();
    try {
        // The list and hero cache are captured by value, so the setup callback has its own copies
        // whenever the push gets to run it.
        co_await Get<IScreenFlowController>()->PushScreen(std::move(screenName), [=](QQuickItem& root) {
            auto& screen = dynamic_cast<EquipmentListScreenGraphics&>(root);
            screen.receivedInventoryEquipmentCaches_ = inventoryEquipmentCaches;
            screen.receivedCharacterCache_ = characterCache;
        });
    } catch (...) {
        // A push that fails leaves no screen to release touch, so it is released here before the
        // error goes on to the caller. After a successful push touch is still blocked.
        Get<ITouchBlockerService>()->UnblockTouch();
        throw;
    }
}

Task<> EquipmentListScreenGraphics::SetOrLoadEquipmentCachesAndBuildEnvironment(
    std::optional<InventorySorting::List> entries, Ref<CharacterCache> characterCache) {
    itemFrameVisibilityEnvironment_ = BuildVisibilityEnvironment();
    characterCache_ = characterCache;
    // The hero cache has to be complete before the next steps: its Character selects the worn
    // items, and its BlockCheckData decides which loaded items are blocked.
    if (!characterCache_) {
        characterCache_ = std::make_shared<CharacterCache>();
        co_await characterCache_->Setup();
    }
    const EquippedEquipments worn =
        co_await Get<IInventoryService>()->GetEquippedEquipments(characterCache_->Character);
    co_await SetOrLoadEquipmentsCache(std::move(entries), worn);
}

Task<> EquipmentListScreenGraphics::SetOrLoadEquipmentsCache(std::optional<InventorySorting::List> entries,
                                                             EquippedEquipments worn) {
    if (entries) {
        // A list that was handed over is taken as it is; its worn, blocked and mergeable marks are
        // not worked out again.
        std::ranges::move(*entries, std::back_inserter(inventoryEquipmentCaches_));
        co_return;
    }
    // Those that the catalogue lost come too, so that the player still sees them; a tap says why nothing can be done
    // with one.
    const EquipmentList items = co_await Get<IInventoryService>()->LoadAndGetEveryEquipment();
    EquipmentList mergeable;
    // Mergeability depends on the whole list, so it is worked out once up front and then looked up
    // by GUID for each item.
    FilterMergeableEquipments(mergeable, items);
    std::set<int> mergeableGuids;
    for (const Ref<Equipment>& item : mergeable) mergeableGuids.insert(item->GUID);
    inventoryEquipmentCaches_.reserve(inventoryEquipmentCaches_.size() + items.size());
    for (const Ref<Equipment>& item : items) {
        inventoryEquipmentCaches_.push_back({
            .Equipment = item,
            .BlockState = EquipmentBlockChecker::IsBlocked(*item, characterCache_->BlockCheckData)
                              ? EquipmentBlockState::BlockedByCharacter
                              : EquipmentBlockState::Available,
            .IsEquipped = worn.IsEquipped(*item),
            .IsMergeable = mergeableGuids.contains(item->GUID),
        });
    }
}

// Call after SetOrLoadEquipmentCachesAndBuildEnvironment has completed, which fills the three
// members passed here. The environment is handed over as a shared reference, so flags changed
// later by the screen still reach the tiles.
void EquipmentListScreenGraphics::DisplayScroll() {
    equipmentsScrollDisplayer->Display(
        inventoryEquipmentCaches_, [this](const InventoryEquipmentCache& entry) { EquipmentsListAction(entry); },
        itemFrameVisibilityEnvironment_, characterCache_);
}

// The entry is a copy, so changing it does not alter the list, and the index holds just until the
// list is reordered or shortened. Check for -1 before using the entry, since it then carries no
// item.
std::pair<int, InventoryEquipmentCache> EquipmentListScreenGraphics::FindIndexAndEquipment(int guid) const {
    const auto found = std::ranges::find_if(
        inventoryEquipmentCaches_, [&](const InventoryEquipmentCache& entry) { return entry.Equipment->GUID == guid; });
    if (found != inventoryEquipmentCaches_.end())
        return {static_cast<int>(found - inventoryEquipmentCaches_.begin()), *found};
    LogError(
        LoggerTags::Equipments,
        QStringLiteral("Equip with guid %1 was not found on Cache. Did you delete a previously equipped equipment?")
            .arg(guid));
    return {-1, {}};
}

REGISTER_QML_TYPES(EquipmentsScrollDisplayerGraphics);

}  // namespace vellmoor
