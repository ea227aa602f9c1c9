#include "inventory/inventory_sorting.h"

namespace vellmoor::InventorySorting {
namespace {

auto TieKeys(const Equipment& item) {
    return std::tuple(item.Tier, item.Entry->Has(EquipmentFlags::Special), item.GetPower(), item.Level,
                      item.Entry->Set->Type, item.GotDate.toMSecsSinceEpoch());
}

qint64 FirstKey(EquipmentSorting criterion, const Equipment& item) {
    switch (criterion) {
        case EquipmentSorting::Recent:
            return item.GotDate.toMSecsSinceEpoch();
        case EquipmentSorting::Power:
            return item.GetPower();
        case EquipmentSorting::Level:
            return item.Level;
        case EquipmentSorting::Set:
            return static_cast<int>(item.Entry->Set->Type);
        default:
            return static_cast<int>(item.Tier);
    }
}

std::strong_ordering Ascending(EquipmentSorting criterion, const Equipment& first, const Equipment& second) {
    const auto order = FirstKey(criterion, first) <=> FirstKey(criterion, second);
    return order != 0 ? order : TieKeys(first) <=> TieKeys(second);
}

std::strong_ordering Recommended(const Equipment& first, const Equipment& second) {
    const auto order = std::tuple(second.Tier, second.Level, first.Entry->AttributeType) <=>
                       std::tuple(first.Tier, first.Level, second.Entry->AttributeType);
    return order != 0 ? order : first.Entry->Name().compare(second.Entry->Name()) <=> 0;
}

}  // namespace

void SegregateByPriority(List& list, const Predicate& isFavoured) {
    std::ranges::stable_partition(list, isFavoured);
}

void SortByPrioritizing(EquipmentSorting criterion, List& list, const Predicate& isFavoured) {
    std::ranges::stable_sort(list, [criterion](const auto& first, const auto& second) {
        return Compare(criterion, *first.Equipment, *second.Equipment) < 0;
    });
    SegregateByPriority(list, isFavoured);
}

void SortByPrioritizingMergeable(EquipmentSorting criterion, List& list) {
    SortByPrioritizing(criterion, list, &InventoryEquipmentCache::IsMergeable);
}

void SortByPrioritizingNonBlocked(EquipmentSorting criterion, List& list) {
    SortByPrioritizing(criterion, list, std::not_fn(&InventoryEquipmentCache::IsBlocked));
}

void SortByPrioritizingMergeableWith(EquipmentSorting criterion, List& list, const Equipment& referenceEquipment) {
    SortByPrioritizing(criterion, list,
                       [&](const auto& entry) { return entry.Equipment->HasSameIdAndTier(referenceEquipment); });
}

std::strong_ordering Compare(EquipmentSorting criterion, const Equipment& first, const Equipment& second) {
    if (criterion == EquipmentSorting::Recommended) return Recommended(first, second);
    return criterion == EquipmentSorting::Set ? Ascending(criterion, first, second)
                                              : Ascending(criterion, second, first);
}

bool IsEquivalent(const Equipment& thisEquip, const Ref<const Equipment>& otherEquip) {
    return otherEquip && thisEquip.Entry->AttributeType == otherEquip->Entry->AttributeType &&
           thisEquip.Tier == otherEquip->Tier && thisEquip.Level == otherEquip->Level;
}

bool IsBetterThan(const Equipment& thisEquip, const Ref<const Equipment>& otherEquip, EquipmentSorting criterion) {
    if (!otherEquip) return true;
    return !thisEquip.Equals(otherEquip) && !IsEquivalent(thisEquip, otherEquip) &&
           Compare(criterion, thisEquip, *otherEquip) <= 0;
}

}  // namespace vellmoor::InventorySorting
