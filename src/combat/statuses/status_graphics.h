#pragma once

#include "combat/statuses/status_graphics_data.h"
#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "ui/kit/button.h"

namespace vellmoor {

struct StatusLibraryEntry;

// The icon of an active status, and the keeper of its numbers. A press opens its tooltip.
class StatusGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Button, tooltipButton)
    VIEW_REF(Picture, baseIcon)
    VIEW_REF(Picture, iconAfterStackChange)
    // Plays the stack, charge and idle states; `animator` plays the entrance.
    VIEW_REF(Animator, statusAnimator)
    VIEW_REF(Animator, animator)
    VIEW_REF(QQuickItem, stackHolder)
    VIEW_REF(Label, stack)
    VIEW_VALUE(bool, isPlayer, false)

    StatusGraphicsData Data;

    // Ends when the icon has appeared. `Data` is ready after the first step.
    Routine SetupGraphics(StatusActivationSettings settings, Ref<const StatusLibraryEntry> statusEntry,
                          std::function<void(SpecialStatus)> onFullyConsumed);
    Routine AnimationToUpdateCharges();
    Routine IncrementChargeSpecialAnimation();
    Routine DecrementChargeSpecialAnimation();
    void PlayCorrectIdle();
    void OnChargesUpdate();
    void OpenTellingTooltip();
    // Both take the icon away at the frame's end.
    void StatusExpired();
    void Deactivate();

private:
    Routine PlayThenIdle(QString state);

    int stackSize_ = 0;
};

}  // namespace vellmoor
