#pragma once

#include "cards/views/list_cards.h"
#include "platform/animation/animator.h"

namespace vellmoor {

// A place for a card on offer. In QML: TrainingOffer.
class TrainingCardEventSlot : public View {
    Q_OBJECT

public:
    VIEW_REF(CardDeckViewerGraphics, card)
    VIEW_REF(Animator, animator)
    VIEW_REF(Button, takeCardButton)

    Routine ShowCard(Ref<Card> offered);
    Routine HideCard();

private:
    void OnCreate() override;

    bool isHidden_ = true;
};

// A place for a card that was taken. In QML: TrainingPick.
class TrainingSelectedSlot : public View {
    Q_OBJECT

public:
    VIEW_REF(CardGraphics, card)
    VIEW_REF(Animator, animator)

    void Setup(Ref<Card> taken);
};

}  // namespace vellmoor
