#pragma once

#include "content/archives/bundle_resources.h"
#include "core/game_services.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"

namespace vellmoor {

// The item's entry, loaded here and now from its set's archive: the same object that the catalogue's row loads when
// the game first asks for it. Null for an item that the catalogue lacks.
inline Ref<const EquipmentEntry> EntryOf(EquipmentEnum id) {
    const EquipmentLibraryEntry* row = Get<IInventoryService>()->GetEquipmentLibrary()->GetEquipmentLibraryEntry(id);
    return row ? BundleResources::LoadAsset<const EquipmentEntry>(row->bundlePath, row->fileName) : nullptr;
}

// Gives the player a new item of that kind, raised to that level without paying for it.
inline Ref<Equipment> EarnItem(EquipmentEnum id, int level = 1, EquipmentTier tier = EquipmentTier::Worn) {
    const auto inventory = Get<IInventoryService>();
    const Lifetime listening;
    Ref<Equipment> earned;
    inventory->OnEarnEquipment.Subscribe(listening, [&](Ref<Equipment> item) { earned = item; });
    inventory->EarnEquipment(EntryOf(id), tier);
    if (level > 1) inventory->UpgradeEquipment(earned, level - 1);
    return earned;
}

}  // namespace vellmoor
