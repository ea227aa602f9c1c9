/*
 * Plays an enemy's skills as coroutines: each joins the figure's animation with icons, marks,
 * flashes or sounds, and some also change armor, health or the field. SpecialMove is the shared
 * core, framed by TurnAround and TurnBack, and the Cast and MoveWithMark helpers fix the order of
 * move, icon and sound. The stance stored by SetUpEventsAssociatedToAnimation selects the variant
 * of later animations and decides whether ReceiveAttack answers with the stored counter behaviour.
 * A routine that calls Start instead of co_await lets the figure move while its own later steps
 * run.
 */
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_animator_graphics.h"
#include "combat/enemies/views/enemy_fx_graphics.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/conditions.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"

namespace vellmoor {

QString EnemyGraphics::GetSpecialSound() const {
    const EnemyConfig& config = *Enemy->Config;
    return config.HasSpecialSound ? QString(EnumName(config.SpecialSound)) : QString(SoundNames::ENEMYSPECIAL);
}

// With None the animator plays its own special move together with the enemy's special sound. A
// custom animation gets no sound from here and falls back to idle when it ends. The turns on both
// sides do nothing for a config without HasTransition.
Routine EnemyGraphics::SpecialMove(EnemyAnimationsEnum customAnimation) {
    co_await TurnAround();
    if (customAnimation == EnemyAnimationsEnum::None) {
        co_await enemyGraphicsAnimator->SpecialMove(animStance, GetSpecialSound());
    } else {
        co_await PlayAnimation(customAnimation, true);
    }
    co_await TurnBack();
}

Routine EnemyGraphics::PlayAnimation(EnemyAnimationsEnum desiredAnim, bool playIdleAfterwards) {
    return enemyGraphicsAnimator->PlayFiniteAnimation(animStance, desiredAnim, playIdleAfterwards);
}

Routine EnemyGraphics::BleedAttack(int baseDamage, bool isBuffable, EnemyGraphics* enemyWhoAttacked,
                                   EnemyAnimationsEnum customAnimation) {
    // Not awaited, so the bleed icon starts 0.2 seconds into the move instead of after it. The
    // hero is hurt only once the icon and the sound have been awaited.
    Start(SpecialMove(customAnimation));
    co_await Seconds(0.2);
    co_await enemyGraphicsAnimator->ApplyBleed(bleedIcon);
    co_await PlaySfx(SoundNames::MONSTERBLEED);
    const int damage = isBuffable ? GetDamageBasedOnStatus(baseDamage) : baseDamage;
    co_await Get<InCombatPlayerCharacterGraphics>()->ApplyDamageOnPlayer(damage, DamageType::HitDamage,
                                                                         enemyWhoAttacked);
}

// The summoner turns back before the first ally appears. Allies then come one at a time: each
// finishes its flash and its birth passives before the next is created.
Routine EnemyGraphics::Summon(std::vector<Ref<EnemyConfig>> enemiesToSummon, bool playSummonAnimation) {
    co_await TurnAround();
    if (playSummonAnimation) co_await enemyGraphicsAnimator->SpecialMove(animStance, GetSpecialSound());
    co_await TurnBack();
    for (const auto& config : enemiesToSummon) {
        if (const Ref<EnemyGraphics> ally = Get<IEnemyManager>()->InstantiateEnemy(config)) {
            co_await ally->AnimateSuccessfullySummoned(ally.get());
            co_await ally->CallBirthPassives();
        } else {
            // No enemy was created for this config, so the failed flash plays on the summoner, and
            // the loop still tries the remaining configs.
            co_await fxAnimator->FxAnimation(false, this, FxType::Summon);
        }
    }
}

Routine EnemyGraphics::AnimateSuccessfullySummoned(EnemyGraphics* enemy) {
    return fxAnimator->FxAnimation(true, enemy, FxType::Summon);
}

Routine EnemyGraphics::PowerUp(bool playEnemyAnimation) {
    if (playEnemyAnimation) co_await SpecialMove();
    co_await ReceivePowerUp();
}

// Feedback only: no attack value or status changes here.
Routine EnemyGraphics::ReceivePowerUp() {
    co_await fxAnimator->FxAnimation(true, this, FxType::PowerUp);
    co_await PlaySfx(SoundNames::MONSTERPOWERUP);
}

Routine EnemyGraphics::PowerUpFail() {
    co_await SpecialMove();
    co_await fxAnimator->FxAnimation(false, this, FxType::PowerUp);
}

Task<> EnemyGraphics::ReceiveWeak() {
    co_await PlaySfx(SoundNames::MONSTERSKILLWEAK);
    // The enemy may be destroyed while the sound is awaited, so this is checked before its balloon
    // is touched.
    if (!IsDestroyed()) UpdateTelling();
}

// The mark goes up before the move, and only when there is no armor yet; the armor itself is added
// after the move. With Armor 0 the mark is shown here, with Armor 5 it is left as it is.
Routine EnemyGraphics::RaiseShield(int armor, DefenseType defenseType) {
    if (Enemy->Armor < 1) ShowMark(shieldIcon, true);
    co_await SpecialMove();
    Enemy->GainArmor(Get<IStatusService>()->GetDefenseConsideringStatuses(statusHolderGraphics, StatusOwner::Enemy,
                                                                          armor, defenseType),
                     defenseType);
}

// Unlike the marks of MoveWithMark, this one is still shown when the routine returns. The focus is
// requested before the move begins.
Routine EnemyGraphics::RaiseTaunt() {
    ShowMark(tauntIcon, true);
    co_await PlaySfx(SoundNames::MONSTERTAUNT);
    Get<IEnemyManager>()->FocusOnEnemy(this);
    co_await SpecialMove();
}

Routine EnemyGraphics::RaiseThorns() {
    return MoveWithMark(thornsIcon, SoundNames::MONSTERTHORN);
}

Routine EnemyGraphics::RaiseArmored() {
    return MoveWithMark(armoredIcon, SoundNames::MONSTERSKILLARMORED);
}

Routine EnemyGraphics::MoveWithMark(QQuickItem* mark, QString sound) {
    {
        ShowMark(mark, true);
        // Hides the mark on every way out of the block, including an exception from the move. The
        // block closes before the sound, so the mark is down by the time the sound plays.
        const auto hide = qScopeGuard([mark] { ShowMark(mark, false); });
        co_await SpecialMove();
    }
    co_await PlaySfx(sound);
}

Routine EnemyGraphics::SetUpEventsAssociatedToAnimation(AnimationStance stance, Ref<EnemyBehaviour> behaviour,
                                                        int counterBehaviourValue) {
    animStance = stance;
    // Other stances leave the previous counter pair in place. ReceiveAttack reads it only while
    // animStance is CounterStance, so the stance has to be set along with it.
    if (stance == AnimationStance::CounterStance) {
        counterBehavior_ = behaviour;
        counterValue_ = counterBehaviourValue;
    }
    co_await enemyGraphicsAnimator->ChangingIdleStance(stance);
    CombatEvents::OnEnemyStanceChanged(stance);
}

// At full health this ends without feedback. Otherwise the health changes first and the icon
// follows, so skipping the feedback does not skip the heal.
Routine EnemyGraphics::Heal(int value, bool playFeedback) {
    // A heal would revive one whose death is being played.
    if (Enemy->IsDead() || Enemy->CurrentHP >= Enemy->TotalHP) co_return;
    Enemy->ApplyHeal(value);
    if (playFeedback) co_await HealBehaviourFeedback();
}

// Takes an icon routine that has not started yet and runs it half a second into the move. The move
// is not awaited, so this can return while the figure is still moving.
Routine EnemyGraphics::CastDuringMove(Routine icon, QString sound) {
    Start(SpecialMove());
    co_await Seconds(0.5);
    co_await std::move(icon);
    co_await PlaySfx(sound);
}

// Repeats the steps of SpecialMove instead of calling it, because the icon and the sound have to
// come before the figure turns back. The sound is fixed here, so ApplyBlind plays the same one as
// the poison feedback.
Routine EnemyGraphics::CastAfterMove(Routine icon) {
    co_await TurnAround();
    co_await enemyGraphicsAnimator->SpecialMove(animStance, GetSpecialSound());
    co_await std::move(icon);
    co_await PlaySfx(SoundNames::MONSTERSKILLPOISON);
    co_await TurnBack();
}

Routine EnemyGraphics::RustBehaviourFeedback() {
    return CastDuringMove(enemyGraphicsAnimator->ApplyRust(rustIcon), SoundNames::MONSTERRUST);
}

Routine EnemyGraphics::FearBehaviourFeedback() {
    return CastDuringMove(enemyGraphicsAnimator->ApplyFear(fearIcon), SoundNames::ENEMYSPECIAL);
}

Routine EnemyGraphics::StickinessBehaviourFeedback() {
    return CastDuringMove(enemyGraphicsAnimator->ApplyStickiness(stickinessIcon), SoundNames::MONSTERRUST);
}

// Here the icon comes first and the move follows, the reverse of CastAfterMove.
Routine EnemyGraphics::WeakBehaviourFeedback() {
    co_await enemyGraphicsAnimator->ApplyWeak(weakIcon);
    co_await SpecialMove();
    co_await PlaySfx(SoundNames::MONSTERSKILLWEAK);
}

Routine EnemyGraphics::PoisonBehaviourFeedback() {
    return CastAfterMove(enemyGraphicsAnimator->ApplyPoison(poisonIcon));
}

Routine EnemyGraphics::ApplyBlind() {
    return CastAfterMove(enemyGraphicsAnimator->ApplyBlind(blindIcon));
}

Routine EnemyGraphics::HealBehaviourFeedback() {
    return enemyGraphicsAnimator->ApplyHeal(healIcon);
}

Routine EnemyGraphics::BurnBehaviourFeedback() {
    return enemyGraphicsAnimator->ApplyBurn(burnIcon);
}

// Plays the icon only. The flag that makes the enemy lose its action is set by Stun.
Routine EnemyGraphics::ApplyStun() {
    return enemyGraphicsAnimator->ApplyStun(stunIcon);
}

Routine EnemyGraphics::ApplyCharm() {
    return enemyGraphicsAnimator->ApplyCharm(charmIcon);
}

Task<> EnemyGraphics::PlayDamageSFX() {
    return PlaySfx(SoundNames::ENEMYBEINGHIT);
}

}  // namespace vellmoor
