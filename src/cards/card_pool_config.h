#pragma once

#include "cards/card_config.h"
#include "content/archives/asset_loader_serialized.h"

namespace vellmoor {

// Cards by name, so that a built-in pool may list downloadable ones.
struct CardPoolConfig : Asset {
    std::vector<CardLoaderSerialized> cardPool;
    RECORD(CardPoolConfig, cardPool)
};

struct WorldCardPool {
    // Counted from 1.
    int World = 0;
    Ref<CardPoolConfig> CardPool;
    RECORD(WorldCardPool, World, CardPool)
};

// The offer that a shop has drawn for a world.
struct SortedCardPool {
    int World = 0;
    CardConfigs SortedPool;
};

}  // namespace vellmoor
