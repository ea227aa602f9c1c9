#pragma once

#include "platform/assets/asset.h"

namespace vellmoor {

// The economy's draw of one item.
struct EquipmentGachaEntry;

// One more than the EquipmentTier of the same name.
NAMED_ENUM(ItemRarity, None, Worn, Normal, Good, Perfect, Legendary, Heroic);

struct ItemGiveawayEntry {
    Ref<EquipmentGachaEntry> ItemToGive;
    ItemRarity Rarity = ItemRarity::None;
    RECORD(ItemGiveawayEntry, ItemToGive, Rarity)
};

// The gift for veteran players: three items for each hero, by the world that the hero has reached.
struct ItemGiveawayConfig : Asset {
    using Items = std::vector<ItemGiveawayEntry>;

    Items World1TobrenItems, World2TobrenItems, World3TobrenItems, World4TobrenItems, World5TobrenItems;
    Items World1MaelisItems, World2MaelisItems, World3MaelisItems, World4MaelisItems, World5MaelisItems;
    RECORD(ItemGiveawayConfig, World1TobrenItems, World2TobrenItems, World3TobrenItems, World4TobrenItems,
           World5TobrenItems, World1MaelisItems, World2MaelisItems, World3MaelisItems, World4MaelisItems,
           World5MaelisItems)
};

}  // namespace vellmoor
