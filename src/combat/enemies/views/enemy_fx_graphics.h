#pragma once

#include "platform/animation/animator.h"
#include "platform/assets/picture.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

class EnemyGraphics;

// The kinds of flash that an enemy shows. No move of an enemy asks for the weak one yet.
NAMED_ENUM(FxType, Summon = 0, PowerUp, Weak);

// A sign on an enemy's chest (EnemySignEffect.qml): one of the enemy's status icons, which plays its state each time
// it is shown, or the flash of a summon or power-up.
class EnemySignGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, icon)
    VIEW_REF(Picture, halo)
    VIEW_REF(Animator, animator)
    // Thrown off as it appears; none when transparent.
    VIEW_VALUE(QColor, sparks, Qt::transparent)
    // The colour of what a flash throws off as it begins.
    VIEW_VALUE(QColor, flashColor, Qt::transparent)

    static constexpr QSizeF kIconSize{96, 96};

protected:
    void OnCreate() override;
    void OnEnable() override;
};

// Plays the flashes of an enemy's summons and power-ups, each kind and outcome with a sign of its own (Enemy.qml).
// The signs lie in the enemy's holders of their kind, hidden until they play.
class EnemyFxGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(EnemySignGraphics, summonSuccessAnimator)
    VIEW_REF(EnemySignGraphics, summonFailureAnimator)
    VIEW_REF(EnemySignGraphics, powerUpSuccessAnimator)
    VIEW_REF(EnemySignGraphics, powerUpFailureAnimator)
    VIEW_REF(EnemySignGraphics, weakSuccessAnimator)
    VIEW_REF(EnemySignGraphics, weakFailureAnimator)

    // The states that the signs play.
    static constexpr auto summon = "summon";
    static constexpr auto summonFailed = "summon_failed";
    static constexpr auto powerUp = "enemy_powerup";
    static constexpr auto weak = "enemy_powerup";
    static constexpr auto powerUpFailed = "summon_failed";
    static constexpr auto weakFailed = "summon_failed";

    void Preload() const;
    // Shows the kind's holder on `enemy` and the sign of the outcome, plays the sign's state from its start, and hides
    // both once it has finished.
    Routine FxAnimation(bool success, EnemyGraphics* enemy, FxType type);
};

}  // namespace vellmoor
