#pragma once

#include "heroes/selection/hero_content_displayers.h"
#include "inventory/character_cache.h"
#include "inventory/i_inventory_service.h"
#include "inventory/inventory_sorting.h"
#include "inventory/views/equipment_list_screen_graphics.h"

namespace vellmoor {

// The button that steps through the orders of the item list. In QML it is `InventorySortingCycleButton`.
class InventorySortingCycleButton : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, cycleButton)
    VIEW_REF(Label, sortingLabelText)

    static QString GetSortingLocaleKey(EquipmentSorting sorting);

    void Setup(std::function<void(EquipmentSorting)> onSortingChanged, EquipmentSorting startingSort);
    void CycleSelectedSorting();
    void SetLabelText(EquipmentSorting sorting);
    EquipmentSorting CurrentSorting() const { return allSorting_.at(currentSortingIndex_); }

private:
    void OnDestroy() override { onSortingChanged_ = {}; }

    std::function<void(EquipmentSorting)> onSortingChanged_;
    std::vector<EquipmentSorting> allSorting_;
    int currentSortingIndex_ = 0;
};

// The screen of the heroes' equipment: the selected hero, its three worn slots and every item the player owns.
// Its scene is "InventoryScene".
class InventoryGraphics : public EquipmentListScreenGraphics {
    Q_OBJECT

public:
    // Without a list the items are read afresh; without a hero cache the selected hero is read. Completes when the
    // screen has been pushed.
    static Task<> Open(std::optional<InventorySorting::List> inventoryEquipmentCaches = std::nullopt,
                       Ref<CharacterCache> characterCache = nullptr);

    VIEW_REF(QQuickItem, inventoryLoadingOverlay)
    VIEW_REF(InventoryItemFrameController, attackSlot)
    VIEW_REF(InventoryItemFrameController, defenseSlot)
    VIEW_REF(InventoryItemFrameController, healthSlot)
    VIEW_REF(HeroBodyVisualDisplayer, heroBodyVisualDisplayer)
    VIEW_REF(HeroStatsDisplayer, heroStatsDisplayer)
    VIEW_REF(HeroEmblemsDisplayer, heroEmblemDisplayer)
    VIEW_REF(Button, helpButton)
    VIEW_REF(Button, mergeButton)
    // The name of the EquipmentSorting that the list starts with.
    VIEW_VALUE(QString, startingSort, "Recommended")
    VIEW_REF(InventorySortingCycleButton, sortingCycleButton)
    VIEW_REF(Toggle, toggleEmblem)
    VIEW_REF(QQuickItem, mergeIcon)

    bool IsSetUp() const { return isSetUp_; }

protected:
    Ref<ItemFrameVisibilityEnvironment> BuildVisibilityEnvironment() override;
    void EquipmentsListAction(const InventoryEquipmentCache& entry) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    std::vector<InventoryItemFrameController*> WornSlots() const { return {attackSlot, defenseSlot, healthSlot}; }
    EquipmentSorting StartingSort() const;

    Routine BlockAndSetup();
    Task<> Setup();
    void TryActivateMergeIcon();
    Task<> TryOpenTutorialOnOpen();
    Task<> UpdateHeroStatsInformation();
    Task<> SetupEquippedItemsAndGetEquipped();
    void SetWornSlotsTappable(bool isTappable);
    void EquippedEquipmentAction(InventoryItemFrameController* slot);
    void OnWearEquipment(WearEquipmentChange change);
    void OnSingleEquipChanged(Ref<Equipment> equipment);
    Routine RefreshAfterWearing(WearEquipmentChange change);
    Routine RefreshAfterChange(Ref<Equipment> equipment);
    void SetWorn(int guid, bool isEquipped);
    void OnSortingChanged(EquipmentSorting sorting);
    void OnVisibilityToggleEmblems(bool isOn);
    void OnVisibilityEnvironmentChange();
    void OpenMerge();
    void OpenTutorial();
    void OnBackButtonAction();

    Lifetime setupBackKeyLock_{"InventorySetupBackKeyLock"};
    bool isSetUp_ = false;
};

}  // namespace vellmoor
