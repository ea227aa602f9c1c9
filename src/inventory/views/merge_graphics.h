#pragma once

#include "inventory/character_cache.h"
#include "inventory/i_inventory_service.h"
#include "inventory/inventory_sorting.h"
#include "inventory/views/equipment_list_screen_graphics.h"
#include "inventory/views/item_frame.h"
#include "inventory/views/merge_selection_logic.h"
#include "inventory/views/merge_slot_area_graphics.h"
#include "platform/text/label.h"
#include "ui/popups/popup_graphics.h"
#include "ui/screen_flow/i_setup_awaitable.h"

Q_MOC_INCLUDE("platform/animation/figure.h")
Q_MOC_INCLUDE("ui/screen_flow/screen_transitions.h")

namespace vellmoor {

class Figure;
class ScreenTransitionAnimator;

// The balloon over the merge that shows what the main item becomes.
class MergePopupInfoGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, infoObject)
    VIEW_REF(Animator, balloonAnimator)
    VIEW_REF(InventoryItemFrameController, equipmentSlot)
    VIEW_REF(Picture, statIcon)
    VIEW_REF(Picture, emblemIcon)
    VIEW_REF(Label, afterValueLabel)
    VIEW_REF(Label, afterMaxLvl)

    // Shows the item one tier up; the item itself is left as it is.
    void Show(const Equipment& mergingEquipment);
    void Close(bool animate);
    bool IsShown() const { return infoObject->isVisible(); }

private:
    Routine CloseAnimated();

    RoutineHandle closing_;
};

// The screen that turns three items into one of the next tier, or merges everything that can be at once. Its scene
// is "MergeScene".
class MergeGraphics : public EquipmentListScreenGraphics, public ISetupAwaitable {
    Q_OBJECT

public:
    static constexpr auto kMergeSelectedLocaleKey = "merge_screen_button";
    static constexpr auto kMergeAllLocaleKey = "merge_all_screen_button";

    // Without a list the items are read afresh; without a hero cache the selected hero is read. Completes when the
    // screen has been pushed.
    static Task<> Open(std::optional<InventorySorting::List> inventoryEquipmentCaches = std::nullopt,
                       Ref<CharacterCache> characterCache = nullptr);

    VIEW_REF(QQuickItem, inventoryLoadingOverlay)
    // The name of the EquipmentSorting that orders the list.
    VIEW_VALUE(QString, sort, "Level")
    VIEW_REF(QQuickItem, listLock)
    VIEW_REF(MergeSlotAreaGraphics, slotAreaGraphics)
    VIEW_REF(Button, mergeButton)
    VIEW_REF(Button, cancelButton)
    VIEW_REF(ScreenTransitionAnimator, screenTransitionAnimator)
    VIEW_REF(MergePopupInfoGraphics, mergeInfoGraphics)
    VIEW_REF(Animator, talkingBalloon)
    VIEW_REF(Figure, dwarfAnimator)

    bool IsSetup() const override { return isSetUp_; }
    // From the merge button until the list shows the merge, and from merge-all to the screen's return.
    bool IsMerging() const { return isMerging_; }
    const MergeSelectionLogic& Selection() const { return mergeSelectionLogic_; }
    bool IsMergeAllEnabled() const { return isMergeAllEnabled_; }

protected:
    Ref<ItemFrameVisibilityEnvironment> BuildVisibilityEnvironment() override;
    void EquipmentsListAction(const InventoryEquipmentCache& entry) override { SelectEquipment(entry.Equipment); }

private:
    void OnCreate() override;
    void OnStart() override { Start(BlockAndSetup()); }
    void OnDestroy() override;

