#pragma once

#include "inventory/character_cache.h"
#include "inventory/inventory_sorting.h"
#include "inventory/views/item_frame.h"
#include "platform/text/label.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The screen that turns three items into one of the next tier, or merges everything that can be at once.
class MergeGraphics {
public:
    // Without a list the items are read afresh; without a hero cache the selected hero is read. Completes when the
    // screen has been pushed.
    static Task<> Open(std::optional<InventorySorting::List> inventoryEquipmentCaches = std::nullopt,
                       Ref<CharacterCache> characterCache = nullptr);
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
