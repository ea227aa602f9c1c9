#include "economy/gacha/equipment_gacha_entry.h"

#include "core/game_services.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(EquipmentGachaEntry, EquipmentPool, EquipmentGroup);

void EquipmentGachaEntry::ExecuteResult(const GachaResultGroup& resultGroup) const {
    const auto* tiered = dynamic_cast<const TieredGachaResultGroup*>(&resultGroup);
    if (!tiered) throw Error("Invalid cast: " + Name() + " was drawn from a group that has no tier");
    ExecuteResult(static_cast<EquipmentTier>(tiered->ResultsTier));
}

void EquipmentGachaEntry::ExecuteResult(EquipmentTier tier) const {
    Get<IInventoryService>()->EarnEquipment(GetEquipmentEntry(), tier);
}

Ref<const EquipmentEntry> EquipmentGachaEntry::GetEquipmentEntry() const {
    const auto entry = Get<IInventoryService>()->GetEquipmentLibrary()->GetEquipmentEntry(EquipmentToBeEarned);
    if (!entry) throw Error(Name() + " is not in the equipment catalogue");
    return entry;
}

void EquipmentGroup::FromJson(const JsonReader& json) {
    json.ReadFields(*this);
    std::vector<EquipmentEnum> items = Items;
    for (const auto& pool : Pools) items.insert(items.end(), pool->Items.begin(), pool->Items.end());
    for (const EquipmentEnum item : items) {
        const auto entry = std::make_shared<EquipmentGachaEntry>();
        entry->EquipmentToBeEarned = item;
        ResultEntries.push_back(entry);
    }
}

}  // namespace vellmoor
