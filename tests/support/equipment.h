#pragma once

#include "core/game_services.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"

namespace vellmoor {

// Gives the player a new item of that kind, raised to that level without paying for it.
inline Ref<Equipment> EarnItem(EquipmentEnum id, int level = 1, EquipmentTier tier = EquipmentTier::Worn) {
    const auto inventory = Get<IInventoryService>();
    const Lifetime listening;
    Ref<Equipment> earned;
    inventory->OnEarnEquipment.Subscribe(listening, [&](Ref<Equipment> item) { earned = item; });
    inventory->EarnEquipment(inventory->GetEquipmentLibrary()->GetEquipmentEntry(id), tier);
    if (level > 1) inventory->UpgradeEquipment(earned, level - 1);
    return earned;
}

}  // namespace vellmoor
