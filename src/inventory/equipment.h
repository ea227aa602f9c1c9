#pragma once

#include <QDateTime>

#include "core/constants/character.h"
#include "inventory/emblem_types.h"
#include "inventory/equipment_types.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"
#include "platform/async/task.h"

namespace vellmoor {

enum class Credits : int;
struct EquipmentDao;

// What a set gains at one tier: a share more power, or an emblem.
struct BonusEntry {
    float multiplier = 0;
    EmblemType emblem = EmblemType::None;
    RECORD(BonusEntry, multiplier, emblem)
};

// The numbers and bonuses that the items of a set share.
struct SetEntry : Asset {
    // The value at level 1 and its gain with each further level.
    std::pair<int, int> GetAttributeValuesModifiers(AttributeType attribute) const;
    int GetAttributeValue(int level, EquipmentTier tier, AttributeType attribute) const;
    std::vector<BonusEntry> GetValidBonusEntriesByTier(EquipmentTier tier) const;
    std::vector<EmblemType> GetEmblems(EquipmentTier tier) const;
    std::vector<EmblemType> GetAllEmblems() const;

    EquipmentSet Type = EquipmentSet::Rookie;
    int baseAttackValue = 0;
    int attackValueModifier = 0;
    int baseDefenseValue = 0;
    int defenseValueModifier = 0;
    int baseHealthValue = 0;
    int healthValueModifier = 0;
    // The first is gained at tier Normal, the second at Good, and so on.
    std::vector<BonusEntry> bonusList;
    RECORD(SetEntry, Type, baseAttackValue, attackValueModifier, baseDefenseValue, defenseValueModifier,
           baseHealthValue, healthValueModifier, bonusList)
};

// One kind of item in the catalogue.
struct EquipmentEntry : Asset {
    QString Name() const;
    QString Description() const;
    bool Has(EquipmentFlags flag) const;

    // The token that upgrades it; None for a tokenless item.
    Credits GetTokenCreditAssociatedWithEquipment() const;
    // Defense, attack, health.
    static std::vector<Credits> GetListOfEquipTokensForACharacter(Character owner);

    EquipmentEnum Id{};
    PictureRef Image;
    // None for an item that any hero may wear.
    Character Owner = Character::None;
    vellmoor::AttributeType AttributeType = vellmoor::AttributeType::Attack;
    Ref<const SetEntry> Set;
    std::vector<EquipmentFlags> Flags = {EquipmentFlags::Average};
    RECORD(EquipmentEntry, Id, Image, Owner, AttributeType, Set, Flags)
};

// An item that the player owns. Every read from the inventory gives new objects; the GUID tells which item one is.
struct Equipment : Shared {
    static Ref<Equipment> CreateFromDao(const EquipmentDao& row, Ref<const EquipmentEntry> entry);

    int GetPower() const { return GetPowerAtLevel(Level); }
    int GetPowerAtLevel(int level) const;
    int GetUpgradePowerDiff() const { return GetPowerAtLevel(Level + 1) - GetPower(); }
    // The hero's own stat of the item's attribute; the selected hero's when none is named.
    Task<int> GetPlayerBasePower(std::optional<Character> hero = std::nullopt) const;
    // The stat that the hero fights with while wearing the item.
    Task<int> GetFinalPower(std::optional<Character> hero = std::nullopt) const;
    std::vector<EmblemType> GetEmblems() const { return Entry->Set->GetEmblems(Tier); }

    bool HasSameIdAndTier(const Equipment& other) const { return Entry->Id == other.Entry->Id && Tier == other.Tier; }
    bool HasSameTierAndAttributeAndType(const Equipment& other) const;
    bool CanBeEquippedBy(Character hero) const { return Entry->Owner == hero || Entry->Owner == Character::None; }
    bool Equals(const Ref<const Equipment>& other) const { return other && other->GUID == GUID; }
    // False for an item of the save that the catalogue no longer has: its entry holds only its id, and it has no
    // numbers. It is listed, never worn, merged or recycled.
    bool IsKnown() const { return Entry && Entry->Set; }

    int GUID = 0;
    int Level = 1;
    EquipmentTier Tier = EquipmentTier::Worn;
    bool AlreadySeen = false;
    QDateTime GotDate;
    Ref<const EquipmentEntry> Entry;
};

using EquipmentList = std::vector<Ref<Equipment>>;

// What a hero wears. An empty slot is null.
struct EquippedEquipments {
    bool IsEmpty() const { return !Attack && !Defense && !Health; }
    bool IsEquipped(const Equipment& item) const {
        return item.Equals(Attack) || item.Equals(Defense) || item.Equals(Health);
    }
    Ref<Equipment>& Slot(AttributeType attribute);
    Ref<Equipment> GetEquipment(AttributeType attribute) const { return EquippedEquipments(*this).Slot(attribute); }
    EquipmentList ToList() const { return {Attack, Defense, Health}; }

    Ref<Equipment> Attack;
    Ref<Equipment> Defense;
    Ref<Equipment> Health;
};

}  // namespace vellmoor
