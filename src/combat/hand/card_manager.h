/*
 * Declares the keeper of the battle hand, which moves cards between draw pile, hand and discard
 * pile. A card in the hand is listed in drawnCards_ and occupies a slot that is absent from
 * freeSlots_; TryToRefillHand sets up both and HandleDiscardCard undoes both, so changes to one
 * list must keep the other in step. Plays, draws and discards are routines that overlap, and they
 * share these lists.
 */
#pragma once

#include <deque>

#include "combat/hand/i_card_manager.h"

namespace vellmoor {

class CardManager : public ICardManager {
public:
    bool CanInteract() const override;
    void SetInteraction(bool active) override;

    Task<> Setup(std::vector<CardSlotGraphics*> slots, DeckGraphics* drawPile, DeckGraphics* discardPile,
                 IActionCounter* actionCounter, Ref<IComboManager> comboManager, TooltipGraphics* tooltip) override;
    Task<> ResetCards(Ref<Deck> drawPile, Ref<Deck> discardPile) override;
    Task<> ChangeDeck(Ref<Deck> deck) override;
    void SetPlayerDeck(Ref<Deck> deck) override;
    void SetPlayerDiscard(Ref<Deck> deck) override;

    Routine ApplyStickinessOnRandomSlot() override;
    Routine ClearStickiness() override;

    Routine TryToRefillHand() override;
    Routine RefillDeck() override;
    Routine DiscardHand() override;

    Routine PlayCard(CardCombatGraphics* card) override;
    void RequestPlayingCardToStop() override;
    // Null except while PlayCard is resolving a card.
    Ref<Card> GetCardBeingPlayed() const override { return playingCard_; }
    void ResetIsPlayingCard() override { playingCard_ = nullptr; }

    Routine DiscardCard(CardCombatGraphics* card, bool skipAnimation) override;
    Routine DiscardCardWithRecycleAnim(CardCombatGraphics* card) override;
    Routine ExileCard(CardCombatGraphics* card) override;
    void TryToDestroyDiscardedCards() override;
    // Rises only once the exile animation has ended.
    int GetExiledCardCount() const override { return numberOfExiledCards_; }
    void ResetCardCounter() override { numberOfExiledCards_ = 0; }

    Routine AddTemporaryCards(CardPile pile, CardList cards) override;
    Routine AddRunCards(CardPile pile, CardList cards) override;
    Routine RemoveTemporaryCards() override;

    std::vector<Ref<CardCombatGraphics>> GetHand() const override { return drawnCards_; }
    CardList GetDrawPileCards() const override;
    CardList GetDiscardPileCards() const override;
    Task<CardList> GetDeckCards() override;

    void ReplaceRandomCard(Ref<CardConfig> config) override;
    void MakeARandomCardOnHandToBeNoticed() override;

private:
    // Between draws, and after discards.
    static constexpr double kShortPause = 0.06;

    Deck& DrawPile() const;
    Deck& DiscardPile() const;
    bool IsInHand(const CardCombatGraphics* card) const;
    // Returns true only to the first caller for a card, who then decides where the card goes.
    bool HandleDiscardCard(CardCombatGraphics* card);
    Routine DiscardAndDestroy(CardCombatGraphics* card);
    Routine MoveToDrawPile(Ref<Card> card);
    Routine RunOnDrawEffects(CardCombatGraphics* card);
    Routine ResolveCard(CardCombatGraphics* card);
    Routine AddToPile(CardPile pile, CardList cards);

    bool canInteract_ = false;
    // All slots, locked or not, as given to Setup; freeSlots_ holds the unoccupied ones.
    std::vector<CardSlotGraphics*> cardSlots_;
    // Oldest freed first.
    std::deque<CardSlotGraphics*> freeSlots_;
    // These raw pointers are null until Setup and are not deleted here.
    DeckGraphics* deckHolder_ = nullptr;
    DeckGraphics* discardPileHolder_ = nullptr;
    TooltipGraphics* tooltip_ = nullptr;
    IActionCounter* actionCounter_ = nullptr;
    Ref<IComboManager> comboManager_;
    // Keeps the views alive while they are in the hand.
    std::vector<Ref<CardCombatGraphics>> drawnCards_;
    // Weak, so that a view destroyed after its flight is not kept alive by this list.
    std::vector<std::weak_ptr<CardCombatGraphics>> discardedCards_;
    int numberOfExiledCards_ = 0;
    CardList tempCards_;
    Ref<Card> playingCard_;
};

}  // namespace vellmoor
