/*
 * Shows the state of the hand's surroundings: locked slots, the play area's fade and the tooltip.
 * Slots and tooltip remember whether they are on, so that switching off twice plays no second
 * animation.
 */
#include "combat/hand/hand_widgets.h"

#include "combat/hand/card_combat_graphics.h"
#include "core/constants/sorting.h"
#include "platform/scene/placement.h"

namespace vellmoor {

void CardSlotGraphics::LockSlot() {
    isLocked_ = true;
    TurnStickinessFeedbackOn();
}

void CardSlotGraphics::UnlockSlot() {
    if (std::exchange(isLocked_, false)) TurnStickinessFeedbackOff();
}

void CardSlotGraphics::TurnStickinessFeedbackOn() {
    // That is 304, above a resting card at 303 but below a held one at 305.
    SetSortingOrder(stickiness, CardCombatGraphics::kFarSortingOrder + 1);
    animator->Play("SticknessIn");
}

void CardPlayAreaGraphics::AnimateFading(float targetAlpha, float duration) {
    // An older fade would go on changing the same opacity.
    fade_.Kill();
    fade_ = Tweens::Fade(this, targetAlpha, duration);
}

// A card whose steps have nothing to say shows no empty panel.
void TooltipGraphics::Show(const QString& text) {
    // Text of nothing but spaces and line breaks becomes empty here and hides the panel.
    tip->SetText(text.simplified());
    if (tip->Text().isEmpty()) return Hide();
    isShown_ = true;
    SetSortingOrder(this, static_cast<int>(Sorting::HigherHud));
    setVisible(true);
    toolTipAnimator->Play("ToolTipIn");
    gradientAnimator->Play("Degrade_Fadein");
}

void TooltipGraphics::Hide() {
    if (!std::exchange(isShown_, false)) return;
    toolTipAnimator->Play("ToolTipOut");
    gradientAnimator->Play("Degrade_Fadeout");
}

REGISTER_QML_TYPES(CardSlotGraphics, CardPlayAreaGraphics, TooltipGraphics);

}  // namespace vellmoor
