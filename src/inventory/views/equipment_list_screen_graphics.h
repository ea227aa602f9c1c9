#pragma once

#include <unordered_map>

#include "inventory/character_cache.h"
#include "inventory/equipment_remote_config.h"
#include "inventory/inventory_sorting.h"
#include "inventory/views/item_frame.h"
#include "ui/kit/scroll_view.h"

namespace vellmoor {

class EquipmentsScrollDisplayerGraphics;

// The place of one item in a list of tiles. It stays in the layout for as long as the list lives, and holds a real
// tile only while it is near the visible part of the list. It is plain data rather than an item of the scene, since a
// long list has thousands: making, laying out and dropping them costs next to nothing.
class ItemFrameShell {
public:
    const vellmoor::InventoryEquipmentCache& InventoryEquipmentCache() const { return entry_; }
    bool IsShown() const { return isShown_; }
    InventoryItemFrameController* HeldItemFrame() const { return heldItemFrame_.get(); }
    bool IsHoldingItemFrame() const { return heldItemFrame_ != nullptr; }
    // Its top left corner in the list's content; its tile stands there.
    QPointF Position() const { return position_; }
    void SetPosition(QPointF position);

    void Setup(vellmoor::InventoryEquipmentCache entry,
               std::function<void(const vellmoor::InventoryEquipmentCache&)> onShellSelected);
    void SetEquipmentCache(vellmoor::InventoryEquipmentCache entry) { entry_ = std::move(entry); }
    // The tile goes into `content`, at the shell's place, named after the item.
    void HoldAndSetupItemFrame(Ref<InventoryItemFrameController> itemFrame, QQuickItem* content,
                               const ItemFrameVisibilityEnvironment& environment);
    Ref<InventoryItemFrameController> ReleaseItemFrame();
    // Applies the screen's display flags to the held tile, if any.
    void UpdateEnvironmentVisibility(const ItemFrameVisibilityEnvironment& environment);

    // Out of the layout; the list takes back its tile when it next looks at what is in sight.
    void Hide();
    void Show() { isShown_ = true; }

private:
    void UpdateBlockedVisibility(const ItemFrameVisibilityEnvironment& environment);
    void UpdateEmblemVisibility(const ItemFrameVisibilityEnvironment& environment);
    void UpdateMergeVisibility(const ItemFrameVisibilityEnvironment& environment);

    vellmoor::InventoryEquipmentCache entry_;
    Ref<InventoryItemFrameController> heldItemFrame_;
    std::function<void(const vellmoor::InventoryEquipmentCache&)> onShellSelected_;
    QPointF position_;
    bool isShown_ = true;
};

// A long list of items that stays light: every item has a shell in the layout, and a small pool of real tiles moves
// into the shells near the visible area as the list scrolls. In QML it is `EquipmentsScrollDisplayer`.
class EquipmentsScrollDisplayerGraphics : public View {
    Q_OBJECT

public:
    static constexpr double ShellsVisibilityCheckShellHeightRatio = 0.5;
    static constexpr double ShellHideOffsetShellHeightRatio = 1.0;
    static constexpr int ShellsVisibilityCheckYThresholdEmptyInventory = 100000;
    static constexpr int MaxWornEquipmentsQuantity = 3;

    VIEW_REF(QQuickItem, emptyVisualsGroup)
    VIEW_REF(QQmlComponent, inventoryItemFrameController)
    // The parent of the shells, which this view lays out in rows.
    VIEW_REF(QQuickItem, itemContentHolder)
    // Where idle tiles wait, out of sight.
    VIEW_REF(QQuickItem, itemFramePoolHolder)
    VIEW_REF(QQuickItem, scrollViewMask)
    VIEW_REF(ScrollView, scrollRect)
    // The side of a shell, the same as its tile's.
    VIEW_VALUE(qreal, shellSize, 104)
    VIEW_VALUE(int, poolSize, 30)
    VIEW_VALUE(int, columns, 4)
    VIEW_VALUE(qreal, spacing, 12)
    // Room for the badge that stands over a tile, clear of the stars of the row above.
    VIEW_VALUE(qreal, rowSpacing, 28)

    // The screen's reaction to a tapped tile.
    Event<InventoryEquipmentCache> onEquipmentSelected;

    void Display(const InventorySorting::List& entries, std::function<void(const InventoryEquipmentCache&)> onSelected,
                 Ref<ItemFrameVisibilityEnvironment> environment, Ref<CharacterCache> characterCache);
    // The item's data changed; the GUID is the same.
    void UpdateEquipmentContent(const InventoryEquipmentCache& entry);
    void UpdateWornEquipment(const InventoryEquipmentCache& entry);
    void DeleteEquipmentFromDisplay(const InventoryEquipmentCache& entry);
    void SetOrder(const InventorySorting::List& entries);
    void SetScrollToTop() { SetScrollPosition(1); }
    // 1 at the top and 0 at the bottom.
    double GetScrollPosition() const;
    void SetScrollPosition(double normalizedY);
    void CheckShellsVisibilityAndCycleItemFrames();
    void CheckShellsVisibilityAndCycleItemFramesNextFrame();

