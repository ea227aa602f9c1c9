#pragma once

#include <limits>

#include "inventory/equipment.h"

namespace vellmoor {

// One row for each item that the player owns.
struct EquipmentDao {
    static EquipmentDao GetEquipmentDao(const Equipment& item);

    static Task<std::vector<EquipmentDao>> GetEquipmentData();
    static Task<std::optional<EquipmentDao>> GetEquipment(int guid);
    static Task<bool> HasEquipment();
    static Task<std::vector<EquipmentDao>> GetEquipmentsOfTierOrderedByLevelDesc(EquipmentTier tier);
    // Only that column, so that an older copy of an item cannot undo an upgrade or a merge.
    static Task<> SetSeen(std::vector<int> guids);

    int GUID = 0;
    EquipmentEnum Id{};
    int Level = 1;
    EquipmentTier Tier = EquipmentTier::Worn;
    bool AlreadySeen = false;
    QDateTime GotDate;
    RECORD(EquipmentDao, GUID, Id, Level, Tier, AlreadySeen, GotDate)
    PRIMARY_KEY(GUID)
    // An item that this version no longer has, or a tier that none gives, is the unknown item: the row stays.
    STORED_VALUES(NUMBERS_OF(Id, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                  NUMBERS_OF(Tier, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
};

// One row for each hero, with the GUID of the item in each slot. 0 is an empty slot; so is the GUID of an item that is
// gone, which an older save may hold.
struct InventoryDao {
    static Task<std::optional<InventoryDao>> GetInventoryByCharacter(Character hero);
    static Task<> SetSlot(Character hero, AttributeType attribute, int guid);
    // Empties every slot of every hero whose item the save no longer holds, in one request whatever their number.
    static Task<> UnequipDeletedEquipments();

    int Slot(AttributeType attribute) const;

    Character Id = Character::Swordsman;
    int ArmorSlotEquipment = 0;
    int HelmetSlotEquipment = 0;
    int GlovesSlotEquipment = 0;
    RECORD(InventoryDao, Id, ArmorSlotEquipment, HelmetSlotEquipment, GlovesSlotEquipment)
    PRIMARY_KEY(Id)
};

}  // namespace vellmoor
