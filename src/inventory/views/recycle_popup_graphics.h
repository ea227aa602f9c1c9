#pragma once

#include "inventory/equipment_remote_config.h"
#include "inventory/views/bonus_entry_graphics.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// What recycling gives back, and the item as it will be afterwards.
class RecycleResultGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(InventoryItemFrameController, equipmentFrame)
    VIEW_REF(Label, scLabel)
    VIEW_REF(Label, tokenLabel)
    VIEW_REF(EquipTokenGraphics, equipTokenGraphics)
    VIEW_REF(QQuickItem, tokenContainer)

    void Setup(const Ref<Equipment>& item, const RecycleEquipmentRemoteConfig& settings);
};

// Puts an upgraded item back to level 1 for part of what its levels cost.
class PopupRecycleGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // `onRecycle` runs once the item has been recycled and the popup has closed; not if the player backs out. An
    // item that cannot be recycled (at level 1, or unknown to the catalogue) opens nothing.
    static Task<> Open(Ref<Equipment> equipment, std::function<void()> onRecycle,
                       RecycleEquipmentRemoteConfig settings);

    VIEW_REF(InventoryItemFrameController, equipmentFrame)
    VIEW_REF(RecycleResultGraphics, recycleResult)
    VIEW_REF(Button, recycleButton)

private:
    void CloseablePopupAfterOpeningSetup() override;
    void OnDestroy() override;
    void AfterClosure() override;
    void ExecuteRecycle();
    void ReleaseTouch();

    Ref<Equipment> recyclingEquipment_;
    std::function<void()> onRecycle_;
    RecycleEquipmentRemoteConfig settings_;
    bool hasRecycled_ = false;
    bool holdsTouch_ = false;
};

}  // namespace vellmoor