    bool IsInventoryEmpty() const;
    const std::vector<Ref<ItemFrameShell>>& Shells() const { return itemFrameShells_; }
    ItemFrameShell* ShellOf(int guid) const;
    int ItemFramePoolSize() const { return itemFramePool_ ? itemFramePool_->Size() : 0; }
    // The pool is made a few tiles a frame from the start; a screen waits for it before Display, which would
    // otherwise make the rest in one frame.
    bool IsPoolFilled() const { return ItemFramePoolSize() >= poolSize; }
    int ShellsVisibilityCheckYThreshold() const { return shellsVisibilityCheckYThreshold_; }
    int HideOffset() const { return hideOffset_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    ObjectPool<InventoryItemFrameController>& ItemFramePool();
    Routine FillPoolAheadOfDisplay();
    void CreateShellsAndFillDictionary(const InventorySorting::List& entries);
    void SetupTopmostVisibleShellsWithItemFrames();
    void SetupShellThresholdInitialData();
    // Places the shown shells in rows, in list order, and sizes the scrolled content to them.
    void RebuildLayout();
    void OnScrollValueChanged();
    bool IsShellVisible(const ItemFrameShell& shell, qreal visibleTop) const;
    qreal VisibleTop() const;
    bool ShowsEquipped() const;
    void OnEquipmentSelected(const InventoryEquipmentCache& entry) { onEquipmentSelected(entry); }
    Routine CycleAtEndOfFrame();

    std::unordered_map<int, Ref<ItemFrameShell>> equipGuidShells_;
    std::vector<Ref<ItemFrameShell>> itemFrameShells_;
    // Out of the list, kept until it goes, since a tap that deleted its item may still be running in one of them.
    std::vector<Ref<ItemFrameShell>> deletedShells_;
    std::optional<ObjectPool<InventoryItemFrameController>> itemFramePool_;
    Ref<ItemFrameVisibilityEnvironment> itemFrameVisibilityEnvironment_;
    Ref<CharacterCache> characterCache_;
    Lifetime environmentSubscription_;
    RoutineHandle pendingCycle_;
    RoutineHandle fillingPool_;
    int shellsVisibilityCheckYThreshold_ = ShellsVisibilityCheckYThresholdEmptyInventory;
    int hideOffset_ = ShellsVisibilityCheckYThresholdEmptyInventory;
    qreal lastShellsVisibilityContentY_ = 0;
};

// The base of the screens that list every item the player owns: the inventory and the merge screen.
class EquipmentListScreenGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(EquipmentsScrollDisplayerGraphics, equipmentsScrollDisplayer)

    // The first rule for the tier, or null when the merge rules have none.
    static const MergeRemoteConfigRuleEntry* MergeRuleOf(EquipmentTier tier);
    // Into `target`, in the order of `equipments`: every item whose group (same Id and tier) can be merged now.
    static void FilterMergeableEquipments(EquipmentList& target, const EquipmentList& equipments);
    static bool HasMergeableRequirements(const Equipment& target, const EquipmentList& equipments);
    // Whether the picks after the first hold all the items of its tier and kind, but not of its Id, that its rule
    // asks for.
    static bool HasSelectedAllNonIdenticalEquipmentForMerge(const EquipmentList& selection);

    // With no list the items are read afresh; with no hero cache the selected hero is read.
    Task<> SetOrLoadEquipmentCachesAndBuildEnvironment(std::optional<InventorySorting::List> entries,
                                                       Ref<CharacterCache> characterCache);
    void DisplayScroll();
    // (-1, an empty entry) when the list does not hold the item.
    std::pair<int, InventoryEquipmentCache> FindIndexAndEquipment(int guid) const;

    const InventorySorting::List& InventoryEquipmentCaches() const { return inventoryEquipmentCaches_; }
    const Ref<CharacterCache>& GetCharacterCache() const { return characterCache_; }
    ItemFrameVisibilityEnvironment& VisibilityEnvironment() const { return *itemFrameVisibilityEnvironment_; }

protected:
    // Pushes the screen with touch blocked, handing it the list and the hero cache to set itself up with; the screen
    // releases touch once it has. Completes when the screen has been pushed.
    static Task<> PushWithTouchBlocked(QString screenName,
                                       std::optional<InventorySorting::List> inventoryEquipmentCaches,
                                       Ref<CharacterCache> characterCache);

    virtual Ref<ItemFrameVisibilityEnvironment> BuildVisibilityEnvironment() = 0;
    virtual void EquipmentsListAction(const InventoryEquipmentCache& entry) = 0;

    std::optional<InventorySorting::List> receivedInventoryEquipmentCaches_;
    Ref<CharacterCache> receivedCharacterCache_;

    InventorySorting::List inventoryEquipmentCaches_;
    Ref<CharacterCache> characterCache_;
    Ref<ItemFrameVisibilityEnvironment> itemFrameVisibilityEnvironment_ =
        std::make_shared<ItemFrameVisibilityEnvironment>();

private:
    Task<> SetOrLoadEquipmentsCache(std::optional<InventorySorting::List> entries, EquippedEquipments worn);
};

}  // namespace vellmoor
