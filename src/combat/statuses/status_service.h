/*
 * Declares the service that works out combat values from active statuses and applies, removes and
 * triggers statuses. Create loads the library and hands it to the constructor; after that the
 * object keeps no state but this shared, read-only library, and the holders passed in carry the
 * active statuses. Calculations that take a holder but no status go through all of its active
 * statuses, while those that name a status do a single step with the running value given by the
 * caller.
 */
#pragma once

#include "combat/statuses/i_status_service.h"

namespace vellmoor {

// Naming the type is enough here, as the header holds it through a Ref; the source file includes
// the full definition.
struct StatusLibrary;

class StatusService : public IStatusService {
public:
    // Loads the library.
    static Task<Ref<StatusService>> Create();
    // The library must not be null, because lookups dereference it directly.
    explicit StatusService(Ref<const StatusLibrary> library) : library_(std::move(library)) {}

    // An empty list triggers the statuses of all enemies and gives the hero's statuses a null
    // target; otherwise the first enemy in the list is that target.
    Routine ExecuteStatusBehaviours(TriggerExecutionMoment moment,
                                    std::vector<Ref<EnemyGraphics>> enemies = {}) override;

    int GetDamageConsideringStatuses(Holder statusHolder, StatusOwner owner, int baseDamage,
                                     DamageType damageType) const override;
    int GetAttackConsideringStatuses(Holder statusHolder, StatusOwner owner, int baseAttack) const override;
    int GetDefenseConsideringStatuses(Holder statusHolder, StatusOwner owner, int baseDefense,
                                      DefenseType defenseType) const override;
    int GetAttackStatConsideringStatus(Holder statusHolder, StatusOwner owner, int baseAttack) const override;
    int GetDefenseStatConsideringStatus(Holder statusHolder, StatusOwner owner, int baseDefense) const override;

    bool CheckIfShouldBlockDamage(Holder statusHolder, StatusOwner owner, DamageType damageType) const override;
    bool AllowShieldReset(Holder statusHolder) const override;
    bool AllowFocusChange(Holder statusHolder) const override;

    int GetDamageConsideringStatus(SpecialStatus status, StatusOwner owner, int baseDamage, int currentDamage,
                                   DamageType damageType, Holder statusHolder) const override;
    int GetAttackConsideringStatus(SpecialStatus status, StatusOwner owner, int baseAttack, int currentAttack,
                                   Holder statusHolder) const override;
    // With a priority, a status that does not match leaves the value unchanged; the form above
    // throws if the status is missing.
    int GetAttackConsideringStatus(SpecialStatus status, StatusOwner owner, StatusImplicationsPriority desiredPriority,
                                   int baseAttack, int currentAttack, Holder statusHolder) const override;
    int GetAttackStatConsideringStatus(SpecialStatus status, StatusOwner owner,
                                       StatusImplicationsPriority desiredPriority, int baseAttack, int currentAttack,
                                       Holder statusHolder) const override;
    int GetDefenseConsideringStatus(SpecialStatus status, StatusOwner owner, StatusImplicationsPriority desiredPriority,
                                    int baseDefense, int currentDefense, DefenseType defenseType,
                                    Holder statusHolder) const override;

    Ref<const StatusLibraryEntry> GetStatusEntry(SpecialStatus status, StatusOwner owner) const override;
    double GetStatusEffectValue(SpecialStatus status, StatusOwner target) const override;
    double GetStatusEffectValueWithMethod(SpecialStatus status, StatusOwner target, Holder statusHolder) const override;
    StatusActivationSettings GetStatusActivationSettings(SpecialStatus status, StatusOwner owner, int chargesValue,
                                                         int effectValue, bool consumeInSameTurn) const override;
    // For activations without an effect value of their own: 0 is passed on, not the library's
    // constant.
    StatusActivationSettings GetStatusActivationSettings(SpecialStatus status, StatusOwner owner, int chargesValue,
                                                         bool consumeInSameTurn) const override {
        return GetStatusActivationSettings(status, owner, chargesValue, 0, consumeInSameTurn);
    }

    Routine ApplyBehaviourStatus(SpecialStatus statusToApply, StatusOwner target, int chargesValue, int effectValue,
                                 bool applyToAllEnemies) override;
    Routine RemoveBehaviourPlayerStatus(SpecialStatus statusToRemove, int chargesToRemove) override;

    SpecialStatus GetChargeStatus(CardType cardType) const override;

    // Where the library lies.
    static constexpr auto statusLibraryPath = "status/library";
    // The path and the name have the same values as kArchive and kName in StatusLibrary, so moving
    // the library touches both places.
    static constexpr auto statusLibraryName = "StatusLibrary";
    // Where the status tables lie. The battle reads its numbers from the library and loads none of them.
    static constexpr auto statusInfoConfigBundlePath = "status-info-config";
    static constexpr auto statusInfoConfigBundleName = "StatusInfoConfig";
    static constexpr auto statusModifiersConfigBundleName = "StatusEffectsValueConfig";

private:
    // Throws where GetStatusEntry would return null. The reference is good for as long as library_
    // holds the entry.
    const StatusLibraryEntry& RequireEntry(SpecialStatus status, StatusOwner owner) const;

    Ref<const StatusLibrary> library_;
};

}  // namespace vellmoor
