/*
 * Draws a pack's offer place by place: first a rarity, forced or weighted, then a card of that
 * rarity. Cards come from a stock made for that one draw, which uses the reward pool until a
 * rarity runs out and then the fallback list. An entry leaves its list when taken.
 */
#include "cards/card_pack.h"

#include "combat/engine/combat_constants.h"
#include "core/logging/i_logger.h"
#include "core/tools/rng.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

namespace {

// The cards that one pack has not offered yet.
class Stock {
public:
    // Both pools are copied, so taking cards never changes the caller's pool or the shared config.
    // A reward entry of a rarity outside Common to Rare throws here.
    Stock(const std::vector<CardEntry>& rewardPool, const RewardableCardsPoolConfig& fallbackPool)
        : fallback_(fallbackPool.PossibleCardEntries), fallbackName_(fallbackPool.AssetName()) {
        for (const CardEntry& entry : rewardPool) Of(entry.Rarity).push_back(entry);
    }

    std::optional<CardEntry> Take(CardRarity rarity) {
        if (!Of(rarity).empty()) return GetRandomAndRemoveFromList(Of(rarity));

        LogInfo(LoggerTags::Combat, QString("[CARD PACK SYSTEM] Card pool for %1 too small. Using fallback list %2")
                                        .arg(EnumName(rarity), fallbackName_));
        // The fallback is searched from its end and not at random: with Common A, Rare B and
        // Common C, two requests for Common give C, then A.
        const auto last = std::ranges::find(fallback_.rbegin(), fallback_.rend(), rarity, &CardEntry::Rarity);
        if (last == fallback_.rend()) return std::nullopt;
        const CardEntry entry = *last;
        // A reverse iterator's base lies one element further on, so it is advanced first to erase
        // the very entry found.
        fallback_.erase(std::next(last).base());
        return entry;
    }

private:
    std::vector<CardEntry>& Of(CardRarity rarity) {
        if (rarity < CardRarity::Common || rarity > CardRarity::Rare) {
            throw Error("A pack cannot hold the rarity " + EnumName(rarity));
        }
        return byRarity_[rarity];
    }

    std::map<CardRarity, std::vector<CardEntry>> byRarity_;
    std::vector<CardEntry> fallback_;
    QString fallbackName_;
};

}  // namespace

REGISTER_ASSETS(PackConfig);

void PackConfig::FromJson(const JsonReader& json) {
    json.ReadFields(*this);
    // The key's presence is recorded because an override of null would otherwise look the same as
    // none.
    hasPostUpgradePackOverride = json.Value().toObject().contains("postUpgradePackOverride");
}

std::vector<CardEntry> CardPackOpenLogic::DrawRewardCardEntries(const std::vector<CardEntry>& rewardPool,
                                                                const PackConfig& pack) const {
    Stock stock(rewardPool, *fallbackPool_);
    LogInfo(LoggerTags::Combat, "[CARD PACK SYSTEM] Pack: " + pack.GetPackDataAndChancesLog());
    const int forced = static_cast<int>(pack.forcedCardRarities.size());
    // Too many forced rarities are only logged; the loop below still gives each its place.
    if (forced > CombatConstants::CardPackQuantity) {
        LogError(LoggerTags::Combat, QString("[CARD PACK SYSTEM] %1 has %2 forced card rarities. Max is %3")
                                         .arg(pack.AssetName())
                                         .arg(forced)
                                         .arg(CombatConstants::CardPackQuantity));
    }

    std::vector<CardRarity> rarities;
    std::vector<int> weights;
    for (const CardRarityChanceWeights& odds : pack.cardRarityChanceWeights) {
        rarities.push_back(odds.CardRarity);
        weights.push_back(odds.ChanceWeight);
    }

    std::vector<CardEntry> offer;
    // With a quantity of 3, one forced rarity leaves two weighted places, and four forced ones
    // make four places.
    for (int place = 0; place < std::max(forced, CombatConstants::CardPackQuantity); ++place) {
        const CardRarity rarity =
            place < forced ? pack.forcedCardRarities[place] : Rng::ChooseOptionWithWeightedChances(rarities, weights);
        if (const auto entry = stock.Take(rarity)) offer.push_back(*entry);
    }
    return offer;
}

}  // namespace vellmoor
