#pragma once

#include "economy/gacha/gacha_box_rarity.h"
#include "platform/async/lifetime.h"

namespace vellmoor {

struct GachaBoxConfig;

// The box behind a chest, as a chest provider chooses it when the chest is opened.
struct ProvidedChest {
    // Null when the provider has none to offer.
    Ref<GachaBoxConfig> Box;
    GachaBoxRarity Rarity = GachaBoxRarity::Common;
};

}  // namespace vellmoor
