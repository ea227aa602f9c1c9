/*
 * Plays the states of the hero's figure. A reaction plays once and then gives way to a looping
 * idle state, which is chosen afresh from death, statuses and hit points. Setup connects the
 * status holder and the combatant on which that choice rests.
 */
#include "combat/hero/player_animator_graphics.h"

#include "combat/hero/combat_player_character.h"
#include "combat/statuses/i_status_holder_graphics.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"

namespace vellmoor {
namespace {

QString StateName(const char* name) {
    return QString("char01_avatar_") + name;
}

}  // namespace

void PlayerAnimatorGraphics::Setup(IStatusHolderGraphics* statusHolder) {
    statusHolder_ = statusHolder;
    combatPlayerCharacter_ = Get<CombatPlayerCharacter>();
    // The combatant must be set by now, as the normal figure's source comes from it.
    DeactivateTransformation();
    UpdateIdleAnimation();
}

void PlayerAnimatorGraphics::ActivateTransformation() {
    transformationVfx->setVisible(true);
    figure->SetSource(combatPlayerCharacter_->TransformedAnimatedAvatar);
    figure->Flash();
}

void PlayerAnimatorGraphics::DeactivateTransformation() {
    transformationVfx->setVisible(false);
    // Before Setup there is no combatant, and only the effect is hidden.
    if (combatPlayerCharacter_) figure->SetSource(combatPlayerCharacter_->AnimatedAvatar);
}

Task<> PlayerAnimatorGraphics::ActivateCombo() {
    co_await PlaySfx(SoundNames::COMBOHEROREACT);
    // Started without the return to idle, so the caller waits for the sound but not for the pose.
    Start(PlayFiniteAnimation(StateName("combo")));
}

Routine PlayerAnimatorGraphics::TriggerHealAnimation() {
    return PlayAnimationThenIdle(StateName("heal"));
}

void PlayerAnimatorGraphics::React(const char* state) {
    Start(PlayAnimationThenIdle(StateName(state)));
}

void PlayerAnimatorGraphics::UpdateIdleAnimation() {
    PlayLoopingAnimation(GetIdleAnimation());
}

Routine PlayerAnimatorGraphics::PlayAnimationThenIdle(QString animation) {
    co_await PlayFiniteAnimation(animation);
    // Another reaction may have begun during the wait, and going idle now would cut it short.
    if (!IsPlayingFiniteAnimation()) UpdateIdleAnimation();
}

QString PlayerAnimatorGraphics::GetIdleAnimation() const {
    // Setup sets the combatant and the status holder together, so this check covers both.
    if (!combatPlayerCharacter_) return StateName("idle");
    const CombatPlayerCharacter& hero = *combatPlayerCharacter_;
    if (hero.IsDead()) return StateName("dead");
    // The order sets the priority: a hero who is both afraid and poisoned shows fear, and a status
    // hides the hurt states.
    if (vellmoor::IsActive(*statusHolder_, SpecialStatus::Fear)) return StateName("fear");
    if (vellmoor::IsActive(*statusHolder_, SpecialStatus::Blind)) return StateName("blind");
    if (vellmoor::IsActive(*statusHolder_, SpecialStatus::Poison)) return StateName("poison");
    // The division rounds down. With a total of 50 the quarter is 12, so up to 12 shows hurt02, 13
    // to 24 shows hurt01, and 25 is already idle.
    const int quarter = hero.TotalHP / 4;
    if (hero.CurrentHP <= quarter) return StateName("hurt02");
    return StateName(hero.CurrentHP <= 2 * quarter ? "hurt01" : "idle");
}

REGISTER_QML_TYPES(PlayerAnimatorGraphics);

}  // namespace vellmoor
