/*
 * Orders item lists for the screen and compares two items under a chosen criterion. Both go
 * through the private Compare, which works on SortKeys; the list sort keeps one SortKeys for each
 * entry, so keys worked out once serve all its comparisons. A stable partition then moves the
 * favoured entries ahead and keeps the sorted order on both sides. Comparing reads the item's
 * entry, so the list sort first sets aside items that the catalogue does not know.
 */
#include "inventory/inventory_sorting.h"

namespace vellmoor::InventorySorting {
namespace {

// What the orderings read of an item. Power and name take some work, so each is worked out once, when first needed.
class SortKeys {
public:
    // Holds a plain pointer, so the item must outlive the keys. In the list sort, the Ref in the
    // entry paired with them keeps it alive.
    explicit SortKeys(const Equipment& item) : item(&item) {}

    int Power() const {
        if (!power_) power_ = item->GetPower();
        return *power_;
    }
    const QString& Name() const {
        if (!name_) name_ = item->Entry->Name();
        return *name_;
    }

    const Equipment* item;

private:
    mutable std::optional<int> power_;
    mutable std::optional<QString> name_;
};

// Decides only when the first keys are equal. The tuple compares from left to right, so a higher
// tier outweighs any power.
auto TieKeys(const SortKeys& keys) {
    const Equipment& item = *keys.item;
    return std::tuple(item.Tier, item.Entry->Has(EquipmentFlags::Special), keys.Power(), item.Level,
                      item.Entry->Set->Type, item.GotDate.toMSecsSinceEpoch());
}

qint64 FirstKey(EquipmentSorting criterion, const SortKeys& keys) {
    const Equipment& item = *keys.item;
    switch (criterion) {
        case EquipmentSorting::Recent:
            return item.GotDate.toMSecsSinceEpoch();
        case EquipmentSorting::Power:
            return keys.Power();
        case EquipmentSorting::Level:
            return item.Level;
        case EquipmentSorting::Set:
            return static_cast<int>(item.Entry->Set->Type);
        default:
            return static_cast<int>(item.Tier);
    }
}

std::strong_ordering Ascending(EquipmentSorting criterion, const SortKeys& first, const SortKeys& second) {
    const auto order = FirstKey(criterion, first) <=> FirstKey(criterion, second);
    return order != 0 ? order : TieKeys(first) <=> TieKeys(second);
}

std::strong_ordering Recommended(const SortKeys& firstKeys, const SortKeys& secondKeys) {
    const Equipment& first = *firstKeys.item;
    const Equipment& second = *secondKeys.item;
    // Tier and level have their sides swapped, so the higher comes first, while attribute and then
    // name rise. At equal tiers, levels 12 and 10 are compared as 10 with 12, which is less: level
    // 12 is listed first.
    const auto order = std::tuple(second.Tier, second.Level, first.Entry->AttributeType) <=>
                       std::tuple(first.Tier, first.Level, second.Entry->AttributeType);
    return order != 0 ? order : firstKeys.Name().compare(secondKeys.Name()) <=> 0;
}

std::strong_ordering Compare(EquipmentSorting criterion, const SortKeys& first, const SortKeys& second) {
    if (criterion == EquipmentSorting::Recommended) return Recommended(first, second);
    // Swapping the arguments turns the whole order round, ties included, so the highest or newest
    // leads. Set is not swapped, and within a set the tie keys rise too.
    return criterion == EquipmentSorting::Set ? Ascending(criterion, first, second)
                                              : Ascending(criterion, second, first);
}

}  // namespace

void SegregateByPriority(List& list, const Predicate& isFavoured) {
    std::ranges::stable_partition(list, isFavoured);
}

// An item that the catalogue no longer has has nothing to sort by: such items come last, in the order given.
void SortByPrioritizing(EquipmentSorting criterion, List& list, const Predicate& isFavoured) {
    const auto isKnown = [](const InventoryEquipmentCache& entry) { return entry.Equipment->IsKnown(); };
    // Marks where the unknown entries begin; keys and predicate are applied only to those before
    // it. A known plain A, an unknown B and a known favoured C end as C, A, B.
    const auto unknown = std::ranges::stable_partition(list, isKnown).begin();
    std::vector<std::pair<SortKeys, InventoryEquipmentCache>> keyed;
    keyed.reserve(list.size());
    for (const InventoryEquipmentCache& entry : std::ranges::subrange(list.begin(), unknown))
        keyed.emplace_back(SortKeys(*entry.Equipment), entry);
    std::ranges::stable_sort(keyed, [criterion](const auto& first, const auto& second) {
        return Compare(criterion, first.first, second.first) < 0;
    });
    std::ranges::transform(keyed, list.begin(), [](const auto& entry) { return entry.second; });
    std::stable_partition(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(keyed.size()), isFavoured);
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
    return Compare(criterion, SortKeys(first), SortKeys(second));
}

bool IsEquivalent(const Equipment& thisEquip, const Ref<const Equipment>& otherEquip) {
    return otherEquip && thisEquip.Entry->AttributeType == otherEquip->Entry->AttributeType &&
           thisEquip.Tier == otherEquip->Tier && thisEquip.Level == otherEquip->Level;
}

// A missing other item always loses, and an equivalent one never does. Outside Recommended, two
// pieces of different attributes that match in every tie key, date included, give true both ways
// round.
bool IsBetterThan(const Equipment& thisEquip, const Ref<const Equipment>& otherEquip, EquipmentSorting criterion) {
    if (!otherEquip) return true;
    return !thisEquip.Equals(otherEquip) && !IsEquivalent(thisEquip, otherEquip) &&
           Compare(criterion, thisEquip, *otherEquip) <= 0;
}

}  // namespace vellmoor::InventorySorting