    Routine BlockAndSetup();
    EquipmentSorting Sorting() const;
    void SortMergeablePrioritizingNonMaxTier();
    void SortToSelectedAndSendToTop();
    void UpdateHasMergeableEquip();
    void UpdateMergeButtonInteractionAndLabel();
    bool IsOnMergeableState() const;
    void SelectEquipment(const Ref<Equipment>& equipment);
    void UnselectEquipment(const Ref<Equipment>& equipment);
    void ShowPicksInSlots();
    void SetMergeCandidates();
    void ToggleSelectionDependantVisuals();
    void MergeAllOrSelected();
    Routine ExecuteMerge();
    void OnMerge(MergeEquipmentChange change);
    Routine ShowMergeInList(MergeEquipmentChange change);
    void UpdateCachedEquipmentsMergeability();
    Routine MergeAll();
    void GoToInventory();

    MergeSelectionLogic mergeSelectionLogic_;
    RoutineHandle showingMerge_;
    Lifetime setupBackKeyLock_{"MergeSetupBackKeyLock"};
    double lastEmptySelectionScrollPosition_ = 1;
    bool isMergeAllEnabled_ = false;
    bool isSetUp_ = false;
    bool isMerging_ = false;
    bool isLeaving_ = false;
    bool isTalkingBalloonIn_ = false;
};

// What a set adds at an item's tier, as the merge shows it: a share more power, or an emblem.
class MergeBonusLabels {
public:
    Picture* statIcon = nullptr;
    Label* statLabel = nullptr;
    Picture* emblemIcon = nullptr;
    Label* emblemLabel = nullptr;

    // False, with nothing changed, when the set adds nothing at that tier.
    bool Show(const Equipment& item) const;
    // "+15% (240)": the share in percent and the item's power.
    static QString StatText(float multiplier, int power);
};

// Runs one merge of the picks and shows what the main item became.
class MergeResultPopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    static constexpr auto kResultInAnimation = "equipment_merge_in";
    static constexpr auto kResultOutAnimation = "equipment_merge_out";
    static constexpr auto kNewMaxLevelKey = "merge_screen_preview_max_level";

    // The main item, the very object the merge screen holds, and the other picks. Completes when the popup has
    // been pushed. The merge runs once, as the popup opens.
    static Task<> Open(Ref<Equipment> mergingEquipment, EquipmentList consumedEquipments);

    VIEW_REF(InventoryItemFrameController, equipmentSlot)
    VIEW_REF(QQuickItem, tierLabelBackground)
    VIEW_REF(Label, tierNameLabel)
    VIEW_REF(Label, statLabel)
    VIEW_REF(Label, emblemLabel)
    VIEW_REF(Label, afterMaxLvl)
    VIEW_REF(Picture, statIcon)
    VIEW_REF(Picture, emblemIcon)
    VIEW_REF(Animator, resultAnimator)
    VIEW_REF(QQuickItem, tapToContinueLabel)

    // Completes when the merge has been written, or has failed.
    const Task<>& Merged() const { return merge_; }

private:
    void AwakeFirstSetup() override;
    void CloseablePopupAfterOpeningSetup() override;
    Routine BeforeCloseRoutine() override;
    void OnDestroy() override;

    Task<> EarnMerge(Ref<Equipment> main, EquipmentList consumed);
    void SetupTier(EquipmentTier tier);
    void SetupLabels();
    Routine SetupCloseTouch();

    Ref<Equipment> mergedEquipment_;
    EquipmentList consumedEquipments_;
    Task<> merge_;
};

// Plays while everything that can be merged is merged.
class MergeResultAllPopupGraphics : public PopupGraphics {
    Q_OBJECT

public:
    // Completes when the popup has closed.
    static Task<> OpenAndWaitClosure();

    VIEW_REF(Button, closeButton)
    VIEW_REF(Animator, animator)
    VIEW_VALUE(QString, startingStateName, "mergeall")
    VIEW_REF(QQuickItem, tapToContinueLabel)

private:
    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override;
    void Cleanup() override { backKey_.End(); }
    Routine AnimateAndSetupButtons();

    Lifetime backKey_;
};

}  // namespace vellmoor
