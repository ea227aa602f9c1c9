#pragma once

#include "platform/async/lifetime.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

struct AdventureNodeConfig;

NAMED_ENUM(AdventureNodeType, None = 0, Combat = 1, Event = 2);
NAMED_ENUM(EncounterType, None = 0, NormalFight, MiniBossFight, BossFight, Event);
NAMED_ENUM(EventType, None = 0, Random, Camp, UpgradeCard, RemoveCard, DuplicateCard, PurchaseCard, TrainingCardStore);

// One of the paths that a stage offers.
struct EncounterOption {
    AdventureNodeType type = AdventureNodeType::None;
    Ref<AdventureNodeConfig> config;
    // Its place in the stage's pool.
    int variationIndex = 0;
};

}  // namespace vellmoor
