#include "inventory/equipment_library.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/logging/i_logger.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "inventory/item_giveaway_config.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {
namespace {

// The address of the picture once it is found in the archive; empty otherwise.
Task<PictureRef> LoadPicture(QString bundlePath, QString name) {
    if (name.isEmpty()) co_return PictureRef();
    const auto file = co_await BundleResources::LoadAssetAsync<FileAsset>(bundlePath, name);
    co_return file ? PictureRef(bundlePath + '/' + name) : PictureRef();
}

// The entry is the library's, which outlives the loading.
Task<> LoadIcons(EquipmentAttributeEntry* entry) {
    entry->icon = co_await LoadPicture(entry->bundlePath, entry->IconSpriteName);
    entry->frameIcon = co_await LoadPicture(entry->bundlePath, entry->FrameIconSpriteName);
    entry->mergeIcon = co_await LoadPicture(entry->bundlePath, entry->MergeIconSpriteName);
}

PictureRef Loaded(const PictureRef& picture, const char* error) {
    if (picture.isEmpty()) LogError(LoggerTags::Equipments, error);
    return picture;
}

}  // namespace

QString EquipmentAttributeEntry::Name() const {
    return Localize(nameLocalization);
}

Task<> EquipmentAttributeEntry::LoadAndCacheIcons() {
    return LoadIcons(this);
}

PictureRef EquipmentAttributeEntry::GetIcon() const {
    return Loaded(icon, "No Icon loaded. Load not called or failed to load from Bundle");
}

PictureRef EquipmentAttributeEntry::GetFrameIcon() const {
    return Loaded(frameIcon, "No Frame Icon loaded. Load not called or failed to load from Bundle");
}

PictureRef EquipmentAttributeEntry::GetMergeIcon() const {
    return Loaded(mergeIcon, "No Merge Icon loaded. Load not called or failed to load from Bundle");
}

Task<Ref<const EquipmentEntry>> EquipmentLibraryEntry::GetMyEquipmentEntry() const {
    return BundleResources::LoadAssetAsync<const vellmoor::EquipmentEntry>(bundlePath, fileName);
}

Task<> EquipmentLibrary::LoadAssetDependencies() {
    for (EquipmentAttributeEntry& attribute : EquipmentAttributeLibrary) co_await attribute.LoadAndCacheIcons();
}

Task<> EquipmentLibrary::LoadEquipmentEntries() {
    std::vector<std::pair<const EquipmentLibraryEntry*, Task<Ref<const vellmoor::EquipmentEntry>>>> loads;
    for (const EquipmentLibraryEntry& row : LibraryEntries) loads.emplace_back(&row, row.GetMyEquipmentEntry());
    for (auto& [row, load] : loads) {
        // An item whose entry is gone is one the catalogue does not have: nothing can grant it or show it.
        Ref<const vellmoor::EquipmentEntry> entry = co_await load;
        if (entry) {
            loadedEntries_.emplace(row->EquipmentEntry, std::move(entry));
        } else {
            LogWarning(LoggerTags::Equipments, "The catalogue's " + row->bundlePath + '/' + row->fileName +
                                                   " cannot be loaded; the item is left out");
        }
    }
}

const EquipmentLibraryEntry* EquipmentLibrary::GetEquipmentLibraryEntry(int id) const {
    const auto entry = std::ranges::find(LibraryEntries, id, &EquipmentLibraryEntry::Id);
    return entry == LibraryEntries.end() ? nullptr : &*entry;
}

const EquipmentLibraryEntry* EquipmentLibrary::GetEquipmentLibraryEntry(EquipmentEnum id) const {
    const auto entry = std::ranges::find(LibraryEntries, id, &EquipmentLibraryEntry::EquipmentEntry);
    return entry == LibraryEntries.end() ? nullptr : &*entry;
}

Ref<const EquipmentEntry> EquipmentLibrary::GetEquipmentEntry(EquipmentEnum id) const {
    const auto entry = loadedEntries_.find(id);
    return entry == loadedEntries_.end() ? nullptr : entry->second;
}

const EquipmentAttributeEntry* EquipmentLibrary::GetEquipmentAttributeEntry(AttributeType attribute) const {
    const auto entry = std::ranges::find(EquipmentAttributeLibrary, attribute, &EquipmentAttributeEntry::Type);
    return entry == EquipmentAttributeLibrary.end() ? nullptr : &*entry;
}

const EquipmentRarity* EquipmentLibrary::GetEquipmentRarityEntry(EquipmentTier tier) const {
    const auto entry = std::ranges::find(EquipmentRarities, tier, &EquipmentRarity::Tier);
    return entry == EquipmentRarities.end() ? nullptr : &*entry;
}

REGISTER_ASSETS(EquipmentLibrary, ItemGiveawayConfig);

}  // namespace vellmoor
