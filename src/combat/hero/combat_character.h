#pragma once

#include "combat/statuses/status_types.h"
#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/records/enum_names.h"

namespace vellmoor {

class IStatusHolderGraphics;

NAMED_ENUM(DamageType, HitDamage, BleedDamage, PoisonDamage, ThornsDamage, CounterAttack, QAToolDamage, SelfInflicted,
           TrueDamage, BurningDamage);

// The hit points and armor of any combatant, held by Ref. Callers apply statuses before they call in.
class DamageableCharacter : public Shared {
public:
    virtual void GainArmor(int armor, DefenseType defenseType = DefenseType::Regular);
    virtual void LoseAllArmor();
    // Gives the hit points that were lost. Damage of 0 or less is a miss.
    virtual Task<int> ApplyDamage(int damage, DamageType type);
    // Also brings the dead back to life.
    void ApplyHeal(int heal);
    // Drops the armor, unless a status keeps it, and starts a new damage tally.
    void ResetCharacterTurn(IStatusHolderGraphics* statusHolder);

    bool IsDead() const { return !isAlive_; }
    void IncrementMaxHP(int amount) { TotalHP += amount; }
    void DecrementMaxHP(int amount) { TotalHP -= amount; }
    static bool CanHitShield(DamageType type);

    void ArmorHit() const { OnCharacterArmorAffected(); }
    void Dodged() const { OnCharacterDodged(); }
    void HPAffected() const { OnCharacterHPAffected(); }

    int TotalHP = 0;
    int CurrentHP = 0;
    int Armor = 0;
    // The damage received in this turn and in the previous one, counted before armor.
    int CumulativeDamage = 0;
    int LastCumulativeDamage = 0;

    Event<> OnCharacterHPAffected;
    Event<> OnCharacterArmorAffected;
    Event<> OnCharacterDodged;
    Event<> OnCharacterDied;

protected:
    void SetHitPoints(int current, int total);
    virtual QString HitSound() const = 0;

private:
    Task<> PlayHitSound();

    bool isAlive_ = true;
    bool isPlayingSfx_ = false;
};

class DamageableEnemy : public DamageableCharacter {
public:
    void Setup(int initialHP) { SetHitPoints(initialHP, initialHP); }

private:
    QString HitSound() const override;
};

class DamageablePlayer : public DamageableCharacter {
public:
    // Starts with the run's saved hit points, if it has any.
    void Setup(int initialHP);

private:
    QString HitSound() const override;
};

}  // namespace vellmoor
