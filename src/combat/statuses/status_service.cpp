/*
 * Answers what active statuses do to attack, defense, damage, shield and focus, and applies,
 * removes and triggers them in battle. The calculations fold a value over the holder's statuses,
 * where a step sees the untouched base and what earlier steps made of it. Attack, the attack stat
 * and defense take several passes by priority, so that overriding statuses act after the ordinary
 * ones. Rules and constants come from the library loaded in Create, while activation and removal
 * go through the holders, the enemy manager and the hero's graphics.
 */
#include "combat/statuses/status_service.h"

#include "cards/card_enums.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/statuses/status_holder_graphics.h"
#include "combat/statuses/status_library.h"
#include "content/archives/required_asset.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"

namespace vellmoor {

namespace {

using enum StatusImplicationsPriority;

// Hands a value from status to status, in the holder's order.
template <class T, class Step>
T Fold(IStatusService::Holder holder, T value, Step step) {
    // With no active statuses the starting value comes back unchanged. An active status must carry
    // its library entry, as it is dereferenced here.
    for (const auto& status : holder->GetActiveStatuses()) value = step(*status->StatusLibraryEntry, value);
    return value;
}

// In the first pass over an attack act all but those that override it.
bool ActsFirstOnAttack(const StatusLibraryEntry& entry) {
    // OverridesDefense counts as ordinary here because it ranks a status for defense, not for
    // attack. Statuses without implications are left out, as they could not change the value.
    const auto& implications = entry.StatusActiveImplications;
    return implications &&
           (implications->StatusPriority == NoPriority || implications->StatusPriority == OverridesDefense);
}

// Weak and Powerup cancel each other's look.
void CheckForPowerUpWeakActivationImplications(SpecialStatus status, const IStatusHolderGraphics& holder,
                                               InCombatPlayerCharacterGraphics& hero) {
    // Called after the activation, this asks about the opposite status. If Weak arrives while
    // Powerup is active, the powerup look is switched off and no weak look is switched on; without
    // Powerup the weak look appears.
    if (status == SpecialStatus::Weak) {
        IsActive(holder, SpecialStatus::Powerup) ? hero.DeactivateAttackPowerup() : hero.ActivateAttackWeak();
    } else if (status == SpecialStatus::Powerup) {
        IsActive(holder, SpecialStatus::Weak) ? hero.DeactivateAttackWeak() : hero.ActivateAttackPowerup();
    }
}

}  // namespace

Task<Ref<StatusService>> StatusService::Create() {
    co_return std::make_shared<StatusService>(
        co_await LoadRequiredAsset<StatusLibrary>(statusLibraryPath, statusLibraryName));
}

Routine StatusService::ExecuteStatusBehaviours(TriggerExecutionMoment moment, std::vector<Ref<EnemyGraphics>> enemies) {
    std::vector<Routine> routines;
    const auto collect = [&](Holder holder, const Ref<View>& target) {
        for (const auto& status : holder->GetActiveStatuses()) {
            routines.push_back(status->TryExecuteTriggeredBehavior(moment, target));
        }
    };
    // This has to come before the list is filled in below: the hero's statuses get a target only
    // if the caller named enemies, and then it is the first one.
    collect(Get<IStatusHolderGraphics>().get(), enemies.empty() ? nullptr : enemies.front());
    if (enemies.empty()) enemies = Get<IEnemyManager>()->GetEnemiesList();
    for (const auto& enemy : enemies) collect(enemy->statusHolderGraphics, Get<InCombatPlayerCharacterGraphics>());
    // All routines are gathered before they are handed over, so a status added while they run is
    // not part of this batch.
    co_await RunBattleCoroutines(CoroutineFlag::StatusService, std::move(routines), false);
}

int StatusService::GetDamageConsideringStatuses(Holder statusHolder, StatusOwner, int baseDamage,
                                                DamageType damageType) const {
    // A single pass over the entries that the active statuses carry, with no library lookup, so
    // the side is not needed. If two steps each added half the base to the current damage, a base
    // of 10 would go to 15 and then to 20.
    return Fold(statusHolder, baseDamage, [&](const StatusLibraryEntry& entry, int damage) {
        return entry.Implications().GetModifiedDamage(baseDamage, damage, damageType, statusHolder);
    });
}

int StatusService::GetAttackConsideringStatuses(Holder statusHolder, StatusOwner owner, int baseAttack) const {
    // Ordinary statuses act first, in the holder's order. The overload without a priority throws
    // if the status has no entry for this owner, so the owner must be the side that the holder
    // belongs to.
    int result = Fold(statusHolder, baseAttack, [&](const StatusLibraryEntry& entry, int attack) {
        if (!ActsFirstOnAttack(entry)) return attack;
        return GetAttackConsideringStatus(entry.Status, owner, baseAttack, attack, statusHolder);
    });
    // The overriding statuses then go over the result, OverridesAnything last so that it has the
    // final word. The lookup by priority is the filter: a status of another priority finds no
    // entry and leaves the attack alone.
    for (const auto priority : {OverridesAttack, OverridesAnything}) {
        result = Fold(statusHolder, result, [&](const StatusLibraryEntry& entry, int attack) {
            return GetAttackConsideringStatus(entry.Status, owner, priority, baseAttack, attack, statusHolder);
        });
    }
    return result;
}

int StatusService::GetAttackStatConsideringStatus(Holder statusHolder, StatusOwner owner, int baseAttack) const {
    int result = Fold(statusHolder, baseAttack, [&](const StatusLibraryEntry& entry, int attack) {
        // The passes are those of the battle attack, but GetAttackStat may show another value than
        // the one fought with. The entry comes from the active status itself, so this pass does
        // not throw for one missing from the library.
        return ActsFirstOnAttack(entry) ? entry.Implications().GetAttackStat(baseAttack, attack, statusHolder) : attack;
    });
    for (const auto priority : {OverridesAttack, OverridesAnything}) {
        result = Fold(statusHolder, result, [&](const StatusLibraryEntry& entry, int attack) {
            return GetAttackStatConsideringStatus(entry.Status, owner, priority, baseAttack, attack, statusHolder);
        });
    }
    return result;
}

int StatusService::GetDefenseConsideringStatuses(Holder statusHolder, StatusOwner owner, int baseDefense,
                                                 DefenseType defenseType) const {
    int result = baseDefense;
    // The order of this list matters: OverridesDefense acts on what the ordinary statuses left,
    // and OverridesAnything comes last. A status without implications is found in each pass but
    // changes nothing.
    for (const auto priority : {NoPriority, OverridesDefense, OverridesAnything}) {
        result = Fold(statusHolder, result, [&](const StatusLibraryEntry& entry, int defense) {
            return GetDefenseConsideringStatus(entry.Status, owner, priority, baseDefense, defense, defenseType,
                                               statusHolder);
        });
    }
    return result;
}

int StatusService::GetDefenseStatConsideringStatus(Holder statusHolder, StatusOwner, int baseDefense) const {
    // One pass in the holder's order, whatever the priorities; by default GetDefenseStat works out
    // the value for DefenseType::Regular.
    return Fold(statusHolder, baseDefense, [&](const StatusLibraryEntry& entry, int defense) {
        return entry.Implications().GetDefenseStat(baseDefense, defense, statusHolder);
    });
}

bool StatusService::CheckIfShouldBlockDamage(Holder statusHolder, StatusOwner, DamageType damageType) const {
    // Starts at not blocking. A step gets the answer so far and may turn it either way, so the
    // last status to change it decides.
    return Fold(statusHolder, false, [&](const StatusLibraryEntry& entry, bool blocks) {
        return entry.Implications().ModifiedBlockDamageCheck(blocks, damageType, statusHolder);
    });
}

bool StatusService::AllowShieldReset(Holder statusHolder) const {
    // Starts at allowed, which is also the answer when no status is active.
    return Fold(statusHolder, true, [](const StatusLibraryEntry& entry, bool allowed) {
        return entry.Implications().AllowShieldReset(allowed);
    });
}

bool StatusService::AllowFocusChange(Holder statusHolder) const {
    return Fold(statusHolder, true, [](const StatusLibraryEntry& entry, bool allowed) {
        return entry.Implications().CanChangeCombatFocus(allowed);
    });
}

int StatusService::GetDamageConsideringStatus(SpecialStatus status, StatusOwner owner, int baseDamage,
                                              int currentDamage, DamageType damageType, Holder statusHolder) const {
    // One status alone, with the caller supplying the running value. RequireEntry throws if that
    // side's list lacks the status.
    const auto& implications = RequireEntry(status, owner).Implications();
    return implications.GetModifiedDamage(baseDamage, currentDamage, damageType, statusHolder);
}

int StatusService::GetAttackConsideringStatus(SpecialStatus status, StatusOwner owner, int baseAttack,
                                              int currentAttack, Holder statusHolder) const {
    return RequireEntry(status, owner).Implications().GetModifiedAttack(baseAttack, currentAttack, statusHolder);
}

int StatusService::GetAttackConsideringStatus(SpecialStatus status, StatusOwner owner,
                                              StatusImplicationsPriority desiredPriority, int baseAttack,
                                              int currentAttack, Holder statusHolder) const {
    const auto entry = library_->GetStatusLibraryEntry(owner, status, desiredPriority);
    // No entry means that the status has another priority or is absent from that side. The value
    // is then passed on unchanged instead of throwing, since the passes above also ask for
    // statuses that do not match.
    return entry ? entry->Implications().GetModifiedAttack(baseAttack, currentAttack, statusHolder) : currentAttack;
}

int StatusService::GetAttackStatConsideringStatus(SpecialStatus status, StatusOwner owner,
                                                  StatusImplicationsPriority desiredPriority, int baseAttack,
                                                  int currentAttack, Holder statusHolder) const {
    const auto entry = library_->GetStatusLibraryEntry(owner, status, desiredPriority);
    return entry ? entry->Implications().GetAttackStat(baseAttack, currentAttack, statusHolder) : currentAttack;
}

int StatusService::GetDefenseConsideringStatus(SpecialStatus status, StatusOwner owner,
                                               StatusImplicationsPriority desiredPriority, int baseDefense,
                                               int currentDefense, DefenseType defenseType, Holder statusHolder) const {
    const auto entry = library_->GetStatusLibraryEntry(owner, status, desiredPriority);
    if (!entry) return currentDefense;
    return entry->Implications().GetModifiedDefense(baseDefense, currentDefense, defenseType, statusHolder);
}

Ref<const StatusLibraryEntry> StatusService::GetStatusEntry(SpecialStatus status, StatusOwner owner) const {
    return library_->GetStatusLibraryEntry(owner, status);
}

const StatusLibraryEntry& StatusService::RequireEntry(SpecialStatus status, StatusOwner owner) const {
    const auto entry = GetStatusEntry(status, owner);
    if (!entry) ThrowMissingStatusEntry(status, owner);
    // The reference stays valid after the local Ref is gone because library_ keeps the entry
    // alive.
    return *entry;
}

double StatusService::GetStatusEffectValue(SpecialStatus status, StatusOwner target) const {
    return RequireEntry(status, target).EffectValue;
}

double StatusService::GetStatusEffectValueWithMethod(SpecialStatus status, StatusOwner target,
                                                     Holder statusHolder) const {
    const double value = GetStatusEffectValue(status, target);
    const Ref<ActiveStatus> active = statusHolder->GetActiveStatus(status);
    // With a method other than EffectValue the constant is multiplied by the charges: 0.5 with 3
    // charges gives 1.5. A status that is not active gives the plain constant, as there are no
    // charges to count.
    if (!active || active->Data().EffectValueMethod == StatusEffectValueMethod::EffectValue) return value;
    return value * active->Data().Charges();
}

StatusActivationSettings StatusService::GetStatusActivationSettings(SpecialStatus status, StatusOwner owner,
                                                                    int chargesValue, int effectValue,
                                                                    bool consumeInSameTurn) const {
    const StatusLibraryEntry& entry = RequireEntry(status, owner);
    // Either the caller or the library can ask for consumption in the same turn, and neither can
    // veto the other. The effect value is the caller's; the entry's own constant is not copied in.
    return {.ConsumeInSameTurn = consumeInSameTurn || entry.ConsumeInSameTurn,
            .Charges = chargesValue,
            .EffectValue = effectValue,
            .StatusStackMethodType = entry.StackMethod,
            .EffectValueMethodType = entry.EffectValueMethod,
            .Status = status,
            .StatusOwner = owner,
            .CanStackCharges = entry.CanStackCharges,
            .CanStackValue = entry.CanStackEffectValue,
            .IsChargingStatus = entry.IsChargeStatus};
}

Routine StatusService::ApplyBehaviourStatus(SpecialStatus statusToApply, StatusOwner target, int chargesValue,
                                            int effectValue, bool applyToAllEnemies) {
    // Built first, so a status missing from the library throws before anything is activated.
    const auto settings = GetStatusActivationSettings(statusToApply, target, chargesValue, effectValue, false);
    if (target == StatusOwner::Player) {
        const auto holder = Get<IStatusHolderGraphics>();
        const auto hero = Get<InCombatPlayerCharacterGraphics>();
        co_await holder->ActivateStatus(settings, hero.get());
        CheckForPowerUpWeakActivationImplications(statusToApply, *holder, *hero);
    } else if (applyToAllEnemies) {
        const auto manager = Get<IEnemyManager>();
        for (const auto& enemy : manager->GetEnemiesList()) {
            // Enemies get the status one after another, as each activation is awaited before the
            // next begins.
            co_await manager->ActivateStatusOnEnemy(settings, enemy.get());
        }
    } else {
        co_await Get<IEnemyManager>()->ApplyStatusOnFrontlinerEnemy(settings);
    }
}

Routine StatusService::RemoveBehaviourPlayerStatus(SpecialStatus statusToRemove, int chargesToRemove) {
    const auto holder = Get<IStatusHolderGraphics>();
    // Zero or a negative count removes the whole status; 1 or more consumes that many charges.
    if (chargesToRemove < 1) {
        holder->DeactivateStatus(statusToRemove);
    } else {
        holder->ConsumeStatusCharges(statusToRemove, chargesToRemove);
    }
    // This follows the change to the holder so that the hero's graphics are checked against the
    // new state.
    Get<InCombatPlayerCharacterGraphics>()->CheckForStatusUpdate(holder.get());
    co_await EndOfFrame();
}

SpecialStatus StatusService::GetChargeStatus(CardType cardType) const {
    switch (cardType) {
        case CardType::Red:
            return SpecialStatus::RedCharge;
        case CardType::Blue:
            return SpecialStatus::BlueCharge;
        case CardType::Green:
            return SpecialStatus::GreenCharge;
        case CardType::Curse:
            return SpecialStatus::CurseCharge;
        default:
            // The four card types above have a charge status; any other, CardType::None included,
            // is an Error.
            throw Error(QString("CardType%1 dont have a expected behaviour").arg(EnumName(cardType)));
    }
}

}  // namespace vellmoor
