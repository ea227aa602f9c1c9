/*
 * Keeps a combatant's hit points, armor and damage tally, and raises an event when one of the
 * shown values changes. A hit takes armor first and hit points second, and death is announced
 * last. Sums that could overflow are made in 64 bits and then saturated, so a huge bonus cannot
 * wrap round to a negative number.
 */
#include "combat/hero/combat_character.h"

#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_graphics_data.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "core/game_services.h"
#include "run/i_progression_manager.h"

namespace vellmoor {
namespace {

// Hits that follow each other faster than this share one sound.
constexpr double kHitSoundSeconds = 0.5;

}  // namespace

void DamageableCharacter::GainArmor(int armor, DefenseType) {
    // A negative amount takes armor away, but never below 0.
    Armor = std::max(SaturatedInt(qint64{Armor} + armor), 0);
    OnCharacterArmorAffected();
}

void DamageableCharacter::LoseAllArmor() {
    Armor = 0;
    OnCharacterArmorAffected();
}

Task<int> DamageableCharacter::ApplyDamage(int damage, DamageType type) {
    if (!isAlive_) co_return 0;
    // A weakened attack can fall below 0, and must not heal its target.
    damage = std::max(damage, 0);

    // With 4 armor and 5 hit points, 10 damage absorbs 4 and costs 5, so the result is 5 while the
    // tally grows by the full 10.
    int absorbed = 0;
    if (CanHitShield(type)) {
        absorbed = std::min(damage, Armor);
        Armor -= absorbed;
        OnCharacterArmorAffected();
    }
    const int lost = std::min(damage - absorbed, CurrentHP);
    CurrentHP -= lost;
    CumulativeDamage = SaturatedInt(qint64{CumulativeDamage} + damage);

    if (absorbed > 0) co_await PlaySfx(SoundNames::ARMORHIT);
    if (lost > 0) {
        // Not awaited, so the events below do not wait for the sound.
        PlayHitSound();
        OnCharacterHPAffected();
    }
    if (damage == 0) OnCharacterDodged();
    // The armor sound suspends this routine, and another hit may kill the character meanwhile.
    // Checking again keeps the death event from being raised twice.
    if (isAlive_ && CurrentHP <= 0) {
        CurrentHP = 0;
        isAlive_ = false;
        OnCharacterDied();
    }
    co_return lost;
}

void DamageableCharacter::ApplyHeal(int heal) {
    isAlive_ = true;
    // A negative heal counts as 0.
    CurrentHP = std::min(TotalHP, SaturatedInt(qint64{CurrentHP} + std::max(heal, 0)));
    OnCharacterHPAffected();
}

void DamageableCharacter::ResetCharacterTurn(IStatusHolderGraphics* statusHolder) {
    if (Get<IStatusService>()->AllowShieldReset(statusHolder)) Armor = 0;
    LastCumulativeDamage = std::exchange(CumulativeDamage, 0);
    OnCharacterArmorAffected();
}

bool DamageableCharacter::CanHitShield(DamageType type) {
    return type == DamageType::HitDamage || type == DamageType::ThornsDamage || type == DamageType::CounterAttack;
}

void DamageableCharacter::SetHitPoints(int current, int total) {
    TotalHP = total;
    CurrentHP = current;
    Armor = CumulativeDamage = LastCumulativeDamage = 0;
}

Task<> DamageableCharacter::PlayHitSound() {
    // The flag stays up through the sound and the pause after it; hits in that time return here.
    if (std::exchange(isPlayingSfx_, true)) co_return;
    const auto allowNext = qScopeGuard([this] { isPlayingSfx_ = false; });
    co_await PlaySfx(HitSound());
    co_await Seconds(kHitSoundSeconds);
}

QString DamageableEnemy::HitSound() const {
    return SoundNames::ENEMYBEINGHIT;
}

void DamageablePlayer::Setup(int initialHP) {
    const int saved = Get<IProgressionManager>()->GetCurrentPlayerHp();
    // A negative saved value means that there is none, while a saved 0 is used as it is. The
    // maximum comes from initialHP in both cases.
    SetHitPoints(saved < 0 ? initialHP : saved, initialHP);
}

QString DamageablePlayer::HitSound() const {
    return SoundNames::HEROBEINGHIT;
}

}  // namespace vellmoor
