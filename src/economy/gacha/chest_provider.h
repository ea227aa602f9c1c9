#pragma once

#include "economy/gacha/gacha_box.h"
#include "economy/gacha/gacha_box_rarity.h"
#include "economy/gacha/provided_chest.h"
#include "platform/async/task.h"

namespace vellmoor {

// Chooses the box behind a chest at the moment it is opened.
struct ChestProvider : Asset {
    virtual Task<ProvidedChest> GetChest() const = 0;
};

// Offers the box of the furthest world that any hero has reached.
struct HighestWorldChestProvider : ChestProvider {
    GachaBoxRarity GachaRarity = GachaBoxRarity::Common;
    std::vector<Ref<GachaBoxConfig>> OrderedGachaConfigs;
    RECORD(HighestWorldChestProvider, GachaRarity, OrderedGachaConfigs)

    Task<ProvidedChest> GetChest() const override;
};

}  // namespace vellmoor
