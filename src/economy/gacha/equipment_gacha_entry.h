#pragma once

#include "economy/gacha/gacha_box.h"
#include "inventory/equipment_types.h"

namespace vellmoor {

class JsonReader;
struct EquipmentEntry;

// One item of equipment, as a box or a gift holds it.
struct EquipmentGachaEntry : GachaResultEntry {
    EquipmentEnum EquipmentToBeEarned{};
    RECORD(EquipmentGachaEntry, EquipmentToBeEarned)

    // The group has to be a tiered one.
    void ExecuteResult(const GachaResultGroup& resultGroup) const override;
    void ExecuteResult(EquipmentTier tier) const;
    QString Name() const override { return EnumName(EquipmentToBeEarned); }
    // An Error for an item that the catalogue lacks.
    Ref<const EquipmentEntry> GetEquipmentEntry() const;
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
