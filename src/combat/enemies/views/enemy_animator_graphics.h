#pragma once

#include "combat/enemies/enemy_stance.h"
#include "combat/enemies/enemy_types.h"
#include "combat/presentation/body_graphics.h"

namespace vellmoor {

class EnemySignGraphics;

// An enemy's figure, and the animations of the status icons that its view holds. A clip that is given a stance is
// followed by that stance's idle, unless another has replaced it.
//
// The names below are what each enemy's figure and each icon must have: clips of the figure's body plan, and states of
// the icon's own animator, which plays its state each time the icon is shown.
class EnemyAnimatorGraphics : public SkeletalAnimationBodyGraphics {
    Q_OBJECT

public:
    static constexpr auto idle = "idle";
    static constexpr auto idle2 = "idle_2";
    static constexpr auto attack = "attack";
    static constexpr auto hurt = "damage";
    static constexpr auto death = "death";
    static constexpr auto transformation = "transform";
    static constexpr auto respawn = "respawn";
    static constexpr auto special = "attack_special";
    static constexpr auto stanceTransition = "turn_around";

    static constexpr auto rust = "enemy_rust";
    static constexpr auto poison = "enemy_poison";
    static constexpr auto bleed = "enemy_bleed";
    static constexpr auto weak = "enemy_weak";
    static constexpr auto blind = "enemy_blind";
    static constexpr auto fear = "enemy_fear";
    static constexpr auto heal = "enemy_heal";
    static constexpr auto burn = "enemy_burn";
    static constexpr auto stun = "enemy_stun";
    static constexpr auto charm = "enemy_charm";
    static constexpr auto stickness = "enemy_stickness";

    Routine Attack(AnimationStance stance) { return PlayClip(attack, stance); }
    Routine TakeDamage(AnimationStance stance) { return PlayClip(hurt, stance); }
    Routine Transformation(AnimationStance stance) { return PlayClip(transformation, stance); }
    Routine Respawn(AnimationStance stance) { return PlayClip(respawn, stance); }
    Routine TransitionAnimation() { return PlayClip(stanceTransition, std::nullopt); }
    // Nothing plays after this.
    Routine Die() { return PlayClip(death, std::nullopt); }
    Routine SpecialMove(AnimationStance stance, QString sound);
    Routine ChangingIdleStance(AnimationStance stance);
    Routine PlayFiniteAnimation(AnimationStance stance, EnemyAnimationsEnum animation, bool playIdleAfterwards);
    // Loops the stance's idle and ends with the frame.
    Routine PlayCorrectIdle(AnimationStance stance);
    Routine WaitForAttackAnimationToEnd();

    static QString GetAnimationName(EnemyAnimationsEnum animation);

    // Each shows its icon, waits until the icon has played its state through, and hides it again.
    Routine ApplyRust(EnemySignGraphics* icon) { return PlayIconAnimation(icon, rust); }
    Routine ApplyPoison(EnemySignGraphics* icon) { return PlayIconAnimation(icon, poison); }
    Routine ApplyBleed(EnemySignGraphics* icon) { return PlayIconAnimation(icon, bleed); }
    Routine ApplyBlind(EnemySignGraphics* icon) { return PlayIconAnimation(icon, blind); }
    Routine ApplyWeak(EnemySignGraphics* icon) { return PlayIconAnimation(icon, weak); }
    Routine ApplyFear(EnemySignGraphics* icon) { return PlayIconAnimation(icon, fear); }
    Routine ApplyHeal(EnemySignGraphics* icon) { return PlayIconAnimation(icon, heal); }
    Routine ApplyBurn(EnemySignGraphics* icon) { return PlayIconAnimation(icon, burn); }
    Routine ApplyStun(EnemySignGraphics* icon) { return PlayIconAnimation(icon, stun); }
    Routine ApplyCharm(EnemySignGraphics* icon) { return PlayIconAnimation(icon, charm); }
    Routine ApplyStickiness(EnemySignGraphics* icon) { return PlayIconAnimation(icon, stickness); }

    // Every clip of the figure plays through this, and stops with the figure.
    Routine PlayFiniteAnimationOfDestroyableObject(QString animationName);

private:
    Routine PlayClip(QString clip, std::optional<AnimationStance> idleAfterwards);
    Routine PlayIconAnimation(EnemySignGraphics* icon, QString state);
    bool IsGone() const { return IsDestroyed() || skeletonAnimation->CurrentState() == death; }

    int clipsStarted_ = 0;
};

}  // namespace vellmoor
