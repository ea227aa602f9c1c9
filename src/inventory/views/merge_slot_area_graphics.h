#pragma once

#include "inventory/equipment_remote_config.h"
#include "inventory/views/item_frame.h"
#include "platform/text/label.h"

Q_MOC_INCLUDE("platform/animation/animator.h")

namespace vellmoor {

class Animator;

NAMED_ENUM(MergeSlotState, Empty, Filled, SameEquipment, Quality);

// One place of the merge: a picked item, the marked copy of the main item that an identical pick would fill, or the
// attribute's mark on the tier's colour that an item of the same quality would fill.
class MergeSlotGraphics : public View {
    Q_OBJECT
    // The tier's colour behind a quality place.
    Q_PROPERTY(QColor qualityColor MEMBER qualityColor_ NOTIFY qualityColorChanged)

public:
    VIEW_REF(InventoryItemFrameController, itemFrame)
    VIEW_REF(Picture, equipTypeIcon)
    VIEW_REF(QQuickItem, equipTypeBackground)
    VIEW_REF(QQuickItem, itemOverlay)
    VIEW_REF(QQuickItem, chaoticFrame)
    VIEW_REF(Animator, itemFrameAnimator)

    MergeSlotState SlotState = MergeSlotState::Empty;

    void ClearSlot();
    void FillSlot(const Ref<Equipment>& item);
    void SetupSameEquipSlot(const Ref<Equipment>& mainItem);
    void SetupQualitySlot(const Ref<Equipment>& mainItem);
    void SetupGenericChaoticEquipSlot(const Ref<Equipment>& mainItem);
    void SetItemFrameAction(std::function<void(InventoryItemFrameController*)> action) {
        itemFrame->SetItemAction(std::move(action));
    }
    // Null unless a picked item fills it.
    Ref<Equipment> GetSlotEquipment() const;

Q_SIGNALS:
    void qualityColorChanged();

private:
    QColor qualityColor_;
};

// The places at the top of the merge screen, with the text of what the merge asks for.
class MergeSlotAreaGraphics : public View {
    Q_OBJECT

public:
    static constexpr auto kMergeItemFrameOut = "Equipment_MergeResult_out";

    // A filled place was tapped; it carries the item that fills it.
    Event<Ref<Equipment>> OnUnselectEquip;

    VIEW_REF(Label, mergeRequirementsLabel)
    VIEW_REF(MergeSlotGraphics, mainSlotGraphics)
    VIEW_LIST(MergeSlotGraphics, slotGraphics)
    VIEW_VALUE(float, consumeEquipAnimationOffsetWait, 0.12F)

    static bool IsEquipmentChaotic(const Equipment& item) { return item.Entry->Set->Type == EquipmentSet::Chaotic; }

    // Writes the text and marks the places that the rule asks for; filled places keep their item either way.
    void SetupRequirements(const Ref<Equipment>& mainItem, const MergeRemoteConfigRuleEntry& rule,
                           bool ignoreFilledSlots);
    void SelectEquipment(const Ref<Equipment>& mainItem, const Ref<Equipment>& selectedItem);
    void UnselectEquipment(const Equipment& unselectedItem, const Ref<Equipment>& mainItem,
                           const MergeRemoteConfigRuleEntry& rule);
    // The places leave one after another, the main one last; it does not wait for the last to finish.
    Routine PlayMergeSlotsOutAnimation();
    int GetSlotsPlusMainSlotCount() const { return static_cast<int>(slotGraphics.size()) + 1; }
    void ClearRequirements();
    void ClearMainSlot() { mainSlotGraphics->ClearSlot(); }
    void ClearSlots();

    static QString RequirementsText(const Equipment& mainItem, const MergeRemoteConfigRuleEntry& rule);

private:
    void OnCreate() override;
    void UnselectAction(InventoryItemFrameController* frame);
};

}  // namespace vellmoor
