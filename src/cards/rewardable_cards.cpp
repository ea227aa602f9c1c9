#include "cards/rewardable_cards.h"

#include "cards/card_tools.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

REGISTER_ASSETS(RewardableCardsPoolConfig);

void CardEntry::FromJson(const JsonReader& json) {
    if (!json.Value().isString()) return json.ReadFields(*this);
    // A card that refers back to this pool is still being read, but these fields come before its steps.
    const auto card = json.As<Ref<CardConfig>>();
    *this = {card->CardId, card->CardOwner, card->CardRarity, card->CardType, card->AssetName()};
}

Task<Ref<CardConfig>> CardEntry::LoadConfig() const {
    return CardTools::LoadCard(CardTools::GetCardBundleName(CardOwner), ConfigFile);
}

}  // namespace vellmoor
