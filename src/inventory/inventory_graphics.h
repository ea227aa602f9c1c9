#pragma once

#include "inventory/character_cache.h"
#include "inventory/inventory_sorting.h"

namespace vellmoor {

// The screen of the heroes' equipment: the selected hero, its three worn slots and every item the player owns.
class InventoryGraphics {
public:
    // Without a list the items are read afresh; without a hero cache the selected hero is read. Completes when the
    // screen has been pushed.
    static Task<> Open(std::optional<InventorySorting::List> inventoryEquipmentCaches = std::nullopt,
                       Ref<CharacterCache> characterCache = nullptr);
};

// Opens the equipment screen, for InventoryGraphics::Open.
class IInventoryScreen {
public:
    virtual ~IInventoryScreen() = default;
    virtual Task<> Open() = 0;
};

}  // namespace vellmoor
