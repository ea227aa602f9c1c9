#pragma once

#include "cards/card_pool_config.h"
#include "core/constants/character.h"

namespace vellmoor {

// The prices and limits of the card shop that opens a run.
struct TrainingCardEventRemoteConfig {
    static constexpr auto kRemoteKey = "TrainingCardEvent";
    int RegularCardsOffered = 0;
    int InitialHCRefreshCost = 0;
    int IncrementalHCRefreshCost = 0;
    int HCRefreshLimitOffered = 0;
    int TakeCardLimit = 0;
    int CardPackEnergyCost = 0;
    RECORD(TrainingCardEventRemoteConfig, RegularCardsOffered, InitialHCRefreshCost, IncrementalHCRefreshCost,
           HCRefreshLimitOffered, TakeCardLimit, CardPackEnergyCost)
};

// The designers' reference values for the record above. The shop itself reads only that record.
struct TrainingCardEventConfig : Asset {
    int regularCardsOffered = 3;
    int initialHCRefreshCost = 100;
    int incrementalHCRefreshCost = 100;
    int hcRefreshLimitOffered = 3;
    int cardPackEnergyCost = 1;
    int takeCardLimit = 2;
    RECORD(TrainingCardEventConfig, regularCardsOffered, initialHCRefreshCost, incrementalHCRefreshCost,
           hcRefreshLimitOffered, cardPackEnergyCost, takeCardLimit)

    static Task<Ref<TrainingCardEventConfig>> LoadConfig();
};

// Either threshold opens the shop.
struct TrainingCardEventUnlockConfig : Asset {
    int numberOfRunsToUnlockTrainingCardEvent = 5;
    int worldReachedToUnlockTrainingCardEvent = 2;
    RECORD(TrainingCardEventUnlockConfig, numberOfRunsToUnlockTrainingCardEvent, worldReachedToUnlockTrainingCardEvent)

    static Task<Ref<TrainingCardEventUnlockConfig>> LoadConfig();
};

// The cards that the shop of one mode may offer.
struct TrainingCardEventCardPoolConfig : Asset {
    bool useGenericWhiteList = false;
    Ref<CardPoolConfig> genericWhiteList;
    std::vector<WorldCardPool> whiteListByWorld;
    std::vector<WorldCardPool> banListByWorld;
    RECORD(TrainingCardEventCardPoolConfig, useGenericWhiteList, genericWhiteList, whiteListByWorld, banListByWorld)

    static Task<Ref<TrainingCardEventCardPoolConfig>> LoadConfig(QString name);

    // The world's white list without its ban list. `world` counts from 1.
    std::vector<CardLoaderSerialized> GetCardPoolAfterBanList(int world) const;
    // Those of them that are the hero's or neutral.
    Task<CardConfigs> GetCardShopPool(Character character, int world) const;
    std::vector<Ref<CardPoolConfig>> GetAllCardPoolConfigs() const;
};

}  // namespace vellmoor
