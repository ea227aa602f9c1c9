#pragma once

#include "economy/gacha/gacha_box.h"
#include "inventory/equipment_types.h"
#include "platform/async/task.h"

namespace vellmoor {

class JsonReader;
struct EquipmentEntry;

// One item of equipment, as a box or a gift holds it.
struct EquipmentGachaEntry : GachaResultEntry {
    EquipmentEnum EquipmentToBeEarned{};
    RECORD(EquipmentGachaEntry, EquipmentToBeEarned)

    // Both grant the item and return at once, the first at the group's tier (an Error for a group that has no
    // tier). The grant waits for the item's entry only while that is still loading, and reports its own failure.
    // Whoever has to know that the item is granted by the time this returns loads its entry first.
    void ExecuteResult(const GachaResultGroup& resultGroup) const override;
    void ExecuteResult(EquipmentTier tier) const;
    QString Name() const override { return EnumName(EquipmentToBeEarned); }
    // Loads the item's entry through the catalogue on first demand. An Error for an item that the catalogue lacks.
    Task<Ref<const EquipmentEntry>> LoadEquipmentEntry() const;
    // The entry once it has loaded. An Error before, or for an item that the catalogue lacks.
    Ref<const EquipmentEntry> GetEquipmentEntry() const;
    // The entries of every item that the box can give, all loading at once.
    static Task<> LoadEquipmentEntries(const GachaBoxConfig& box);
};

// A list of items that several groups share, so that a world's items are written once for all its chests and tiers.
struct EquipmentPool : Asset {
    std::vector<EquipmentEnum> Items;
    RECORD(EquipmentPool, Items)
};

// A tiered group whose entries are written as "Pools" and as "Items", by name.
struct EquipmentGroup : TieredGachaResultGroup {
    std::vector<Ref<EquipmentPool>> Pools;
    std::vector<EquipmentEnum> Items;
    DERIVED_RECORD(EquipmentGroup, TieredGachaResultGroup, Pools, Items)

    void FromJson(const JsonReader& json);
};

}  // namespace vellmoor
