#pragma once

#include "cards/card.h"
#include "platform/async/event.h"

namespace vellmoor {

// An ordered list of cards whose first is the top: the run deck, a pile in battle, a popup's list. Held by Ref.
class Deck : public Shared {
public:
    // An empty deck. Making one re-seeds the shared generator with the run's card-draw seed.
    Deck();
    // Leaves the generator alone.
    explicit Deck(CardList cards) : Cards(std::move(cards)) {}

    // Keeps the authored order in the swordsman's first battle, until its tutorial has been seen.
    Task<> Shuffle();
    // Takes the top card, or gives null. The pile's owner makes the card's view.
    Ref<Card> Draw();

    void AddCard(Ref<Card> card);
    void AddCard(const CardList& cards);
    // These three raise no event. New cards go to the bottom.
    void UpgradeCard(Ref<Card> card);
    void DuplicateCard(const Ref<Card>& card);
    void RemoveCard(const Ref<Card>& card);

    CardConfigs GetConfigs() const;

    CardList Cards;
    Event<> OnCardsAmountChanged;
};

}  // namespace vellmoor
