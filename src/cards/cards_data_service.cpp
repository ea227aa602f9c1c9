/*
 * Loads the two card look-up tables and answers queries by scanning them. Create has to finish
 * before either getter is called, since both read their table without a null test.
 */
#include "cards/cards_data_service.h"

#include "content/archives/required_asset.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(CardTypesConfig, CardRaritiesConfig);

Task<Ref<CardsDataService>> CardsDataService::Create() {
    const auto service = std::make_shared<CardsDataService>();
    service->cardTypesConfig_ = co_await LoadRequiredAsset<CardTypesConfig>("card-config", "CardTypesConfig");
    service->cardRaritiesConfig_ = co_await LoadRequiredAsset<CardRaritiesConfig>("card-config", "CardRaritiesConfig");
    co_return service;
}

const CardTypeData* CardsDataService::GetTypeData(CardType type) const {
    const auto& types = cardTypesConfig_->CardTypes;
    const auto found = std::ranges::find(types, type, &CardTypeData::Type);
    // Null means that the table has no entry for the type; with duplicates the first wins. The
    // pointer leads into the loaded config, so it must not outlive it.
    return found == types.end() ? nullptr : &*found;
}

const CardRarityData* CardsDataService::GetRarityData(CardRarity rarity) const {
    const auto& rarities = cardRaritiesConfig_->cardRarityDatas;
    const auto found = std::ranges::find(rarities, rarity, &CardRarityData::Rarity);
    return found == rarities.end() ? nullptr : &*found;
}

}  // namespace vellmoor
