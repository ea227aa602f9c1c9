#pragma once

#include "cards/views/card_graphics.h"
#include "combat/hand/hand_widgets.h"
#include "platform/scene/pointer_area.h"

namespace vellmoor {

class DeckGraphics;

// A card in battle: dragged above the play line, it is played. In QML: HandCard.
class CardCombatGraphics : public CardGraphics {
    Q_OBJECT
    // Degrees about the horizontal and the vertical axis.
    Q_PROPERTY(QPointF tilt MEMBER tilt_ NOTIFY tiltChanged)
    // Letting go now would play the card.
    Q_PROPERTY(bool armed MEMBER isArmed_ NOTIFY armedChanged)

public:
    static constexpr int kFarSortingOrder = 303;
    static constexpr int kNearSortingOrder = 305;

    VIEW_REF(PointerArea, touchArea)
    VIEW_REF(Animator, animator)
    VIEW_REF(Animator, focusAnimator)
    VIEW_REF(Animator, refusalAnimator)
    VIEW_VALUE(float, onDrawHeight, 180)
    VIEW_VALUE(float, onDrawDelay, 0.1f)
    VIEW_VALUE(float, onDrawScale, 1.5f)
    // How much a held card grows, and how far it rises above the finger, to be easy to read.
    Q_PROPERTY(double heldScale READ HeldScale CONSTANT)
    Q_PROPERTY(double heldRise READ HeldRise CONSTANT)
    static constexpr double kHeldScale = 1.3;
    static constexpr double kHeldRise = 24;
    static double HeldScale() { return kHeldScale; }
    static double HeldRise() { return kHeldRise; }
    VIEW_VALUE(float, waitAfterGeneratingCard, 1.2f)
    VIEW_VALUE(float, rotateScaleFactorX, 0.2f)
    VIEW_VALUE(float, rotateScaleFactorY, 0.08f)
    VIEW_VALUE(float, rotateResetFactor, 12)

    QQuickItem* CardContainer = nullptr;
    // Null for a card that is only shown, which takes no input.
    CardSlotGraphics* CardSlot = nullptr;

    // The card starts in the middle of its parent. The tooltip may be null.
    void Setup(Ref<vellmoor::Card> card, QQuickItem* playerDeck, QQuickItem* discardPile, QQuickItem* cardContainer,
               CardPlayAreaGraphics* playArea, TooltipGraphics* tooltip);
    // From now on it takes no input.
    void LeaveHand();
    // Destroys the card, but lets it reach the discard pile first if it is on its way.
    void DestroyOnceLanded();

    Routine AnimateFromDeckToHand(float delay);
    Routine AnimateOnDrawActivated(float delay);
    Routine AnimateToOriginalPosition(float delay);
    Routine AnimateToOriginalPositionAndScale(float delay);
    Routine PlayCardFeedback();
    Routine AnimateFromHandToDiscard(float delay, DeckGraphics* discardPileHolder);
    Routine AnimateFromHandToExile();
    Routine AnimateFromDiscardToDeck(float delay, float scaleTime, float animationTime);
    Routine PlayRecycleAnim();
    Routine PlayForbiddenSpellAnim() { return PlayState("ForbiddenSpell"); }
    Routine AnimateChaosInChaosOut();
    void AnimateCallAttention() { animator->Play("TryingToBeNoticed"); }
    // Puts the card back as it was before a play that was cut short.
    void ReturnToHand();

Q_SIGNALS:
    void tiltChanged();
    void armedChanged();

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    bool IsInteractive() const;
    // In the hand and free, but the hand takes no card now.
    bool MustWait() const;
    bool IsOverPlayLine(QPointF pointer) const;
    QPointF KeptOnScreen(QPointF pointer) const;
    void OnPointerDown(QPointF pointer);
    void OnDrag(QPointF pointer);
    void OnPointerUp(QPointF pointer);
    void PickUp();
    void PutDown();
    void SetTilt(QPointF tilt);

    // A new move or scaling replaces the one before.
    Tween Moving(Tween move);
    Tween Scaling(Tween scaling);
    Routine PlayState(QString state);

    QQuickItem* playerDeck_ = nullptr;
    QQuickItem* discardPile_ = nullptr;
    CardPlayAreaGraphics* playArea_ = nullptr;
    TooltipGraphics* tooltip_ = nullptr;

    QPointF tilt_;
    // Trails the pointer; the gap between them tilts the card.
    QPointF lastPosition_;
    bool isHeld_ = false;
    bool isArmed_ = false;
    bool isBeingDiscarded_ = false;
    bool goesOnLanding_ = false;
    Tween move_;
    Tween scaling_;
    Tween tiltReset_;
    Tween glowFade_;
};

}  // namespace vellmoor
