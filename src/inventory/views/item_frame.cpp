/*
 * Draws one equipment tile. Setup stores the item, sets the picture, frame and background through
 * SetupVisuals, then hands the item on to the optional modules. The overlay marks are kept apart
 * from the item: they stay when the tile is given another one, until a caller changes or resets
 * them, and the set of shown marks decides whether the shade behind them is seen.
 */
#include "inventory/views/item_frame.h"

#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"

namespace vellmoor {

QQuickItem* InventoryItemFrameOverlaysGraphics::MarkOf(ItemFrameOverlay overlay) const {
    switch (overlay) {
        case ItemFrameOverlay::Emblem:
            return emblemContainer;
        case ItemFrameOverlay::Check:
            return checkObject;
        case ItemFrameOverlay::Lock:
            return lockObject;
        case ItemFrameOverlay::Alert:
            return alertObject;
        default:
            throw Error("overlay is out of range: ItemFrameOverlay category item has not been treated.");
    }
}

void InventoryItemFrameOverlaysGraphics::SetOverlayVisibility(ItemFrameOverlay overlay, bool isVisible) {
    if (overlay == ItemFrameOverlay::None) return ResetOverlays();
    MarkOf(overlay)->setVisible(isVisible);
    if (isVisible) {
        visibleOverlays_.insert(overlay);
    } else {
        visibleOverlays_.erase(overlay);
    }
    // The shade needs at least one shown mark that is off the blacklist. With the default list
    // Alert alone leaves it hidden, while Alert and Lock together show it.
    overlayBackground->setVisible(
        std::ranges::any_of(visibleOverlays_, [this](ItemFrameOverlay shown) { return !IsOverlayInBlacklist(shown); }));
}

void InventoryItemFrameOverlaysGraphics::ResetOverlays() {
    // Walks a copy, since each call erases its overlay from visibleOverlays_ and would invalidate
    // the iterator of a loop over the set itself.
    for (const ItemFrameOverlay overlay : std::set(visibleOverlays_)) SetOverlayVisibility(overlay, false);
}

void InventoryItemFrameOverlaysGraphics::SetupStartingOverlays() {
    for (const QString& name : startingOverlays) SetOverlayVisibility(ParseEnum<ItemFrameOverlay>(name).value(), true);
}

void InventoryItemFrameController::OnCreate() {
    SetupVisuals(nullptr);
    if (!button) return;
    button->SetInteractable(false);
    button->OnClick.Subscribe(this, [this] {
        // A copy, since the action may replace itself.
        if (const auto action = interactAction_) action(this);
    });
}

void InventoryItemFrameController::Setup(const Ref<vellmoor::Equipment>& item) {
    Equipment = item;
    SetupVisuals(item);
    // An item that the catalogue no longer has shows no level, stars, emblems or badges.
    const Ref<vellmoor::Equipment> known = item && item->IsKnown() ? item : nullptr;
    for (InventoryItemFrameModule* module : itemModules) module->Setup(known);
    // The exchange returns the old value, so the starting overlays are applied by the first Setup
    // alone and later calls keep the marks that callers have set.
    if (!std::exchange(hasSetupStartingOverlays_, true)) overlayGraphics->SetupStartingOverlays();
}

void InventoryItemFrameController::SetupVisuals(const Ref<vellmoor::Equipment>& item) {
    const bool isKnown = item && item->IsKnown();
    equipImage->setVisible(item != nullptr);
    attributeIconContainer->setVisible(isKnown);
    heroicAnimation->setVisible(isKnown && item->Tier >= Get<IInventoryService>()->GetMaxTier());
    chaoticFrameObject->setVisible(isKnown && item->Entry->Set->Type == EquipmentSet::Chaotic);
    QColor background = emptyColor;
    if (item && !isKnown) equipImage->SetSource(unknownImage);
    if (isKnown) {
        const auto library = Get<IInventoryService>()->GetEquipmentLibrary();
        equipImage->SetSource(item->Entry->Image);
        // An item that is not known, or a tier without a rarity entry, keeps emptyColor.
        if (const auto* rarity = library->GetEquipmentRarityEntry(item->Tier)) background = rarity->RarityColor;
        const auto* attribute = library->GetEquipmentAttributeEntry(item->Entry->AttributeType);
        attributeIconImage->SetSource(attribute ? QString(attribute->GetFrameIcon()) : QString());
    }
    // Written through the property system, which emits backgroundChanged when the value differs; a
    // plain assignment to the member would leave QML bindings on the old colour.
    setProperty("backgroundColor", background);
}

void InventoryItemFrameController::SetBlocked() {
    for (InventoryItemFrameModule* module : itemModules) module->SetBlocked(true);
}

void InventoryItemFrameController::SetUnblocked() {
    for (InventoryItemFrameModule* module : itemModules) module->SetBlocked(false);
}

void InventoryItemFrameController::SetItemAction(std::function<void(InventoryItemFrameController*)> action) {
    SetButtonInteraction(true);
    if (button) interactAction_ = std::move(action);
}

void InventoryItemFrameController::SetButtonInteraction(bool isEnabled) {
    if (button) button->SetInteractable(isEnabled);
}

REGISTER_QML_TYPES(InventoryItemFrameOverlaysGraphics, InventoryItemFrameController);

}  // namespace vellmoor
