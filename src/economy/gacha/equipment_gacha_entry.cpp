/*
 * Turns drawn equipment entries into items in the inventory and builds such entries from lists of
 * item names. Granting starts a task that loads the item's catalogue entry and then earns it at
 * the given tier. Loading a whole box beforehand lets later grants and GetEquipmentEntry find
 * their entries ready.
 */
#include "economy/gacha/equipment_gacha_entry.h"

#include "core/game_services.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(EquipmentGachaEntry, EquipmentPool, EquipmentGroup);

namespace {

// Turns a missing row into an Error that names the item, so callers need no null check.
const EquipmentLibraryEntry& RowOf(const EquipmentLibrary& library, EquipmentEnum item) {
    const EquipmentLibraryEntry* row = library.GetEquipmentLibraryEntry(item);
    if (!row) throw Error(EnumName(item) + " is not in the equipment catalogue");
    return *row;
}

Task<Ref<const EquipmentEntry>> LoadEntry(EquipmentEnum item) {
    // Held, so that the row outlives the load.
    const Ref<const EquipmentLibrary> library = Get<IInventoryService>()->GetEquipmentLibrary();
    Ref<const EquipmentEntry> entry = co_await RowOf(*library, item).GetMyEquipmentEntry();
    if (!entry) throw Error("The entry of " + EnumName(item) + " cannot be loaded");
    co_return entry;
}

// Runs on by itself; whoever started it is not there to hear of its failure, which is reported.
Task<> GiveEquipment(EquipmentEnum item, EquipmentTier tier) {
    const Ref<const EquipmentEntry> entry = co_await LoadEntry(item);
    Get<IInventoryService>()->EarnEquipment(entry, tier);
}

// Takes the vector by value, so the tasks live in this coroutine's frame after
// LoadEquipmentEntries has returned.
Task<> AwaitEach(std::vector<Task<Ref<const EquipmentEntry>>> loads) {
    for (const auto& load : loads) co_await load;
}

}  // namespace

void EquipmentGachaEntry::ExecuteResult(const GachaResultGroup& resultGroup) const {
    // The tier is known only to the group, not to the entry, so a group of the base type cannot
    // grant equipment.
    const auto* tiered = dynamic_cast<const TieredGachaResultGroup*>(&resultGroup);
    if (!tiered) throw Error("Invalid cast: " + Name() + " was drawn from a group that has no tier");
    ExecuteResult(static_cast<EquipmentTier>(tiered->ResultsTier));
}

void EquipmentGachaEntry::ExecuteResult(EquipmentTier tier) const {
    // The item and tier are passed by value, so the running task does not depend on this entry
    // staying alive.
    GiveEquipment(EquipmentToBeEarned, tier);
}

Task<Ref<const EquipmentEntry>> EquipmentGachaEntry::LoadEquipmentEntry() const {
    return LoadEntry(EquipmentToBeEarned);
}

Ref<const EquipmentEntry> EquipmentGachaEntry::GetEquipmentEntry() const {
    const EquipmentLibraryEntry& row = RowOf(*Get<IInventoryService>()->GetEquipmentLibrary(), EquipmentToBeEarned);
    auto entry = row.LoadedEquipmentEntry();
    // Nothing is loaded here: LoadEquipmentEntry has to have finished for this item first.
    if (!entry) throw Error(Name() + "'s entry is read before it has loaded");
    return entry;
}

Task<> EquipmentGachaEntry::LoadEquipmentEntries(const GachaBoxConfig& box) {
    std::vector<Task<Ref<const EquipmentEntry>>> loads;
    for (const Ref<GachaResultGroup>& group : box.ResultGroups) {
        for (const auto& result : group->ResultEntries) {
            // Other kinds of result in a mixed box are skipped, as they have no catalogue entry to
            // load.
            if (const auto* equipment = dynamic_cast<const EquipmentGachaEntry*>(result.get())) {
                loads.push_back(equipment->LoadEquipmentEntry());
            }
        }
    }
    return AwaitEach(std::move(loads));
}

// Expands the names into ResultEntries, which is what the draw reads. Repeats are kept and raise
// the odds: Items {A} with a pool {A, B} gives three entries, so A is drawn two times in three.
void EquipmentGroup::FromJson(const JsonReader& json) {
    json.ReadFields(*this);
    // A copy, so that Items keeps just what was written and does not take in the pools' items.
    std::vector<EquipmentEnum> items = Items;
    for (const auto& pool : Pools) items.insert(items.end(), pool->Items.begin(), pool->Items.end());
    for (const EquipmentEnum item : items) {
        const auto entry = std::make_shared<EquipmentGachaEntry>();
        entry->EquipmentToBeEarned = item;
        ResultEntries.push_back(entry);
    }
}

}  // namespace vellmoor
