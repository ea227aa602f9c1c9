/*
 * Builds a set whose bonuses are the wanted emblems, writes it into a catalogue entry, then earns
 * a Heroic item of that entry and waits until it is worn.
 */
#pragma once

#include "core/game_services.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "support/equipment.h"
#include "support/harness.h"

namespace vellmoor {

// Puts an item on the selected hero that grants these emblems, five at most, and adds nothing to any stat.
inline void WearEmblems(Harness& game, const std::vector<EmblemType>& grants,
                        AttributeType slot = AttributeType::Attack) {
    const auto set = std::make_shared<SetEntry>();
    for (const EmblemType type : grants) set->bonusList.push_back({.emblem = type});
    // Pads the list with default bonuses, or cuts it, to the number behind Heroic: grants beyond
    // that are dropped.
    set->bonusList.resize(static_cast<std::size_t>(EquipmentTier::Heroic));

    constexpr std::array kOwnerless{EquipmentEnum::Rift_Claw, EquipmentEnum::Rift_Crown, EquipmentEnum::Rift_Mantle};
    const auto inventory = Get<IInventoryService>();
    const auto entry = EntryOf(kOwnerless[static_cast<int>(slot)]);
    // The catalogue shares this object, so the set shows on the item earned below.
    std::const_pointer_cast<EquipmentEntry>(entry)->Set = set;

    const Lifetime listening;
    Ref<Equipment> item;
    inventory->OnEarnEquipment.Subscribe(listening, [&](Ref<Equipment> earned) { item = earned; });
    inventory->EarnEquipment(entry, EquipmentTier::Heroic);
    game.Await(inventory->WearEquipment(item));
}

}  // namespace vellmoor
