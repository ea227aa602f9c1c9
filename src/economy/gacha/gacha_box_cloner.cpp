/*
 * Makes copies of a box that keep only the equipment suited to given heroes, leaving the original
 * box untouched. The variants differ in where the heroes come from and all end in the overload
 * that takes a list.
 */
#include "economy/gacha/gacha_box_cloner.h"

#include "core/game_services.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "inventory/equipment_library.h"
#include "inventory/i_inventory_service.h"
#include "run/i_progression_manager.h"

namespace vellmoor::GachaBoxCloner {
namespace {

bool IsForHeroes(const GachaResultEntry& entry, const std::vector<Character>& heroes) {
    const auto* equipment = dynamic_cast<const EquipmentGachaEntry*>(&entry);
    if (!equipment) throw Error("Invalid cast: " + entry.Name() + " is not equipment");
    // The catalogue's row knows the owner, so that no entry has to be loaded to sort a box.
    const auto* row =
        Get<IInventoryService>()->GetEquipmentLibrary()->GetEquipmentLibraryEntry(equipment->EquipmentToBeEarned);
    if (!row) throw Error(equipment->Name() + " is not in the equipment catalogue");
    const Character owner = row->Owner;
    // An item without an owner suits every hero and is kept whatever the list holds, even an empty
    // one.
    return owner == Character::None || std::ranges::find(heroes, owner) != heroes.end();
}

}  // namespace

Ref<GachaBoxConfig> CloneEntriesForHero(const Ref<GachaBoxConfig>& box, const std::vector<Character>& heroes) {
    if (!box) return nullptr;
    // This copies the list of pointers, so at this point both boxes still share their groups.
    const auto copy = std::make_shared<GachaBoxConfig>(*box);
    for (Ref<GachaResultGroup>& group : copy->ResultGroups) {
        // The group must be cloned before entries are erased, or the original box would lose them
        // too. The virtual Clone keeps the tier; an EquipmentGroup becomes a plain
        // TieredGachaResultGroup with its entries already built.
        group = group->Clone();
        // A group may end up empty but stays in the copy. DrawResultEntry then never chooses it,
        // yet still counts its pity counters, and throws if all groups are empty.
        std::erase_if(group->ResultEntries, [&](const auto& entry) { return !IsForHeroes(*entry, heroes); });
    }
    return copy;
}

Ref<GachaBoxConfig> CloneEntriesForHero(const Ref<GachaBoxConfig>& box, Character hero) {
    return CloneEntriesForHero(box, std::vector{hero});
}

// Takes the box by value, so the coroutine keeps it alive while it waits for the unlocked heroes.
Task<Ref<GachaBoxConfig>> CloneUnlockedHeroesEntries(Ref<GachaBoxConfig> box) {
    co_return CloneEntriesForHero(box, co_await Get<IProgressionManager>()->GetUnlockedCharacters());
}

Task<> LoadEquipmentEntries(const GachaBoxConfig& box) {
    return EquipmentGachaEntry::LoadEquipmentEntries(box);
}

Ref<GachaBoxConfig> CloneSelectedHeroEntries(const Ref<GachaBoxConfig>& box) {
    return CloneEntriesForHero(box, Get<IProgressionManager>()->GetSelectedCharacter());
}

}  // namespace vellmoor::GachaBoxCloner
