#pragma once

#include "combat/statuses/status_types.h"
#include "inventory/emblems/emblem_behaviour.h"

// The emblems whose statuses are authored. Those with a status of their own are in the .cpp file.
namespace vellmoor {

// The value is the number of charges.
struct ApplyStatusEmblemBehaviour : ValueEmblemBehaviour {
    Routine ExecuteBonusBehaviourWithValue(int bonusValue, int modifier) const override;

    StatusOwner target = StatusOwner::Player;
    SpecialStatus statusToApply = SpecialStatus::None;
    bool applyToAllEnemies = true;
    // The status's effect value.
    int modifierValue = 0;
    DERIVED_RECORD(ApplyStatusEmblemBehaviour, EmblemBehaviour, target, statusToApply, applyToAllEnemies, modifierValue)
};

// The value is the number of different statuses. With `useBonusForCharges` it is one, with the modifier as charges.
struct ApplyRandomStatusEmblemBehaviour : ValueEmblemBehaviour {
    struct SpecialStatusConfig {
        SpecialStatus Status = SpecialStatus::None;
        int OptionalModifier = 0;
        RECORD(SpecialStatusConfig, Status, OptionalModifier)
    };

    Routine ExecuteBonusBehaviourWithValue(int bonusValue, int modifier) const override;

    bool useBonusForCharges = false;
    int minStatusCharges = 0;
    int maxStatusCharges = 0;
    std::vector<SpecialStatusConfig> possibleStatusList;
    StatusOwner target = StatusOwner::Player;
    bool applyToAllEnemies = true;
    DERIVED_RECORD(ApplyRandomStatusEmblemBehaviour, EmblemBehaviour, useBonusForCharges, minStatusCharges,
                   maxStatusCharges, possibleStatusList, target, applyToAllEnemies)
};

}  // namespace vellmoor
