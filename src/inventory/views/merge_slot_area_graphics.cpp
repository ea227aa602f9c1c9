/*
 * Shows the picks of a merge and marks the places still open, with SlotState telling what each
 * place currently holds. SetupRequirements turns a rule into marks, SelectEquipment looks for a
 * place with the fitting mark and fills it, and UnselectEquipment empties the place and marks it
 * again. Marks therefore have to be set before items are placed, or an item simply lands in the
 * first place that is not filled. Taps on filled places leave through OnUnselectEquip.
 */
#include "inventory/views/merge_slot_area_graphics.h"

#include "content/localization/i_localization.h"
#include "core/tools/text_tools.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "platform/animation/animator.h"

namespace vellmoor {
namespace {

Ref<const EquipmentLibrary> Library() {
    return Get<IInventoryService>()->GetEquipmentLibrary();
}

}  // namespace

// The common starting point of the other states: they call this first and then switch on just the
// parts they need, so no mark of an earlier state stays visible.
void MergeSlotGraphics::ClearSlot() {
    // A merge leaves the frame shrunk to nothing at the end of its out animation.
    itemFrameAnimator->Stop();
    // Reset after the stop, since an animation still playing could write over these values.
    itemFrame->setScale(1);
    itemFrame->setOpacity(1);
    itemFrame->Setup(nullptr);
    itemFrame->SetButtonInteraction(false);
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (QQuickItem* part : {static_cast<QQuickItem*>(itemFrame), static_cast<QQuickItem*>(equipTypeIcon),
                             equipTypeBackground, itemOverlay, chaoticFrame}) {
        part->setVisible(false);
    }
    SlotState = MergeSlotState::Empty;
}

void MergeSlotGraphics::FillSlot(const Ref<Equipment>& item) {
    ClearSlot();
    itemFrame->Setup(item);
    itemFrame->setVisible(true);
    // Filled is the one state that enables the button; marked places keep it disabled from
    // ClearSlot.
    itemFrame->SetButtonInteraction(true);
    SlotState = MergeSlotState::Filled;
}

void MergeSlotGraphics::SetupSameEquipSlot(const Ref<Equipment>& mainItem) {
    // A picked item outranks a mark, which lets SetupRequirements run over a partly filled area
    // without losing picks.
    if (SlotState == MergeSlotState::Filled) return;
    ClearSlot();
    itemFrame->Setup(mainItem);
    itemFrame->setVisible(true);
    itemOverlay->setVisible(true);
    SlotState = MergeSlotState::SameEquipment;
}

void MergeSlotGraphics::SetupQualitySlot(const Ref<Equipment>& mainItem) {
    if (SlotState == MergeSlotState::Filled) return;
    ClearSlot();
    const auto library = Library();
    if (const auto* attribute = library->GetEquipmentAttributeEntry(mainItem->Entry->AttributeType))
        equipTypeIcon->SetSource(attribute->GetMergeIcon());
    // Set through the property system so that qualityColorChanged is emitted; assigning
    // qualityColor_ directly would not notify bindings.
    if (const auto* rarity = library->GetEquipmentRarityEntry(mainItem->Tier))
        setProperty("qualityColor", rarity->RarityColor);
    equipTypeIcon->setVisible(true);
    equipTypeBackground->setVisible(true);
    SlotState = MergeSlotState::Quality;
}

void MergeSlotGraphics::SetupGenericChaoticEquipSlot(const Ref<Equipment>& mainItem) {
    SetupQualitySlot(mainItem);
    chaoticFrame->setVisible(true);
}

Ref<Equipment> MergeSlotGraphics::GetSlotEquipment() const {
    // A SameEquipment place shows the main item in the same frame, so without the state check a
    // mark would pass for a pick.
    return SlotState == MergeSlotState::Filled ? itemFrame->Equipment : nullptr;
}

void MergeSlotAreaGraphics::OnCreate() {
    const auto unselect = [this](InventoryItemFrameController* frame) { UnselectAction(frame); };
    mainSlotGraphics->SetItemFrameAction(unselect);
    for (MergeSlotGraphics* slot : slotGraphics) slot->SetItemFrameAction(unselect);
    ClearRequirements();
}

void MergeSlotAreaGraphics::UnselectAction(InventoryItemFrameController* frame) {
    // Passes the tap on through the event and changes no slot itself.
    if (frame && frame->Equipment) OnUnselectEquip(frame->Equipment);
}

QString MergeSlotAreaGraphics::RequirementsText(const Equipment& mainItem, const MergeRemoteConfigRuleEntry& rule) {
    const auto library = Library();
    const EquipmentRarity* rarity = library->GetEquipmentRarityEntry(mainItem.Tier);
    const EquipmentAttributeEntry* attribute = library->GetEquipmentAttributeEntry(mainItem.Entry->AttributeType);
    // With no rarity entry the name stays empty, and the colour below falls back to white.
    const QString rarityName = rarity ? Localize(rarity->RarityName) : QString();
    QString text =
        Localize("merge_screen_requirements_message") +
        Localize("merge_screen_requirements_identical", rule.NumberOfSameEquipment, rarityName, mainItem.Entry->Name());
    if (rule.NumberOfSameQuality > 0) {
        // Chaotic items get their own wording here in place of the coloured rarity name.
        const QString quality = IsEquipmentChaotic(mainItem)
                                    ? Localize("merge_screen_requirements_same_quality_chaotic")
                                    : WrapColor(rarityName, rarity ? rarity->RarityColor : QColor(Qt::white));
        text += Localize("merge_screen_requirements_same_quality", rule.NumberOfSameQuality, quality,
                         attribute ? attribute->Name() : QString());
    }
    return text;
}

void MergeSlotAreaGraphics::SetupRequirements(const Ref<Equipment>& mainItem, const MergeRemoteConfigRuleEntry& rule,
                                              bool ignoreFilledSlots) {
    mergeRequirementsLabel->SetText(RequirementsText(*mainItem, rule));
    // Clearing first drops the picks in these places, so that they are marked afresh; the main
    // slot is left alone. With ignoreFilledSlots true, filled places are skipped by the setup
    // calls below.
    if (!ignoreFilledSlots) ClearSlots();

    // The main item has its own slot, so one is taken off. A rule of 2 identical and 1 of the same
    // quality marks index 0 as identical and index 1 as quality. The floor of 0 keeps the second
    // loop from starting at a negative index.
    const int identicalPlaces = std::max(0, rule.NumberOfSameEquipment - 1);
    const int places = static_cast<int>(slotGraphics.size());
    for (int index = 0; index < std::min(identicalPlaces, places); ++index)
        slotGraphics[index]->SetupSameEquipSlot(mainItem);
    // Quality places follow directly after the identical ones; whatever the rule asks for beyond
    // the number of slots gets no mark.
    for (int index = identicalPlaces; index < std::min(identicalPlaces + rule.NumberOfSameQuality, places); ++index) {
        if (IsEquipmentChaotic(*mainItem)) {
            slotGraphics[index]->SetupGenericChaoticEquipSlot(mainItem);
        } else {
            slotGraphics[index]->SetupQualitySlot(mainItem);
        }
    }
}

void MergeSlotAreaGraphics::SelectEquipment(const Ref<Equipment>& mainItem, const Ref<Equipment>& selectedItem) {
    if (selectedItem->GUID == mainItem->GUID) return mainSlotGraphics->FillSlot(mainItem);

    // Uses the same identity test as MergeSelectionLogic::Select, but the logic may have counted
    // an identical item as a quality pick. With 2 identical and 1 quality, a third identical item
    // finds no SameEquipment mark left and falls back to the open quality place.
    const MergeSlotState wanted =
        selectedItem->HasSameIdAndTier(*mainItem) ? MergeSlotState::SameEquipment : MergeSlotState::Quality;
    auto place = std::ranges::find(slotGraphics, wanted, &MergeSlotGraphics::SlotState);
    if (place == slotGraphics.end())
        place =
            std::ranges::find_if(slotGraphics, [](auto* slot) { return slot->SlotState != MergeSlotState::Filled; });
    // When every place is filled, the item is not shown.
    if (place != slotGraphics.end()) (*place)->FillSlot(selectedItem);
}

void MergeSlotAreaGraphics::UnselectEquipment(const Equipment& unselectedItem, const Ref<Equipment>& mainItem,
                                              const MergeRemoteConfigRuleEntry& rule) {
    // Empties just the main slot; the other places and the text stay as they are.
    if (const Ref<Equipment> main = mainSlotGraphics->GetSlotEquipment(); unselectedItem.Equals(main)) {
        return mainSlotGraphics->ClearSlot();
    }
    const auto place = std::ranges::find_if(
        slotGraphics, [&](MergeSlotGraphics* slot) { return unselectedItem.Equals(slot->GetSlotEquipment()); });
    if (place == slotGraphics.end()) return;
    (*place)->ClearSlot();
    // The emptied place has lost its mark, and this puts it back. Passing true matters, as false
    // would clear the remaining picks as well.
    SetupRequirements(mainItem, rule, true);
}

Routine MergeSlotAreaGraphics::PlayMergeSlotsOutAnimation() {
    // The main slot goes in first because the loop below runs backwards, which makes it leave
    // last.
    std::vector<Animator*> animators{mainSlotGraphics->itemFrameAnimator};
    for (MergeSlotGraphics* slot : slotGraphics) animators.push_back(slot->itemFrameAnimator);
    for (auto animator = animators.rbegin(); animator != animators.rend(); ++animator) {
        // The wait comes before each start, the first included: with 0.12 seconds and two slots
        // besides the main one, the animations start at about 0.12, 0.24 and 0.36.
        co_await Seconds(consumeEquipAnimationOffsetWait);
        (*animator)->Play(kMergeItemFrameOut);
    }
}

void MergeSlotAreaGraphics::ClearRequirements() {
    ClearSlots();
    ClearMainSlot();
    mergeRequirementsLabel->SetText({});
}

// Leaves the main slot out, which SetupRequirements relies on to keep the main item while it marks
// the other places anew.
void MergeSlotAreaGraphics::ClearSlots() {
    for (MergeSlotGraphics* slot : slotGraphics) slot->ClearSlot();
}

REGISTER_QML_TYPES(MergeSlotGraphics, MergeSlotAreaGraphics);

}  // namespace vellmoor
