#pragma once

#include "cards/card_enums.h"
#include "combat/statuses/status_types.h"
#include "inventory/emblems/emblem_behaviour.h"

// The emblems that decide when to act, and leave the effect to another behaviour.
namespace vellmoor {

// Acts each time a count of the battle reaches a multiple of the level's value.
struct CountingEmblemBehaviour : EquipmentBonusCounterBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int modifier) const final;
    int GetAmountUntilBonusIsTriggered(int level) const final;

    virtual int Count() const = 0;
    virtual Routine Effect(int every, int modifier) const = 0;
};

// Counts all cards at OnCardPlay, and those of `cardTypeToCheck` at any other moment.
struct DoActionEveryXCardsPlayedEmblemBehaviour : CountingEmblemBehaviour {
    int Count() const override;
    Routine Effect(int every, int modifier) const override;

    Ref<const EmblemBehaviour> behaviourToCall;
    CardType cardTypeToCheck = CardType::None;
    DERIVED_RECORD(DoActionEveryXCardsPlayedEmblemBehaviour, EmblemBehaviour, behaviourToCall, cardTypeToCheck)
};

// Passes the level's value on whenever CanExecute allows it.
struct GatedEmblemBehaviour : EmblemBehaviour {
    Routine ExecuteBonusBehaviour(int bonusLevel, int modifier) const final;

    Ref<const EmblemBehaviour> behaviourToCall;
    DERIVED_RECORD(GatedEmblemBehaviour, EmblemBehaviour, behaviourToCall)
};

struct ChanceToCallSubBehaviourBehaviour : GatedEmblemBehaviour {
    bool CanExecute(int bonusLevel, int modifier) const override;

    int chanceToCall = 10;
    DERIVED_RECORD(ChanceToCallSubBehaviourBehaviour, GatedEmblemBehaviour, chanceToCall)
};

struct DoActionIfStatusAppliedEmblemBehaviour : GatedEmblemBehaviour {
    bool CanExecute(int, int modifier) const override { return modifier == static_cast<int>(statusToCheck); }

    SpecialStatus statusToCheck = SpecialStatus::None;
    DERIVED_RECORD(DoActionIfStatusAppliedEmblemBehaviour, GatedEmblemBehaviour, statusToCheck)
};

struct DoMultipleActionsEmblemBehaviour : ValueEmblemBehaviour {
    struct BehaviourToCall {
        Ref<const EmblemBehaviour> behaviourToCall;
        // Takes the place of the value that the list is run with.
        std::optional<int> overrideBonusValue;
        RECORD(BehaviourToCall, behaviourToCall, overrideBonusValue)
    };

    Routine ExecuteBonusBehaviourWithValue(int bonusValue, int modifier) const override;

    std::vector<BehaviourToCall> behaviourToCallList;
    DERIVED_RECORD(DoMultipleActionsEmblemBehaviour, EmblemBehaviour, behaviourToCallList)
};

}  // namespace vellmoor
