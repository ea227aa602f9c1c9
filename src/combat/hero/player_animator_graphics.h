#pragma once

#include "combat/presentation/body_graphics.h"

namespace vellmoor {

class CombatPlayerCharacter;
class IStatusHolderGraphics;

// The hero's face in battle. It rests in the state that fits the hero's condition and reacts to what happens.
// Its QML type is HeroAvatar.
class PlayerAnimatorGraphics : public AnimatedBodyGraphics {
    Q_OBJECT

public:
    VIEW_REF(Figure, figure)
    VIEW_REF(QQuickItem, transformationVfx)

    // Needs the hero combatant to be registered.
    void Setup(IStatusHolderGraphics* statusHolder);
    void ActivateTransformation();
    void DeactivateTransformation();
    // Holds the combo pose until the next animation.
    Task<> ActivateCombo();

    Routine TriggerHealAnimation();
    void TriggerWeakAnimation() { React("weak"); }
    void TriggerBlindAnimation() { React("blind"); }
    void TriggerReviveAnimation() { React("revive"); }
    void TriggerFearAnimation() { React("fear"); }
    void TriggerPoisonAnimation() { React("poison"); }
    void TriggerDamageAnimation() { React("damage"); }
    void TriggerPowerupAnimation() { React("powerup"); }

    void UpdateIdleAnimation();
    Routine PlayAnimationThenIdle(QString animation);
    QString GetIdleAnimation() const;

private:
    void React(const char* state);

    Ref<CombatPlayerCharacter> combatPlayerCharacter_;
    IStatusHolderGraphics* statusHolder_ = nullptr;
};

}  // namespace vellmoor
