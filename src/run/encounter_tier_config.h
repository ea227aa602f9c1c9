#pragma once

#include "economy/gacha/gacha_box_rarity.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"
#include "platform/async/task.h"

namespace vellmoor {

struct EquipmentEntry;
struct GachaBoxConfig;

struct TierGachaChest {
    // A rarer chest's chance is counted inside a commoner one's.
    float WeightInPercentage = 0;
    vellmoor::GachaBoxRarity GachaBoxRarity = vellmoor::GachaBoxRarity::Common;
    Ref<vellmoor::GachaBoxConfig> GachaBoxConfig;
    RECORD(TierGachaChest, WeightInPercentage, GachaBoxRarity, GachaBoxConfig)
};

// What the fights of one stretch of a world share.
struct EncounterTierConfig : Asset {
    std::vector<TierGachaChest> PossibleGachaChests;
    // The battle's backdrop.
    PictureRef TierBackground;
    RECORD(EncounterTierConfig, PossibleGachaChests, TierBackground)

    std::optional<TierGachaChest> GetTierGachaChest() const;
    // Grants an item from the chest, and gives it with its tier; null and 0 for no chest.
    static Task<std::pair<Ref<const EquipmentEntry>, int>> GetTierGachaReward(std::optional<TierGachaChest> chest);
};

struct IndexGachaConfig {
    // Counted from 1.
    int OrderIndex = 0;
    GachaBoxRarity GachaRarity = GachaBoxRarity::Common;
    Ref<vellmoor::GachaBoxConfig> GachaBoxConfig;
    RECORD(IndexGachaConfig, OrderIndex, GachaRarity, GachaBoxConfig)
};

// The boxes that a player's first chests must hold.
struct CustomForcedGachaConfig : Asset {
    std::vector<IndexGachaConfig> indexGachaConfigs;
    RECORD(CustomForcedGachaConfig, indexGachaConfigs)

    // No box for an order number that is not forced.
    std::pair<Ref<GachaBoxConfig>, GachaBoxRarity> GetGachaConfigByOrderIndex(int index) const;
    int GetMaxOrderIndex() const;
};

}  // namespace vellmoor
