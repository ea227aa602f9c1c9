#pragma once

#include "platform/animation/animator.h"
#include "platform/assets/picture.h"

namespace vellmoor {

// What an enemy does to the hero, what happens to it, and how its summons and power-ups turn out.
enum class EnemySign {
    Rust,
    Poison,
    Bleed,
    Weak,
    Blind,
    Fear,
    Stickiness,
    Stun,
    Charm,
    Heal,
    Burn,
    PowerUp,
    Summon,
    Failure
};

// One sign while it plays (EnemySignEffect.qml).
class EnemySignGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, icon)
    VIEW_REF(Picture, halo)
    VIEW_REF(Animator, animator)
};

// Plays signs on an enemy's chest.
class EnemyFxGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(QQmlComponent, signTemplate)

    static void Preload();
    Routine FxAnimation(EnemySign sign);
};

}  // namespace vellmoor
