/*
 * Works out what an item is worth from the catalogue's numbers and the player's own copy of it. An
 * Equipment holds level and tier and points to a shared entry, which points to the set with base
 * values, gains and tier bonuses. Power flows from the set's value through the stats calculator,
 * and the hero's own stat is added last. Anything that asks for power or emblems needs an item
 * whose entry has a set.
 */
#include "inventory/equipment.h"

#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/i_stats_calculator_service.h"
#include "economy/credits.h"
#include "heroes/i_player_info_service.h"
#include "inventory/inventory_tables.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {
namespace {

// Entries that only raise power carry no emblem and are skipped. Repeated emblems are kept,
// because the analytics count the repeats as levels.
std::vector<EmblemType> EmblemsOf(const std::vector<BonusEntry>& bonuses) {
    std::vector<EmblemType> emblems;
    for (const BonusEntry& bonus : bonuses) {
        if (bonus.emblem != EmblemType::None) emblems.push_back(bonus.emblem);
    }
    return emblems;
}

}  // namespace

std::pair<int, int> SetEntry::GetAttributeValuesModifiers(AttributeType attribute) const {
    switch (attribute) {
        case AttributeType::Attack:
            return {baseAttackValue, attackValueModifier};
        case AttributeType::Defense:
            return {baseDefenseValue, defenseValueModifier};
        case AttributeType::Health:
            return {baseHealthValue, healthValueModifier};
    }
    throw Error("Not expected Attribute Type.");
}

// Levels below 1 count as level 1. The bonus shares are added up, not compounded, and the result
// is rounded down once. With base 10, gain 3 and level 4 the plain value is 3 * 3 + 10 = 19; two
// shares of 0.25 make 28.5, so 28 is returned. A negative multiplier counts as 0.
int SetEntry::GetAttributeValue(int level, EquipmentTier tier, AttributeType attribute) const {
    const auto [base, modifier] = GetAttributeValuesModifiers(attribute);
    const int value = std::max(level - 1, 0) * modifier + base;
    float share = 0;
    for (const BonusEntry& bonus : GetValidBonusEntriesByTier(tier)) share += std::max(bonus.multiplier, 0.0f);
    const auto plain = static_cast<float>(value);
    return share > 0 ? static_cast<int>(std::floor(share * plain + plain)) : value;
}

// Bonuses build up, so the tier's number is the count of entries taken from the front: 0 gives
// none and 2 gives the first two. A set with too short a list throws, which keeps the copy within
// its bounds.
std::vector<BonusEntry> SetEntry::GetValidBonusEntriesByTier(EquipmentTier tier) const {
    const auto count = static_cast<std::size_t>(tier);
    if (count > bonusList.size()) throw Error("The set " + EnumName(Type) + " has no bonus for tier " + EnumName(tier));
    return {bonusList.begin(), bonusList.begin() + count};
}

std::vector<EmblemType> SetEntry::GetEmblems(EquipmentTier tier) const {
    return EmblemsOf(GetValidBonusEntriesByTier(tier));
}

std::vector<EmblemType> SetEntry::GetAllEmblems() const {
    return EmblemsOf(bonusList);
}

QString EquipmentEntry::Name() const {
    // The key holds the plain number of the id, as in equipment_12_name, so renumbering the enum
    // would detach the texts.
    return Localize(QString("equipment_%1_name").arg(static_cast<int>(Id)));
}

QString EquipmentEntry::Description() const {
    return Localize(QString("equipment_%1_description").arg(static_cast<int>(Id)));
}

bool EquipmentEntry::Has(EquipmentFlags flag) const {
    return std::ranges::find(Flags, flag) != Flags.end();
}

Credits EquipmentEntry::GetTokenCreditAssociatedWithEquipment() const {
    return Has(EquipmentFlags::Tokenless) ? Credits::None : GetEquipTokenCredit(Owner, AttributeType);
}

std::vector<Credits> EquipmentEntry::GetListOfEquipTokensForACharacter(Character owner) {
    using enum vellmoor::AttributeType;
    return {GetEquipTokenCredit(owner, Defense), GetEquipTokenCredit(owner, Attack),
            GetEquipTokenCredit(owner, Health)};
}

// The row's values are copied, while the entry is shared with whoever else holds it. The entry is
// not checked here; IsKnown tells whether the item has numbers.
Ref<Equipment> Equipment::CreateFromDao(const EquipmentDao& row, Ref<const EquipmentEntry> entry) {
    auto item = std::make_shared<Equipment>();
    item->GUID = row.GUID;
    item->Level = row.Level;
    item->Tier = row.Tier;
    item->AlreadySeen = row.AlreadySeen;
    item->GotDate = row.GotDate;
    item->Entry = std::move(entry);
    return item;
}

int Equipment::GetPowerAtLevel(int level) const {
    const int value = Entry->Set->GetAttributeValue(level, Tier, Entry->AttributeType);
    return Get<IStatsCalculatorService>()->GetPlayerEquipStat(static_cast<float>(value));
}

Task<int> Equipment::GetPlayerBasePower(std::optional<Character> hero) const {
    const auto players = Get<IPlayerInfoService>();
    return hero ? players->GetPlayerStat(Entry->AttributeType, *hero) : players->GetPlayerStat(Entry->AttributeType);
}

Task<int> Equipment::GetFinalPower(std::optional<Character> hero) const {
    // The item's power is read before the wait, so a change of level or tier in the meantime does
    // not alter the sum.
    const int power = GetPower();
    co_return power + co_await GetPlayerBasePower(hero);
}

// Of the flags only Chaotic has to agree. Id, owner and level may differ.
bool Equipment::HasSameTierAndAttributeAndType(const Equipment& other) const {
    return Tier == other.Tier && Entry->AttributeType == other.Entry->AttributeType &&
           Entry->Has(EquipmentFlags::Chaotic) == other.Entry->Has(EquipmentFlags::Chaotic);
}

// The array's order must follow the values of AttributeType, and at() throws for a value beyond
// it. The array holds pointers to the members, so the returned reference stays valid as long as
// this object and can be assigned to.
Ref<Equipment>& EquippedEquipments::Slot(AttributeType attribute) {
    return *std::array{&Attack, &Defense, &Health}.at(static_cast<std::size_t>(attribute));
}

REGISTER_ASSETS(SetEntry, EquipmentEntry);

}  // namespace vellmoor
