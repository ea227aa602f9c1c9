#pragma once

#include "inventory/equipment.h"

// The short texts in which analytics events describe equipment. Worn items are the selected hero's.
namespace vellmoor::EquipmentAnalytics {

// "Average" or "Special", by the flags of a chest's equipment.
QString GetChestRarityName(EquipmentFlags flags);
// "attack_equip", "defense_equip" or "hp_equip".
QString GetEquipType(AttributeType attribute);

QString IdFormat(EquipmentEnum id);
QString TierFormat(EquipmentTier tier);
QString LevelFormat(int level);

// "00012_3_07"
QString EquipInfoTextValue(EquipmentEnum id, EquipmentTier tier, int level);
QString EquipInfoTextValue(const Equipment& item);
// The text of the item worn in that slot, or "none".
Task<QString> GetStatTextValue(AttributeType attribute);

// "05-2"
QString GetEmblemTextValue(EmblemType type, int level);
// "05-2_17-1", or "none".
QString GetEmblemsTextValue(const std::vector<Ref<ActiveEmblem>>& emblems);
// Every emblem that the set of the item in that slot can grant, each with its present level.
Task<QString> GetEquipEmblemsTextValue(AttributeType attribute);
Task<int> GetEmblemCount();

// Sends "equipment_equipped", after the new item has been put on.
Task<> LogEquipmentEquipped(Ref<Equipment> oldItem, Ref<Equipment> newItem);

}  // namespace vellmoor::EquipmentAnalytics
