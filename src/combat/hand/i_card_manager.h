#pragma once

#include "cards/card_list.h"
#include "platform/async/task.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

class CardCombatGraphics;
class CardSlotGraphics;
class Deck;
class DeckGraphics;
class IActionCounter;
class IComboManager;
class TooltipGraphics;
struct CardConfig;

// `Deck` is the draw pile.
NAMED_ENUM(CardPile, Deck = 0, Discard = 1);

QString GetLocalizedName(CardPile pile);

// Owns the cards of a battle: the hand, the two piles, and the card that is being played.
class ICardManager : public Service {
public:
    // Whether the hand takes drags.
    virtual bool CanInteract() const = 0;
    // The battle's buttons follow. Switching it on also releases the default touch key.
    virtual void SetInteraction(bool active) = 0;

    // The draw pile's view must already show its deck.
    virtual Task<> Setup(std::vector<CardSlotGraphics*> slots, DeckGraphics* drawPile, DeckGraphics* discardPile,
                         IActionCounter* actionCounter, Ref<IComboManager> comboManager, TooltipGraphics* tooltip) = 0;
    // Installs new piles and empties the hand.
    virtual Task<> ResetCards(Ref<Deck> drawPile, Ref<Deck> discardPile) = 0;
    virtual Task<> ChangeDeck(Ref<Deck> deck) = 0;
    virtual void SetPlayerDeck(Ref<Deck> deck) = 0;
    // Null stands for a new empty pile.
    virtual void SetPlayerDiscard(Ref<Deck> deck) = 0;

    virtual Routine ApplyStickinessOnRandomSlot() = 0;
    virtual Routine ClearStickiness() = 0;

    virtual Routine TryToRefillHand() = 0;
    // Shuffles the discard pile into the draw pile.
    virtual Routine RefillDeck() = 0;
    // The cards may still be in the air when it ends.
    virtual Routine DiscardHand() = 0;

    virtual Routine PlayCard(CardCombatGraphics* card) = 0;
    virtual void RequestPlayingCardToStop() = 0;
    virtual Ref<Card> GetCardBeingPlayed() const = 0;
    virtual void ResetIsPlayingCard() = 0;

    // The ways out of the hand. They ignore a card that is not in it.
    virtual Routine DiscardCard(CardCombatGraphics* card, bool skipAnimation) = 0;
    virtual Routine DiscardCardWithRecycleAnim(CardCombatGraphics* card) = 0;
    virtual Routine ExileCard(CardCombatGraphics* card) = 0;
    virtual void TryToDestroyDiscardedCards() = 0;
    virtual int GetExiledCardCount() const = 0;
    virtual void ResetCardCounter() = 0;

    // These two show the cards until the player touches the screen.
    virtual Routine AddTemporaryCards(CardPile pile, CardList cards) = 0;
    virtual Routine AddRunCards(CardPile pile, CardList cards) = 0;
    virtual Routine RemoveTemporaryCards() = 0;

    // In the order in which they were drawn.
    virtual std::vector<Ref<CardCombatGraphics>> GetHand() const = 0;
    virtual CardList GetDrawPileCards() const = 0;
    virtual CardList GetDiscardPileCards() const = 0;
    // New cards for the run's saved deck.
    virtual Task<CardList> GetDeckCards() = 0;

    // Both do nothing with an empty hand.
    virtual void ReplaceRandomCard(Ref<CardConfig> config) = 0;
    virtual void MakeARandomCardOnHandToBeNoticed() = 0;
};

inline bool IsPlayingACard(const ICardManager& cards) {
    return cards.GetCardBeingPlayed() != nullptr;
}

}  // namespace vellmoor
