#pragma once

#include "cards/deck.h"
#include "cards/views/card_graphics.h"
#include "platform/animation/animator.h"
#include "ui/kit/button.h"

namespace vellmoor {

// A card that is shown on its way into a pile or out of one.
class CardVisualFeedbackGraphics : public CardGraphics {
    Q_OBJECT

public:
    VIEW_REF(Animator, animator)
    VIEW_VALUE(float, floatingTweenAnchorOffset, 10)
    VIEW_VALUE(float, floatingTweenLoopDuration, 1)
    VIEW_VALUE(float, removeShowCardWaitDuration, 0.8f)

    // Floats at `origin` until the player touches the screen.
    Routine AnimateCardAdd(QQuickItem* origin, QQuickItem* target);
    Routine AnimateCardRemove(QQuickItem* origin, QQuickItem* target);

private:
    Routine AnimateToTarget(QQuickItem* target, double targetScale);
};

// The places at which those cards are shown, over the dimmed screen.
class CardGridPositionCalculator : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, gridLayoutGroup)
    VIEW_LIST(QQuickItem, places)
    VIEW_VALUE(int, doubleColumnsMax, 4)

    int MaxQuantity() const { return static_cast<int>(places.size()); }
    std::vector<QQuickItem*> GetPositions(int quantity);
};

// A pile of cards with its count. In QML: CardPile.
class DeckGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, button)
    VIEW_REF(Label, cardsAmount)
    VIEW_REF(Animator, animator)
    VIEW_REF(QQmlComponent, overlayTemplate)
    VIEW_REF(QQmlComponent, cardTemplate)

    Ref<vellmoor::Deck> Deck;

    void Setup(Ref<vellmoor::Deck> deck);
    void UpdateCardsAmount(int newAmount);

    void AnimateCardAdding() { animator->SetTrigger("addCard"); }
    void AnimateCardDrawing() { animator->SetTrigger("drawCard"); }
    void AnimateShuffle() { animator->SetTrigger("shuffle"); }

    Routine ShowCardsAddedFeedback(CardList cards) { return ShowCards(std::move(cards), true); }
    Routine ShowCardsRemovedFeedback(CardList cards) { return ShowCards(std::move(cards), false); }

private:
    void OnCardsAmountChanged();
    Routine ShowCards(CardList cards, bool areAdded);
    Routine ShowBatch(CardGridPositionCalculator* grid, CardList cards, bool areAdded);
};

}  // namespace vellmoor
