/*
 * Plays an enemy's clips so that overlapping requests settle on the latest one. The clip methods
 * meet in PlayClip, which numbers each clip, waits for it and then returns to the stance's idle.
 * Once the figure is destroyed or in its death state, PlayClip and PlayCorrectIdle start nothing
 * more on it.
 */
#include "combat/enemies/views/enemy_animator_graphics.h"

#include "combat/enemies/views/enemy_fx_graphics.h"
#include "core/async/coroutine_manager.h"
#include "core/async/coroutine_tools.h"
#include "core/audio/i_audio_wrapper_service.h"

namespace vellmoor {

Routine EnemyAnimatorGraphics::SpecialMove(AnimationStance stance, QString sound) {
    co_await PlaySfx(sound);
    co_await PlayClip(special, stance);
}

Routine EnemyAnimatorGraphics::ChangingIdleStance(AnimationStance stance) {
    co_await PlaySfx(SoundNames::ENEMYSPECIAL);
    co_await PlayClip(stanceTransition, stance);
    co_await EndOfFrame();
}

Routine EnemyAnimatorGraphics::PlayFiniteAnimation(AnimationStance stance, EnemyAnimationsEnum animation,
                                                   bool playIdleAfterwards) {
    // Without a stance, PlayClip starts no idle when the clip ends.
    return PlayClip(GetAnimationName(animation), playIdleAfterwards ? std::optional(stance) : std::nullopt);
}

Routine EnemyAnimatorGraphics::PlayCorrectIdle(AnimationStance stance) {
    if (stance != AnimationStance::None && stance != AnimationStance::CounterStance) {
        throw Error(QString("stance: no idle for the stance %1").arg(static_cast<int>(stance)));
    }
    // Keeps an idle that was requested earlier from replacing the death clip.
    if (!IsGone()) PlayLoopingAnimation(stance == AnimationStance::CounterStance ? idle2 : idle);
    co_await EndOfFrame();
}

Routine EnemyAnimatorGraphics::WaitForAttackAnimationToEnd() {
    // A figure that is gone counts as finished, so nobody waits on it for ever.
    co_await Until([this] { return IsGone() || !IsPlayingFiniteAnimation(); });
}

QString EnemyAnimatorGraphics::GetAnimationName(EnemyAnimationsEnum animation) {
    switch (animation) {
        case EnemyAnimationsEnum::None:
            return idle;
        case EnemyAnimationsEnum::AttackSpecial:
            return special;
        case EnemyAnimationsEnum::Attack:
            return attack;
        case EnemyAnimationsEnum::Transform:
            return transformation;
    }
    throw Error(QString("Unknown enemy animation %1").arg(static_cast<int>(animation)));
}

Routine EnemyAnimatorGraphics::PlayClip(QString clip, std::optional<AnimationStance> idleAfterwards) {
    if (IsGone()) co_return;
    // If a hurt clip gets number 1 and an attack number 2 before it ends, the hurt clip finds 2 in
    // the counter and leaves the idle to the attack.
    const int number = ++clipsStarted_;
    co_await PlayFiniteAnimationOfDestroyableObject(clip);
    // The idle is started and not awaited, so the caller goes on as soon as the clip itself is
    // over.
    if (idleAfterwards && number == clipsStarted_) Start(PlayCorrectIdle(*idleAfterwards));
}

Routine EnemyAnimatorGraphics::PlayFiniteAnimationOfDestroyableObject(QString animationName) {
    co_await UntilEnded(
        StartCoroutine(CoroutineFlag::EnemyAnimation, BodyGraphics::PlayFiniteAnimation(animationName), this));
}

Routine EnemyAnimatorGraphics::PlayIconAnimation(EnemySignGraphics* icon, QString state) {
    // Shown before the wait, because the icon's animator plays its state on being shown.
    icon->setVisible(true);
    co_await CoroutineTools::WaitForAnimationToEnd(icon->animator, state);
    icon->setVisible(false);
}

REGISTER_QML_TYPES(EnemyAnimatorGraphics);

}  // namespace vellmoor
