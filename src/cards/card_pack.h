#pragma once

#include <map>

#include "cards/rewardable_cards.h"
#include "platform/assets/picture_ref.h"

namespace vellmoor {

NAMED_ENUM(PackRarity, BackupSpecial = -1, None = 0, Common = 1, Uncommon = 2, Rare = 3, Special = 4);

// The relative weight of one rarity among a pack's odds.
struct CardRarityChanceWeights {
    vellmoor::CardRarity CardRarity = vellmoor::CardRarity::Common;
    int ChanceWeight = 0;
    RECORD(CardRarityChanceWeights, CardRarity, ChanceWeight)
};

// A card pack: the rarities that it always holds, and the odds for its other places, walked in their written order.
struct PackConfig : Asset {
    PackRarity Rarity = PackRarity::None;
    PictureRef RarityIcon;
    Ref<PackConfig> postUpgradePack;
    std::vector<CardRarity> forcedCardRarities;
    std::vector<CardRarityChanceWeights> cardRarityChanceWeights;
    // When given, even as null, it takes the place of postUpgradePack.
    Ref<PackConfig> postUpgradePackOverride;
    bool hasPostUpgradePackOverride = false;
    RECORD(PackConfig, Rarity, RarityIcon, postUpgradePack, forcedCardRarities, cardRarityChanceWeights,
           postUpgradePackOverride)
    void FromJson(const JsonReader& json);

    // What the pack's log line tells of it: nothing as yet.
    QString GetPackDataAndChancesLog() const { return {}; }

    // Null for a pack that cannot be upgraded.
    Ref<PackConfig> PostUpgradePack() const {
        return hasPostUpgradePackOverride ? postUpgradePackOverride : postUpgradePack;
    }
};

// Draws the cards that a pack offers, from the shared generator.
class CardPackOpenLogic {
public:
    explicit CardPackOpenLogic(Ref<RewardableCardsPoolConfig> anyCharacterFallbackCardsPool)
        : fallbackPool_(std::move(anyCharacterFallbackCardsPool)) {}

    // A place whose rarity neither pool can supply is left out.
    std::vector<CardEntry> DrawRewardCardEntries(const std::vector<CardEntry>& rewardPool,
                                                 const PackConfig& pack) const;

private:
    Ref<RewardableCardsPoolConfig> fallbackPool_;
};

}  // namespace vellmoor
