#pragma once

#include "combat/enemies/enemy_stance.h"
#include "combat/enemies/enemy_types.h"
#include "combat/presentation/body_graphics.h"

namespace vellmoor {

// An enemy's figure. A clip that is given a stance is followed by that stance's idle, unless another has replaced it.
class EnemyAnimatorGraphics : public SkeletalAnimationBodyGraphics {
    Q_OBJECT

public:
    Routine Attack(AnimationStance stance) { return PlayClip("attack", stance); }
    Routine TakeDamage(AnimationStance stance) { return PlayClip("damage", stance); }
    Routine Transformation(AnimationStance stance) { return PlayClip("transform", stance); }
    Routine Respawn(AnimationStance stance) { return PlayClip("respawn", stance); }
    Routine TransitionAnimation() { return PlayClip("turn_around", std::nullopt); }
    // Nothing plays after this.
    Routine Die() { return PlayClip("death", std::nullopt); }
    Routine SpecialMove(AnimationStance stance, QString sound);
    Routine ChangingIdleStance(AnimationStance stance);
    Routine PlayFiniteAnimation(AnimationStance stance, EnemyAnimationsEnum animation, bool playIdleAfterwards);
    void PlayCorrectIdle(AnimationStance stance);
    Routine WaitForAttackAnimationToEnd();

    static QString GetAnimationName(EnemyAnimationsEnum animation);

private:
    Routine PlayClip(QString clip, std::optional<AnimationStance> idleAfterwards);
    bool IsGone() const { return IsDestroyed() || skeletonAnimation->CurrentState() == u"death"; }

    int clipsStarted_ = 0;
};

}  // namespace vellmoor
