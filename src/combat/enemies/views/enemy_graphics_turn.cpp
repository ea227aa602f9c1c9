/*
 * Runs an enemy through its turn, the hits it takes and the ways it leaves the field.
 * ExecuteAction closes the balloon and then hands over to the Enemy model, which receives this
 * view as its argument. ReceiveAttack goes the other way: passives, damage, counter, then events
 * for the rest of the battle. Many steps wait on animations or sounds during which the enemy can
 * be destroyed, hence the IsDestroyed checks between them.
 */
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_animator_graphics.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/enemies/views/telling_balloon_graphics.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/engine/conditions.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/presentation/combatant_widgets.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "core/logging/i_logger.h"

namespace vellmoor {
namespace {

// A sound whose clip cannot be loaded (its world's download failed) is left out: the attack or the death goes on.
Task<> LoadAndPlay(QString sound) {
    try {
        co_await Get<IAudioWrapperService>()->ForceAudioBundleToLoad(sound);
    } catch (const Error& error) {
        co_return LogWarning(QString("The sound %1 is left out: %2").arg(sound, error.what()));
    }
    // Reached only when the load succeeded, since the handler returns. An error thrown by the
    // playing itself is not caught here.
    co_await PlaySfx(sound);
}

}  // namespace

Routine EnemyGraphics::ExecuteAction() {
    // Reading the flag also clears it, so one Stun costs one action: the next call returns at once
    // and the call after it acts.
    if (std::exchange(Enemy->IsStunned, false)) co_return;
    const Ref<EnemyActionIntention> intention = GetNextAction().Intention;
    const bool isAttack = intention->ActionClass == ActionType::Attack;
    if (isAttack) {
        co_await TurnAround();
        // Not awaited, so the wind-up runs while the balloon closes; the end of the attack is
        // waited for further down.
        Start(enemyGraphicsAnimator->Attack(animStance));
    }

    // The balloon takes as long to close as the figure takes to wind up.
    canUpdateTelling = false;
    co_await RunOnBalloon(tellingBalloonGraphics->PlayActivationAnim(intention->GetSpecialActivationAnim()));
    co_await RunOnBalloon(tellingBalloonGraphics->SetTellingToggleAnimationState(false));
    if (IsDestroyed()) co_return;

    LeaveBreadcrumb(QString("Enemy %1 uses %2 action").arg(Enemy->Config->Name).arg(Enemy->Turn()));
    co_await Enemy->ExecuteAction(RefTo(this));
    // Only an attack was turned around above; SpecialMove does its own turning for skills. The
    // attack animation has to end first, or the transition would cut into it. Without a transition
    // nothing is waited for.
    if (isAttack && Enemy->Config->HasTransition) {
        co_await enemyGraphicsAnimator->WaitForAttackAnimationToEnd();
        co_await TurnBack();
    }
}

Routine EnemyGraphics::TurnAround() {
    if (Enemy->Config->HasTransition) co_await enemyGraphicsAnimator->TransitionAnimation();
}

// Plays the same transition as TurnAround, then the idle of the current stance, which may have
// changed during the action.
Routine EnemyGraphics::TurnBack() {
    if (!Enemy->Config->HasTransition) co_return;
    co_await enemyGraphicsAnimator->TransitionAnimation();
    co_await enemyGraphicsAnimator->PlayCorrectIdle(animStance);
}

// Only sets the flag and closes the balloon; ExecuteAction does the skipping.
Routine EnemyGraphics::Stun() {
    Enemy->IsStunned = true;
    co_await RunOnBalloon(tellingBalloonGraphics->SetTellingToggleAnimationState(false));
}

Routine EnemyGraphics::AttackPlayer(int baseDamage, bool isBuffable, DamageType type) {
    co_await ApplyDamageToPlayer(isBuffable ? GetDamageBasedOnStatus(baseDamage) : baseDamage, type, this);
}

// The damage is used as given, so any status bonus must already be included, as AttackPlayer does.
Routine EnemyGraphics::ApplyDamageToPlayer(int damage, DamageType type, EnemyGraphics* enemyWhoAttacked) {
    LeaveBreadcrumb("Enemy sound played: " + Enemy->AttackSound);
    co_await LoadAndPlay(Enemy->AttackSound);
    co_await Get<InCombatPlayerCharacterGraphics>()->ApplyDamageOnPlayer(damage, type, enemyWhoAttacked);
}

ConditionArgs EnemyGraphics::EventArgs() const {
    return {Enemy->Config.get(), Get<ICombatInitializer>()->Turns(), Enemy->EnemyID};
}

Routine EnemyGraphics::ReceiveAttack(int damage, DamageType type, float delay) {
    co_await CallPassives(EnemyPassiveTriggerMoment::ReceiveAttack);
    if (IsDestroyed()) co_return;
    const int loss = co_await Enemy->ApplyDamage(damage, type);
    // A hit that costs no health shows no number.
    if (loss > 0 && !IsDestroyed()) DamageLabelGraphics::Show(hitAnchor, loss);

    const bool isHit = type == DamageType::HitDamage;
    // A counter needs a direct hit, but not a loss of health or a surviving enemy.
    if (isHit && animStance == AnimationStance::CounterStance) {
        CombatEvents::OnEnemyCounterAttack(EventArgs());
        // The local copy still refers to the same behaviour if a new stance replaces the member
        // while it runs.
        if (const auto counter = counterBehavior_) co_await counter->Execute(RefTo(this), counterValue_);
    }
    if (isHit && !Enemy->IsDead()) {
        const EnemyList self{RefTo(this)};
        // Started without waiting, so the triggers may outlast this routine. A survived hit with
        // loss 0 raises only the first event; with loss 4 it raises both.
        StartBattleCoroutine(CoroutineFlag::None,
                             CallTriggerEvents(TriggerExecutionMoment::OnEnemyReceivedAttackAndSurvived, self));
        if (loss > 0)
            StartBattleCoroutine(CoroutineFlag::None,
                                 CallTriggerEvents(TriggerExecutionMoment::OnEnemyHitBySignificantDamage, self));
    }
    CombatEvents::OnEnemyHit(EventArgs());
    co_await Seconds(delay);
}

Routine EnemyGraphics::AnimateReceiveDamage() {
    return enemyGraphicsAnimator->TakeDamage(animStance);
}

Routine EnemyGraphics::LowerArmor() {
    co_await AnimateReceiveDamage();
    OnEnemyArmorAffected();
}

Routine EnemyGraphics::Die() {
    LeaveBreadcrumb("Enemy sound to be played " + Enemy->DeathSound);
    co_await LoadAndPlay(Enemy->DeathSound);
    co_await CallPassives(EnemyPassiveTriggerMoment::Death);
    // The passives run first because one of them may have put another enemy in this one's place.
    // In that case the fade, the death animation, the removal of conditions and the killed
    // passives are all skipped.
    if (Get<IEnemyManager>()->GetReplacement(this)) co_return;
    FadeInfo();
    co_await enemyGraphicsAnimator->Die();
    Enemy->RemoveConditions();
    co_await Get<IEnemyManager>()->CallEnemyKilledPassivesOnEnemies({RefTo(this)});
}

// Neither the death animation nor the killed passives run for an enemy that flees.
Routine EnemyGraphics::FleeFromBattle() {
    co_await PlaySfx(SoundNames::MONSTERFLEE);
    Enemy->RemoveConditions();
    co_await EndOfFrame();
}

Routine EnemyGraphics::TransformingOut() {
    FadeInfo();
    // Runs alongside the transformation: the fade begins after 0.95 seconds and is complete at
    // 1.1.
    Tweens::Fade(enemyGraphicsAnimator, 0, 0.15).SetDelay(0.95);
    co_await enemyGraphicsAnimator->Transformation(animStance);
}

Routine EnemyGraphics::TransformingIn() {
    return enemyGraphicsAnimator->Respawn(animStance);
}

}  // namespace vellmoor
