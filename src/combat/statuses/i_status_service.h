#pragma once

#include "combat/statuses/status_types.h"
#include "platform/async/task.h"

namespace vellmoor {

class EnemyGraphics;
class IStatusHolderGraphics;
struct StatusLibraryEntry;
enum class CardType : int;
enum class DamageType : int;
enum class TriggerExecutionMoment : int;

// The battle's authority on what statuses do. It is made by StatusService::Create (status_service.h).
class IStatusService : public Service {
public:
    using Holder = const IStatusHolderGraphics*;

    // Runs the hero's behaviours of that moment, then the enemies'. When `enemies` names some, only theirs run and the
    // first is the target of the hero's.
    virtual Routine ExecuteStatusBehaviours(TriggerExecutionMoment moment,
                                            std::vector<Ref<EnemyGraphics>> enemies = {}) = 0;

    // What all of a character's statuses make of a number. The "Stat" forms give the value shown on the character.
    virtual int GetDamageConsideringStatuses(Holder statusHolder, StatusOwner owner, int baseDamage,
                                             DamageType damageType) const = 0;
    virtual int GetAttackConsideringStatuses(Holder statusHolder, StatusOwner owner, int baseAttack) const = 0;
    virtual int GetDefenseConsideringStatuses(Holder statusHolder, StatusOwner owner, int baseDefense,
                                              DefenseType defenseType) const = 0;
    virtual int GetAttackStatConsideringStatus(Holder statusHolder, StatusOwner owner, int baseAttack) const = 0;
    virtual int GetDefenseStatConsideringStatus(Holder statusHolder, StatusOwner owner, int baseDefense) const = 0;

    // Whether the attacker, whose holder this is, misses.
    virtual bool CheckIfShouldBlockDamage(Holder statusHolder, StatusOwner owner, DamageType damageType) const = 0;
    virtual bool AllowShieldReset(Holder statusHolder) const = 0;
    virtual bool AllowFocusChange(Holder statusHolder) const = 0;

    // What one status makes of a running value. With a priority, a status of another priority changes nothing.
    virtual int GetDamageConsideringStatus(SpecialStatus status, StatusOwner owner, int baseDamage, int currentDamage,
                                           DamageType damageType, Holder statusHolder) const = 0;
    virtual int GetAttackConsideringStatus(SpecialStatus status, StatusOwner owner, int baseAttack, int currentAttack,
                                           Holder statusHolder) const = 0;
    virtual int GetAttackConsideringStatus(SpecialStatus status, StatusOwner owner,
                                           StatusImplicationsPriority desiredPriority, int baseAttack,
                                           int currentAttack, Holder statusHolder) const = 0;
    virtual int GetAttackStatConsideringStatus(SpecialStatus status, StatusOwner owner,
                                               StatusImplicationsPriority desiredPriority, int baseAttack,
                                               int currentAttack, Holder statusHolder) const = 0;
    virtual int GetDefenseConsideringStatus(SpecialStatus status, StatusOwner owner,
                                            StatusImplicationsPriority desiredPriority, int baseDefense,
                                            int currentDefense, DefenseType defenseType, Holder statusHolder) const = 0;

    // Null when that side has no such status (status_library.h). For the operations below it that is an Error.
    virtual Ref<const StatusLibraryEntry> GetStatusEntry(SpecialStatus status, StatusOwner owner) const = 0;
    // The library's value; "with method", times the holder's charges if the status counts once per charge.
    virtual double GetStatusEffectValue(SpecialStatus status, StatusOwner target) const = 0;
    virtual double GetStatusEffectValueWithMethod(SpecialStatus status, StatusOwner target,
                                                  Holder statusHolder) const = 0;
    virtual StatusActivationSettings GetStatusActivationSettings(SpecialStatus status, StatusOwner owner,
                                                                 int chargesValue, int effectValue,
                                                                 bool consumeInSameTurn) const = 0;
    // With an effect value of 0.
    virtual StatusActivationSettings GetStatusActivationSettings(SpecialStatus status, StatusOwner owner,
                                                                 int chargesValue, bool consumeInSameTurn) const = 0;

    // For cards and emblems. Of the enemies it is the one in front, or all.
    virtual Routine ApplyBehaviourStatus(SpecialStatus statusToApply, StatusOwner target, int chargesValue,
                                         int effectValue, bool applyToAllEnemies) = 0;
    // With `chargesToRemove` below 1 the whole status goes.
    virtual Routine RemoveBehaviourPlayerStatus(SpecialStatus statusToRemove, int chargesToRemove) = 0;

    virtual SpecialStatus GetChargeStatus(CardType cardType) const = 0;
};

}  // namespace vellmoor
