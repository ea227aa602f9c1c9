#pragma once

#include <QColor>

#include "inventory/equipment.h"

namespace vellmoor {

struct EquipmentAttributeEntry {
    QString Name() const;

    AttributeType Type = AttributeType::Attack;
    QString nameLocalization;
    // For stat labels, for the corner of an item's frame, and for the merge slots.
    PictureRef Icon;
    PictureRef FrameIcon;
    PictureRef MergeIcon;
    RECORD(EquipmentAttributeEntry, Type, nameLocalization, Icon, FrameIcon, MergeIcon)
};

struct EquipmentRarity {
    EquipmentTier Tier = EquipmentTier::Worn;
    QString RarityName;
    QColor RarityColor;
    PictureRef RarityIcon;
    RECORD(EquipmentRarity, Tier, RarityName, RarityColor, RarityIcon)
};

// The catalogue: which items exist, and how attributes and tiers look. Every lookup gives null when nothing matches.
struct EquipmentLibrary : Asset {
    // Gathers LibraryEntries from the archives of the sets, "equipment/sets/<set in lower case>".
    Task<> LoadAssetDependencies();

    Ref<const EquipmentEntry> GetEquipmentLibraryEntry(EquipmentEnum id) const;
    const EquipmentAttributeEntry* GetEquipmentAttributeEntry(AttributeType attribute) const;
    const EquipmentRarity* GetEquipmentRarityEntry(EquipmentTier tier) const;

    std::vector<EquipmentSet> Sets;
    std::vector<EquipmentAttributeEntry> EquipmentAttributeLibrary;
    std::vector<EquipmentRarity> EquipmentRarities;
    RECORD(EquipmentLibrary, Sets, EquipmentAttributeLibrary, EquipmentRarities)

    std::map<EquipmentEnum, Ref<const EquipmentEntry>> LibraryEntries;
};

}  // namespace vellmoor
