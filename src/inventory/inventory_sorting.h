#pragma once

#include "inventory/equipment.h"

namespace vellmoor {

NAMED_ENUM(EquipmentSorting, Recent, Power, Level, Tier, Set, Recommended);

NAMED_ENUM(EquipmentBlockState, Available, BlockedByCharacter, BlockedByClass);

// An entry of an item list on the screen.
struct InventoryEquipmentCache {
    bool IsBlocked() const { return BlockState != EquipmentBlockState::Available; }

    Ref<vellmoor::Equipment> Equipment;
    EquipmentBlockState BlockState = EquipmentBlockState::Available;
    bool IsEquipped = false;
    bool IsMergeable = false;
};

// Item lists are ordered in two parts: the entries that a predicate favours, then the rest.
namespace InventorySorting {

using List = std::vector<InventoryEquipmentCache>;
using Predicate = std::function<bool(const InventoryEquipmentCache&)>;

void SegregateByPriority(List& list, const Predicate& isFavoured);
void SortByPrioritizing(EquipmentSorting criterion, List& list, const Predicate& isFavoured);
void SortByPrioritizingMergeable(EquipmentSorting criterion, List& list);
void SortByPrioritizingNonBlocked(EquipmentSorting criterion, List& list);
void SortByPrioritizingMergeableWith(EquipmentSorting criterion, List& list, const Equipment& referenceEquipment);

// Less means that `first` is listed before `second`.
std::strong_ordering Compare(EquipmentSorting criterion, const Equipment& first, const Equipment& second);

// The same attribute, tier and level.
bool IsEquivalent(const Equipment& thisEquip, const Ref<const Equipment>& otherEquip);
// True also for a tie between items that are not equivalent, so this is no sort comparator.
bool IsBetterThan(const Equipment& thisEquip, const Ref<const Equipment>& otherEquip, EquipmentSorting criterion);

}  // namespace InventorySorting
}  // namespace vellmoor
