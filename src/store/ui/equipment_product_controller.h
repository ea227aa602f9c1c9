#pragma once

#include "inventory/views/item_frame.h"
#include "store/products/product_controller.h"

namespace vellmoor {

// Shows an equipment product as the inventory shows the item: a tile of its picture, tier and attribute.
class StoreEquipIconAssembler : public View {
    Q_OBJECT

public:
    VIEW_REF(InventoryItemFrameController, itemFrameController)

    // The item is built for the tile only; nothing is added to the inventory.
    Task<> AssembleEquipIcon(Ref<ProductConfig> config);
};

// A product card whose picture is the equipment tile of the item it sells.
class EquipmentProductController : public ProductController {
    Q_OBJECT

public:
    VIEW_REF(StoreEquipIconAssembler, equipIconAssembler)
    VIEW_REF(QQuickItem, iconObjectToBeDisabled)

    Task<> Setup(Ref<ProductConfig> config) override;
};

}  // namespace vellmoor
