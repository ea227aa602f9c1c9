#pragma once

#include "platform/animation/animator.h"
#include "platform/assets/picture.h"

namespace vellmoor {

// How an enemy's summons and power-ups turn out.
enum class EnemySign { PowerUp, Summon, Failure };

// A sign on an enemy's chest (EnemySignEffect.qml): one of the enemy's status icons, which plays its state each time
// it is shown, or a sign made for one summon or power-up.
class EnemySignGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Picture, icon)
    VIEW_REF(Picture, halo)
    VIEW_REF(Animator, animator)
    // Thrown off as it appears; none when transparent.
    VIEW_VALUE(QColor, sparks, Qt::transparent)

    static constexpr QSizeF kIconSize{96, 96};

protected:
    void OnCreate() override;
    void OnEnable() override;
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
