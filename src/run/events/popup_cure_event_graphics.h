/*
 * Declares the camp's popup, whose work hangs on the steps of PopupGraphics: healing at setup, the
 * animation after opening, and the caller's action after closure.
 */
#pragma once

#include "combat/presentation/combatant_widgets.h"
#include "platform/animation/figure.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

// The camp, where the hero gets all his hit points back.
class PopupCureEventGraphics : public PopupGraphics {
    Q_OBJECT

public:
    static Task<> Open(std::function<void()> closeAction);

    VIEW_REF(HealthbarGraphics, healthbarGraphics)
    VIEW_REF(Label, healedLabel)
    VIEW_REF(Animator, healAnimator)
    VIEW_REF(Button, continueButton)
    VIEW_REF(Figure, heroIdle)

private:
    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override;
    Routine BeforeCloseRoutine() override;
    void AfterClosure() override;
    void Heal();
    Routine ShowHero();
    Routine ShowHeal();

    // May be empty, which AfterClosure checks before calling it.
    std::function<void()> closeAction_;
};

}  // namespace vellmoor
