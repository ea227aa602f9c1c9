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
    // Loads the entry from that archive the first time it is asked for, and keeps it; whoever asks while it loads
    // shares the load, and whoever asks later has it at once. Null when the archive has no such entry, which is then
    // asked again the next time.
    Task<Ref<const vellmoor::EquipmentEntry>> GetMyEquipmentEntry() const;
    // The entry once it has loaded; null before.
    Ref<const vellmoor::EquipmentEntry> LoadedEquipmentEntry() const;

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

    // The entry and its load, shared with the load, which may outlast the row. Made on the first demand.
    struct LoadedEntry {
        Ref<const vellmoor::EquipmentEntry> entry;
        std::optional<Task<Ref<const vellmoor::EquipmentEntry>>> loading;
    };
    mutable std::shared_ptr<LoadedEntry> loaded;
};

// The catalogue: which items exist, and how attributes and tiers look. Every lookup gives null when nothing matches;
// where two rows share an id, the first counts. No item's entry is loaded until something asks for it: the inventory
// asks for those of the items in the save as it reads them, and a reward for those of what it may give before it
// gives it.
struct EquipmentLibrary : Asset {
    static constexpr auto kArchive = "equipment/library";
    static constexpr auto kAssetName = "EquipmentLibrary";

    // The attributes' pictures, one attribute after the other.
    Task<> LoadAssetDependencies();
    // The entries of these items, all loading at once, and done at once when they have all loaded before. An item
    // that the catalogue lacks, or whose entry is not in its archive, is passed over: its entry stays null.
    Task<> LoadEquipmentEntries(const std::vector<EquipmentEnum>& ids) const;
    // The entry of an item through its row; null for an item that the catalogue lacks.
    Task<Ref<const vellmoor::EquipmentEntry>> LoadEquipmentEntry(EquipmentEnum id) const;

    const EquipmentLibraryEntry* GetEquipmentLibraryEntry(int id) const;
    const EquipmentLibraryEntry* GetEquipmentLibraryEntry(EquipmentEnum id) const;
    // An entry that has loaded; null before, or for an item that the catalogue lacks.
    Ref<const vellmoor::EquipmentEntry> GetLoadedEquipmentEntry(EquipmentEnum id) const;
    const EquipmentAttributeEntry* GetEquipmentAttributeEntry(AttributeType attribute) const;
    const EquipmentRarity* GetEquipmentRarityEntry(EquipmentTier tier) const;

    std::vector<EquipmentLibraryEntry> LibraryEntries;
    std::vector<EquipmentAttributeEntry> EquipmentAttributeLibrary;
    std::vector<EquipmentRarity> EquipmentRarities;
    RECORD(EquipmentLibrary, LibraryEntries, EquipmentAttributeLibrary, EquipmentRarities)
};

}  // namespace vellmoor
