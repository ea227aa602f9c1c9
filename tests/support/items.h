#pragma once

#include "core/game_services.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"

namespace vellmoor {

// Adds an item to the save, as a chest does, and hands back the item that the inventory reported.
inline Ref<Equipment> EarnItem(EquipmentEnum id, EquipmentTier tier = EquipmentTier::Worn) {
    const Ref<IInventoryService> inventory = Get<IInventoryService>();
    const Lifetime listening;
    Ref<Equipment> earned;
    inventory->OnEarnEquipment.Subscribe(listening, [&](Ref<Equipment> item) { earned = item; });
    inventory->EarnEquipment(inventory->GetEquipmentLibrary()->GetEquipmentLibraryEntry(id), tier);
    return earned;
}

}  // namespace vellmoor
