/*
 * Declares the tables of card looks and rarity badges and the service that loads them once and
 * then serves pointers into them.
 */
#pragma once

#include "cards/i_cards_data_service.h"
#include "platform/async/task.h"

namespace vellmoor {

struct CardTypesConfig : Asset {
    std::vector<CardTypeData> CardTypes;
    RECORD(CardTypesConfig, CardTypes)
};

struct CardRaritiesConfig : Asset {
    std::vector<CardRarityData> cardRarityDatas;
    RECORD(CardRaritiesConfig, cardRarityDatas)
};

// Gives each card colour its look and each rarity its badge.
class CardsDataService : public ICardsDataService {
public:
    // Obtain the service from here: one constructed directly has null configs, which the getters
    // would dereference.
    static Task<Ref<CardsDataService>> Create();

    const CardTypeData* GetTypeData(CardType type) const override;
    const CardRarityData* GetRarityData(CardRarity rarity) const override;

private:
    Ref<CardRaritiesConfig> cardRaritiesConfig_;
    Ref<CardTypesConfig> cardTypesConfig_;
};

}  // namespace vellmoor
