#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/text/label.h"

namespace vellmoor {

// A place in the hand. While stickiness locks it, its card cannot be played. In QML: CardSlot.
class CardSlotGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Animator, animator)
    // Drawn over the slot's card.
    VIEW_REF(QQuickItem, stickiness)

    bool IsLocked() const { return isLocked_; }
    void LockSlot();
    void UnlockSlot();
    void TurnStickinessFeedbackOn();
    void TurnStickinessFeedbackOff() { animator->Play("SticknessOut"); }

private:
    bool isLocked_ = false;
};

// Where a card is let go to be played; it shows while one is held. In QML: CardPlayArea, which ends at the line.
class CardPlayAreaGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQuickItem, limitLine)

    void Setup() { setOpacity(0); }
    void AnimateFading(float targetAlpha, float duration);

private:
    Tween fade_;
};

// Explains the held card. In QML: CardTooltip.
class TooltipGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Animator, toolTipAnimator)
    VIEW_REF(Animator, gradientAnimator)
    VIEW_REF(Label, tip)

    void Show(const QString& text);
    void Hide();
    bool IsShown() const { return isShown_; }

private:
    bool isShown_ = false;
};

}  // namespace vellmoor
