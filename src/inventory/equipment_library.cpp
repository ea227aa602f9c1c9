#include "inventory/equipment_library.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "inventory/item_giveaway_config.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

QString EquipmentAttributeEntry::Name() const {
    return Localize(nameLocalization);
}

Task<> EquipmentLibrary::LoadAssetDependencies() {
    std::vector<Task<std::vector<Ref<EquipmentEntry>>>> loads;
    for (const EquipmentSet set : Sets) {
        loads.push_back(
            BundleResources::LoadAllAssetsAsync<EquipmentEntry>("equipment/sets/" + EnumName(set).toLower()));
    }
    for (const auto& load : loads) {
        for (const Ref<EquipmentEntry>& entry : co_await load) LibraryEntries.emplace(entry->Id, entry);
    }
}

Ref<const EquipmentEntry> EquipmentLibrary::GetEquipmentLibraryEntry(EquipmentEnum id) const {
    const auto entry = LibraryEntries.find(id);
    return entry == LibraryEntries.end() ? nullptr : entry->second;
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
