/*
 * Keeps the ordered card list behind a pile: cards leave at the front and join at the back. Draw
 * and AddCard raise OnCardsAmountChanged only after the list has changed, so a listener can
 * already read the new size. Shuffling, which keeps the size, raises nothing.
 */
#include "cards/deck.h"

#include "core/game_services.h"
#include "core/tools/rng.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"

namespace vellmoor {

Deck::Deck() {
    Rng::Seed(Get<IProgressionManager>()->GetCurrentCardDrawRngSeed());
}

Task<> Deck::Shuffle() {
    const auto progression = Get<IProgressionManager>();
    if (progression->GetSelectedCharacter() == Character::Swordsman && progression->IsFirstCombat() &&
        !co_await Get<ITutorialService>()->HasSeen(TutorialKey::SwordsmanUseCards)) {
        co_return;
    }

    std::multimap<int, Ref<Card>> byKey;
    // Each card gets a random key and the map returns them in key order: keys 70, 5 and 31 for A,
    // B and C give B, C, A. A multimap keeps both cards when two keys are equal.
    for (const Ref<Card>& card : Cards) byKey.emplace(Rng::Range(0, std::numeric_limits<int>::max()), card);
    Cards.clear();
    for (const auto& [key, card] : byKey) Cards.push_back(card);
}

Ref<Card> Deck::Draw() {
    if (Cards.empty()) return nullptr;
    const Ref<Card> top = Cards.front();
    Cards.erase(Cards.begin());
    OnCardsAmountChanged();
    return top;
}

void Deck::AddCard(Ref<Card> card) {
    Cards.push_back(std::move(card));
    OnCardsAmountChanged();
}

void Deck::AddCard(const CardList& cards) {
    // Walks a copy, because the argument may be this deck's own Cards, which each push changes.
    for (const Ref<Card>& card : CardList(cards)) AddCard(card);
}

void Deck::UpgradeCard(Ref<Card> card) {
    const Ref<CardConfig> upgrade = card->Config->CardUpgradeConfig;
    // Thrown before the removal, so that a failed upgrade leaves the deck as it was.
    if (!upgrade) throw Error(QString("The card \"%1\" has no upgrade").arg(card->Config->AssetName()));
    RemoveCard(card);
    Cards.push_back(std::make_shared<Card>(upgrade));
}

void Deck::DuplicateCard(const Ref<Card>& card) {
    Cards.push_back(std::make_shared<Card>(card->Config));
}

void Deck::RemoveCard(const Ref<Card>& card) {
    if (const auto found = std::ranges::find(Cards, card); found != Cards.end()) Cards.erase(found);
}

CardConfigs Deck::GetConfigs() const {
    CardConfigs configs;
    for (const Ref<Card>& card : Cards) configs.push_back(card->Config);
    return configs;
}

}  // namespace vellmoor
