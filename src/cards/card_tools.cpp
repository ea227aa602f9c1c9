/*
 * Loads card configs from the archive of each owner, finds them by name or id, and turns them into
 * cards or sorted lists. Upgrades nested in a card are not assets of their own, so the loaders
 * here reach them through the card that holds them.
 */
#include "cards/card_tools.h"

#include "cards/card.h"
#include "content/archives/bundle_resources.h"

namespace vellmoor {

namespace {

constexpr CardOwner kOwners[] = {CardOwner::Neutral, CardOwner::Warrior, CardOwner::Mage};

// The owner's cards, each followed by the upgrade that is written inside it.
Task<CardConfigs> LoadCardsOf(CardOwner owner) {
    CardConfigs cards;
    const CardConfigs assets =
        co_await BundleResources::LoadAllAssetsAsync<CardConfig>(CardTools::GetCardBundleName(owner));
    for (const Ref<CardConfig>& card : assets) {
        cards.push_back(card);
        const Ref<CardConfig>& upgrade = card->CardUpgradeConfig;
        // The suffix marks an upgrade nested in this card. One without it is a separate asset, and
        // adding it here could list it twice.
        if (upgrade && upgrade->AssetName().endsWith(CardConfig::kUpgradeSuffix)) cards.push_back(upgrade);
    }
    co_return cards;
}

}  // namespace

QString CardTools::GetCardBundleName(Character character) {
    switch (character) {
        case Character::None:
            return GetCardBundleName(CardOwner::Neutral);
        case Character::Swordsman:
            return GetCardBundleName(CardOwner::Warrior);
        case Character::Witch:
            return GetCardBundleName(CardOwner::Mage);
        default:
            throw Error("There are no cards for the character " + EnumName(character));
    }
}

QString CardTools::GetCardBundleName(CardOwner owner) {
    switch (owner) {
        case CardOwner::Neutral:
            return "cards/config/neutral";
        case CardOwner::Warrior:
            return "cards/config/swordsman";
        case CardOwner::Mage:
            return "cards/config/witch";
    }
    throw Error("There are no cards for the owner " + EnumName(owner));
}

Task<Ref<CardConfig>> CardTools::LoadCard(QString bundle, QString name) {
    if (!name.endsWith(CardConfig::kUpgradeSuffix)) {
        co_return co_await BundleResources::LoadAssetAsync<CardConfig>(bundle, name);
    }
    // The base card is loaded by the name without its one-character suffix, and its upgrade is
    // returned: "Name+" loads "Name". A missing card and a card without an upgrade both give null.
    const Ref<CardConfig> card = co_await LoadCard(bundle, name.chopped(1));
    co_return card ? card->CardUpgradeConfig : nullptr;
}

Task<Ref<CardConfig>> CardTools::FindCard(int id) {
    // Archives are loaded one at a time and the search ends at the first match, so later ones are
    // not loaded needlessly.
    for (const CardOwner owner : kOwners) {
        const CardConfigs cards = co_await LoadCardsOf(owner);
        const auto found = std::ranges::find(cards, id, &CardConfig::CardId);
        if (found != cards.end()) co_return *found;
    }
    co_return nullptr;
}

Task<CardConfigs> CardTools::GetAllCardConfigs() {
    CardConfigs all;
    for (const CardOwner owner : kOwners) std::ranges::copy(co_await LoadCardsOf(owner), std::back_inserter(all));
    co_return all;
}

CardList CardTools::GetCardsFromConfigs(const CardConfigs& configs) {
    CardList cards;
    // Each entry gets its own Card, so a config listed twice gives two cards with separate
    // identities.
    for (const Ref<CardConfig>& config : configs) cards.push_back(std::make_shared<Card>(config));
    return cards;
}

void CardsSorting::SortingCards(CardList& cards) {
    std::erase_if(cards, [](const Ref<Card>& card) { return card->CardType == CardType::None; });
    std::ranges::stable_sort(cards, {}, [](const Ref<Card>& card) {
        // All curses get the same key, and the stable sort then keeps their order.
        if (card->CardType == CardType::Curse) return std::tuple(card->CardType, false, 0);
        // False sorts before true, so the test is for not being upgraded: within one colour,
        // upgrade 1012 comes before base card 5.
        return std::tuple(card->CardType, card->Config->CardTier != CardTier::Upgraded, card->Config->CardId);
    });
}

}  // namespace vellmoor
