#pragma once

#include "combat/engine/trigger_execution_moment.h"
#include "inventory/emblem_types.h"
#include "platform/assets/asset.h"
#include "platform/async/task.h"

namespace vellmoor {

// What an emblem does, and when. One asset serves every emblem of its type, so it keeps no state.
//
// A level runs from 1 to 3. `modifier` is the moment's own value (a card's colour, a status, an amount of gold) or,
// at a moment without one, the charges that the emblem has left.
struct EmblemBehaviour : Asset {
    // An Error for a level without a value.
    int GetBonusValueOnLevel(int level) const;

    virtual EmblemGraphicsAnimationState GetInitialAnimation(int bonusLevel, int modifier) const;
    virtual Routine ExecuteBonusBehaviour(int bonusLevel, int modifier) const = 0;
    // How a compound behaviour runs this one. Most have no such form, and only log a warning.
    virtual Routine ExecuteBonusBehaviourWithValue(int bonusValue, int modifier) const;
    virtual bool CanExecute(int /*bonusLevel*/, int /*modifier*/) const { return true; }
    virtual int GetProcessedModifier(int /*level*/, int modifier) const { return modifier; }
    virtual int GetBaseCharges(int /*level*/) const { return 0; }
    virtual int GetAmountUntilBonusIsTriggered(int /*level*/) const { return 0; }

    TriggerExecutionMoment WhenToHappen = TriggerExecutionMoment::StartOfCombat;
    EmblemActivationType ActivationType = EmblemActivationType::Adventure;
    std::vector<int> BonusBreakdownByLevel;
    RECORD(EmblemBehaviour, WhenToHappen, ActivationType, BonusBreakdownByLevel)
};

// A behaviour that needs only a value, and can therefore serve inside a compound one.
struct ValueEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int modifier) const final {
        return ExecuteBonusBehaviourWithValue(GetBonusValueOnLevel(bonusLevel), modifier);
    }
    Routine ExecuteBonusBehaviourWithValue(int bonusValue, int modifier) const override = 0;
};

struct EquipmentBonusCounterBehaviour : EmblemBehaviour {
    int GetBaseCharges(int level) const override { return GetBonusValueOnLevel(level); }
};

}  // namespace vellmoor
