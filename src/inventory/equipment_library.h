#pragma once

#include <QColor>

#include "inventory/equipment.h"

namespace vellmoor {

struct EquipmentAttributeEntry {
    QString Name() const;
    // The three pictures from the archive, one after the other. The entry must outlive the loading.
    Task<> LoadAndCacheIcons();
    // For stat labels, for the corner of an item's frame, and for the merge slots. Empty, with an error in the log,
    // until they have loaded.
    PictureRef GetIcon() const;
    PictureRef GetFrameIcon() const;
    PictureRef GetMergeIcon() const;

    QString nameLocalization;
    AttributeType Type = AttributeType::Attack;
    QString IconSpriteName;
    QString FrameIconSpriteName;
    QString MergeIconSpriteName;
    // The game shows no background of its own for an attribute, so this is never loaded.
    QString BackgroundSpriteName;
    QString bundlePath;
    RECORD(EquipmentAttributeEntry, nameLocalization, Type, IconSpriteName, FrameIconSpriteName, MergeIconSpriteName,
           BackgroundSpriteName, bundlePath)

    PictureRef icon;
    PictureRef frameIcon;
    PictureRef mergeIcon;
};

struct EquipmentRarity {
    EquipmentTier Tier = EquipmentTier::Worn;
    QString RarityName;
    QColor RarityColor;
    PictureRef RarityIcon;
    RECORD(EquipmentRarity, Tier, RarityName, RarityColor, RarityIcon)
};

// One item of the catalogue, and where its whole entry lies: "equipment/sets/<set in lower case>".
struct EquipmentLibraryEntry {
    // Asks the archive each time; the archive keeps what it has loaded. Null when the archive has no such entry.
    Task<Ref<const vellmoor::EquipmentEntry>> GetMyEquipmentEntry() const;

    int Id = 0;
    EquipmentSet Set = EquipmentSet::Rookie;
    // The same as Id.
    EquipmentEnum EquipmentEntry{};
    QString SetName;
    Character Owner = Character::None;
    std::vector<vellmoor::EquipmentFlags> EquipmentFlags;
    QString bundlePath;
    QString fileName;
    RECORD(EquipmentLibraryEntry, Id, Set, EquipmentEntry, SetName, Owner, EquipmentFlags, bundlePath, fileName)
};

// The catalogue: which items exist, and how attributes and tiers look. Every lookup gives null when nothing matches;
// where two rows share an id, the first counts.
struct EquipmentLibrary : Asset {
    // The attributes' pictures, one attribute after the other.
    Task<> LoadAssetDependencies();
    // Every entry of the catalogue, through its row, all at once. The game reads entries as it shows items, so the
    // inventory loads them when it starts. A row whose entry cannot be loaded is left out, with a warning.
    Task<> LoadEquipmentEntries();

    const EquipmentLibraryEntry* GetEquipmentLibraryEntry(int id) const;
    const EquipmentLibraryEntry* GetEquipmentLibraryEntry(EquipmentEnum id) const;
    // A loaded entry; null before LoadEquipmentEntries, or for an item the catalogue lacks.
    Ref<const vellmoor::EquipmentEntry> GetEquipmentEntry(EquipmentEnum id) const;
    const EquipmentAttributeEntry* GetEquipmentAttributeEntry(AttributeType attribute) const;
    const EquipmentRarity* GetEquipmentRarityEntry(EquipmentTier tier) const;

    std::vector<EquipmentLibraryEntry> LibraryEntries;
    std::vector<EquipmentAttributeEntry> EquipmentAttributeLibrary;
    std::vector<EquipmentRarity> EquipmentRarities;
    RECORD(EquipmentLibrary, LibraryEntries, EquipmentAttributeLibrary, EquipmentRarities)

private:
    std::map<EquipmentEnum, Ref<const vellmoor::EquipmentEntry>> loadedEntries_;
};

}  // namespace vellmoor
