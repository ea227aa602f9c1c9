#pragma once

#include "combat/enemies/enemy_action_intention.h"
#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "ui/kit/button.h"

namespace vellmoor {

// The balloon that tells what an enemy will do next, and explains it when tapped (TellingBalloon.qml).
class TellingBalloonGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, actionIcon)
    // A badge on the action's icon.
    VIEW_REF(Picture, secondaryImage)
    // The ally that the action is for.
    VIEW_REF(Picture, secondImage)
    VIEW_REF(Label, valueLabel)
    VIEW_REF(Animator, animator)
    VIEW_REF(Button, tellingButton)

    // Actions belong to the enemy's configuration.
    void Setup(const IStatusHolderGraphics* statusHolder, const EnemyAction* action);
    void Preload(const EnemyAction& action) const;
    Routine SetTelling(const EnemyAction* action);
    Routine SetTellingToggleAnimationState(bool isOn);
    // Works the number out again. A closed balloon stays closed.
    void UpdateTellingStatusModifier();
    Routine PlayActivationAnim(QString activationAnim);
    void OpenTellingTooltip();

    const EnemyAction* ActionBehaviour = nullptr;
    QString IdleAnimation = TellingStates::TellingIdle;
    // An intention may replace it, for this and all later intents.
    QString OutAnimation = TellingStates::TellingOut;

private:
    Telling ShowTelling();
    void Play(const QString& state, double from = 0);

    const IStatusHolderGraphics* statusHolder_ = nullptr;
    bool isOpen_ = false;
    int statesPlayed_ = 0;
};

}  // namespace vellmoor
