#pragma once

#include "combat/engine/trigger_execution_moment.h"
#include "combat/statuses/active_status.h"
#include "platform/assets/asset.h"
#include "platform/assets/picture_ref.h"

namespace vellmoor {

class IStatusHolderGraphics;
enum class DamageType : int;

// One thing that a status does when its moment comes. The family is in status_behaviours.cpp.
struct StatusBehaviour : Asset {
    // `target` is the hero for a status on an enemy; for one on the hero, the enemy that the moment names, or null.
    virtual Routine Execute(StatusGraphics* statusGraphics, SpecialStatus status, StatusEntity entity,
                            Ref<View> target) const;
};

struct StatusBehaviourEntry {
    TriggerExecutionMoment Trigger{};
    Ref<StatusBehaviour> statusBehaviour;
    RECORD(StatusBehaviourEntry, Trigger, statusBehaviour)
};

// The rules that hold while a status is active; by itself it changes nothing. `base` is the character's own value and
// `current` what the statuses before this one have made of it. The "Stat" forms give the value that is shown.
struct StatusActiveImplications : Asset {
    using Holder = const IStatusHolderGraphics*;

    StatusImplicationsPriority StatusPriority = StatusImplicationsPriority::NoPriority;
    RECORD(StatusActiveImplications, StatusPriority)

    virtual int GetModifiedAttack(int /*base*/, int current, Holder) const { return current; }
    virtual int GetAttackStat(int base, int current, Holder holder) const {
        return GetModifiedAttack(base, current, holder);
    }
    virtual int GetModifiedDefense(int /*base*/, int current, DefenseType, Holder) const { return current; }
    virtual int GetDefenseStat(int base, int current, Holder holder) const {
        return GetModifiedDefense(base, current, DefenseType::Regular, holder);
    }
    virtual int GetModifiedDamage(int /*base*/, int current, DamageType, Holder) const { return current; }
    virtual bool ModifiedBlockDamageCheck(bool currentState, DamageType, Holder) const { return currentState; }
    virtual bool AllowShieldReset(bool currentState) const { return currentState; }
    virtual bool CanChangeCombatFocus(bool currentState) const { return currentState; }
};

// What happens once, when a status first becomes active on a character.
struct StatusActivationConsequences : Asset {
    virtual void StatusOnActivationConsequences() const {}
};

// One status on one side. Its subclasses differ only in the numbers that they put into the description.
struct StatusLibraryEntry : Asset {
    SpecialStatus Status = SpecialStatus::None;
    StatusClassification Classification = StatusClassification::Buff;
    bool IsChargeStatus = false;
    bool HasStackableAnimation = false;
    bool IsInfinite = false;
    bool ConsumeInSameTurn = false;
    StatusStackMethod StackMethod = StatusStackMethod::SubstituteIfHigher;
    bool CanStackCharges = true;
    bool CanStackEffectValue = true;
    StatusEffectValueMethod EffectValueMethod = StatusEffectValueMethod::EffectValue;
    // The status's own constant, such as a share of the attack; not the effect value of an activation.
    double EffectValue = 0;
    std::vector<StatusBehaviourEntry> StatusBehaviours;
    QString titleKey;
    QString descriptionKey;
    PictureRef defaultIcon;
    PictureRef stackedIcon;
    Ref<vellmoor::StatusActiveImplications> StatusActiveImplications;
    Ref<vellmoor::StatusActivationConsequences> StatusActivationConsequences;
    RECORD(StatusLibraryEntry, Status, Classification, IsChargeStatus, HasStackableAnimation, IsInfinite,
           ConsumeInSameTurn, StackMethod, CanStackCharges, CanStackEffectValue, EffectValueMethod, EffectValue,
           StatusBehaviours, titleKey, descriptionKey, defaultIcon, stackedIcon, StatusActiveImplications,
           StatusActivationConsequences)

    QString GetStatusTitle() const;
    virtual QString GetStatusDescription(const StatusGraphicsData& data) const;
    const QString& GetStackedIcon() const { return stackedIcon.isEmpty() ? defaultIcon : stackedIcon; }
    // Its implications, or ones that change nothing.
    const vellmoor::StatusActiveImplications& Implications() const;

    // Runs the behaviours of that moment in their order, for as long as the character is valid.
    Routine ExecuteRelevantBehaviours(TriggerExecutionMoment moment, StatusGraphics* statusGraphics,
                                      StatusEntity entity, Ref<View> target) const;
};

// Every status, as it works on the hero and as it works on an enemy.
struct StatusLibrary : Asset {
    std::vector<Ref<StatusLibraryEntry>> playerLibrary;
    std::vector<Ref<StatusLibraryEntry>> enemyLibrary;
    RECORD(StatusLibrary, playerLibrary, enemyLibrary)

    static constexpr auto kArchive = "status/library";
    static constexpr auto kName = "StatusLibrary";

    const std::vector<Ref<StatusLibraryEntry>>& GetStatusLibrary(StatusOwner owner) const;
    // The first match in that side's list, or null. With a priority, an entry whose implications have another one is
    // passed over. A side other than the hero's or the enemies' is an Error.
    Ref<const StatusLibraryEntry> GetStatusLibraryEntry(StatusOwner statusOwner, SpecialStatus status,
                                                        std::optional<StatusImplicationsPriority> priority = {}) const;
};

[[noreturn]] void ThrowMissingStatusEntry(SpecialStatus status, StatusOwner owner);

}  // namespace vellmoor
