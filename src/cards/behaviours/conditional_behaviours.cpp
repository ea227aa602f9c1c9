/*
 * Runs nested steps only when something about the battle is true. A kind supplies Holds and Steps,
 * and the shared base builds the execution, the text and the lists for inspection from them, so
 * play and StepsNow follow the same condition. The enemy intent kind stands apart because it
 * chooses between two lists, and the combo counter kinds also scale their steps. Conditions are
 * read from the live battle at each call, so a card's text can change while it is in hand.
 */
#include "cards/behaviours/battle_access.h"
#include "cards/behaviours/compound_behaviour.h"
#include "cards/card_config.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "core/tools/math_tools.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

using namespace CardBattle;

namespace {

// Tests one fact of the battle, once, and runs its steps if that holds.
struct ConditionalBehaviour : CompoundBehaviour {
    // Asked for inspection and for some texts as well as for play, so it must change nothing. The
    // value is the step's own modifier, which most kinds ignore and one takes as its threshold.
    virtual bool Holds(int value) const = 0;
    // Must give the steps whether or not the condition holds, since the default text and
    // NestedSteps ask for them without testing it.
    virtual CardSteps Steps(int value) const = 0;

    Routine Execute(Ref<View> card, int value) const override {
        // The condition is not asked again between steps, so a step that undoes it does not stop
        // those after it.
        if (Holds(value)) co_await ExecuteBehaviours(Steps(value), card);
    }
    // Lists the steps even while the condition fails; kinds that should show its state override
    // this.
    QString GetTooltipText(int value) const override { return TooltipText() + TextOf(Steps(value)); }
    CardSteps NestedSteps() const override { return Steps(1); }
    CardSteps StepsNow(int value) const override { return Holds(value) ? Steps(value) : CardSteps(); }

    // For the texts that tell whether the condition holds now.
    QString StepsTextIfItHolds(int value) const { return TextOf(StepsNow(value)); }
};

// An empty field counts as lacking the status. The value passes unchanged to each action.
struct CallActionBasedOnFrontlineEnemyStatus final : ConditionalBehaviour {
    CardBehaviourList actions;
    SpecialStatus status = SpecialStatus::None;
    DERIVED_RECORD(CallActionBasedOnFrontlineEnemyStatus, CardBehaviour, actions, status)

    bool Holds(int) const override { return FrontStatus(status) != nullptr; }
    CardSteps Steps(int value) const override { return WithValue(actions, value); }
    QString GetTooltipText(int value) const override { return Text(this, status) + TextOf(Steps(value)); }
};

struct CallActionBasedOnPlayerStatus final : ConditionalBehaviour {
    CardSteps actions;
    SpecialStatus status = SpecialStatus::None;
    DERIVED_RECORD(CallActionBasedOnPlayerStatus, CardBehaviour, actions, status)

    bool Holds(int) const override { return IsActive(*HeroStatuses(), status); }
    CardSteps Steps(int) const override { return actions; }
    QString GetTooltipText(int value) const override {
        // While the status is missing, the steps stay in the text with modifiers of 0: a step of 6
        // reads as 0 and is not left out.
        return Text(this, status) + TextOf(WithModifiersTimes(actions, Holds(value) ? 1 : 0));
    }
};

struct CheckIfComboIsActiveThanCallActionBehaviour final : ConditionalBehaviour {
    CardSteps actions;
    // True runs the steps during an active combo, false runs them while there is none.
    bool desiredState = false;
    DERIVED_RECORD(CheckIfComboIsActiveThanCallActionBehaviour, CardBehaviour, actions, desiredState)

    bool Holds(int) const override { return Get<IComboManager>()->IsComboActive() == desiredState; }
    CardSteps Steps(int) const override { return actions; }
};

struct DoActionBasedOnFrontlineEnemyIntentBehaviour final : CompoundBehaviour {
    std::vector<ActionType> targetEnemyIntention;
    CardSteps ActionsToBeExecutedOnSucess;
    // When false, a failed match runs nothing, even if the fail list has steps.
    bool useCaseOfFailure = false;
    CardSteps ActionsToBeExecutedOnFail;
    DERIVED_RECORD(DoActionBasedOnFrontlineEnemyIntentBehaviour, CardBehaviour, targetEnemyIntention,
                   ActionsToBeExecutedOnSucess, useCaseOfFailure, ActionsToBeExecutedOnFail)

    // Null when neither list applies.
    const CardSteps* Branch() const {
        // An empty field is a failed match, so the fail list can still run after the last enemy is
        // gone. An enemy in front must have an intention on its next action, since that is read
        // without a test.
        const auto front = Enemies()->GetFrontlineEnemy();
        if (front && std::ranges::count(targetEnemyIntention, front->Enemy->NextAction().Intention->ActionClass) > 0) {
            return &ActionsToBeExecutedOnSucess;
        }
        return useCaseOfFailure ? &ActionsToBeExecutedOnFail : nullptr;
    }
    Routine Execute(Ref<View> card, int) const override {
        if (const CardSteps* steps = Branch()) co_await ExecuteBehaviours(*steps, card);
    }
    QString GetTooltipText(int) const override {
        const CardSteps* steps = Branch();
        // With no branch to run, the success steps are shown with modifiers of 0, so the text
        // still tells what the card could do.
        return TooltipText() + TextOf(steps ? *steps : WithModifiersTimes(ActionsToBeExecutedOnSucess, 0));
    }
    CardSteps StepsNow(int) const override { return Branch() ? *Branch() : CardSteps(); }
    CardSteps NestedSteps() const override {
        // Joins both lists, success first, whether or not useCaseOfFailure lets the second one
        // run.
        CardSteps steps = ActionsToBeExecutedOnSucess;
        std::ranges::copy(ActionsToBeExecutedOnFail, std::back_inserter(steps));
        return steps;
    }
};

struct DoActionIfPlayerHasAmountOfCardsInDeckBehaviour final : ConditionalBehaviour {
    CardConfigs cardList;
    CardBehaviourList behaviours;
    // Compared with the number of copies in the run deck, not of different cards: two copies of
    // one listed card are 2.
    int threshold = 0;
    EqualityComparison comparison = EqualityComparison::LessThan;
    DERIVED_RECORD(DoActionIfPlayerHasAmountOfCardsInDeckBehaviour, CardBehaviour, cardList, behaviours, threshold,
                   comparison)

    bool Holds(int) const override { return CompareEquality(CountInRunDeck(cardList), threshold, comparison); }
    CardSteps Steps(int value) const override { return WithValue(behaviours, value); }
    // While the condition fails, only this behaviour's own pattern is shown, without its steps.
    QString GetTooltipText(int value) const override { return TooltipText() + StepsTextIfItHolds(value); }
};

// Health must equal the total exactly, so one missing point is enough to skip the steps.
struct DoActionIfPlayerIsAtFullHealthBehaviour final : ConditionalBehaviour {
    CardSteps behaviours;
    DERIVED_RECORD(DoActionIfPlayerIsAtFullHealthBehaviour, CardBehaviour, behaviours)

    bool Holds(int) const override { return Hero()->CurrentHP == Hero()->TotalHP; }
    CardSteps Steps(int) const override { return behaviours; }
    QString GetTooltipText(int value) const override { return TooltipText() + StepsTextIfItHolds(value); }
};

// Reaching the threshold is enough.
struct DoActionIfSpecialRequirementIsGraterThanThresholdBehaviour final : ConditionalBehaviour {
    CardSteps behaviors;
    DERIVED_RECORD(DoActionIfSpecialRequirementIsGraterThanThresholdBehaviour, CardBehaviour, behaviors)

    bool Holds(int threshold) const override {
        // The step's value is the threshold here and is not passed on; the nested steps keep their
        // own modifiers. A value of 3 holds at 3 or 4 fulfilled requirements and fails at 2.
        return Get<IComboManager>()->GetComboFulfilledComboRequirements() >= threshold;
    }
    CardSteps Steps(int) const override { return behaviors; }
    QString GetTooltipText(int threshold) const override { return Text(this, threshold) + TextOf(behaviors); }
};

// Scales its steps by the combo's counter, and skips them when that is empty.
struct ComboCounterBehaviour : ConditionalBehaviour {
    CardBehaviourList behaviors;
    DERIVED_RECORD(ComboCounterBehaviour, CardBehaviour, behaviors)

    bool Holds(int) const override { return Get<IComboManager>()->GetCounter() >= 1; }
    // A value of 3 and a counter of 4 give each behaviour 12. The counter is read at this call, so
    // a list built earlier keeps the older number.
    CardSteps Steps(int value) const override {
        return WithValue(behaviors, Times(value, Get<IComboManager>()->GetCounter()));
    }
    // The base would ask Steps(1), which multiplies by the counter. This gives inspection the
    // plain value of 1 without reading the battle.
    CardSteps NestedSteps() const override { return WithValue(behaviors, 1); }
};

// Reads the counter and leaves the combo unspent.
struct CallActionUsingComboValueBehaviour final : ComboCounterBehaviour {};

// Spending empties the counter, so that is read first.
struct SpendComboFulfillmentAndCallActionBehaviour final : ComboCounterBehaviour {
    Routine Execute(Ref<View> card, int value) const override {
        // The products are fixed while the counter still stands: a counter of 4 and a value of 2
        // stay 8 after the spending. With an empty counter this list is empty, but the
        // requirements are spent all the same.
        const CardSteps steps = StepsNow(value);
        co_await Get<IComboManager>()->SpendFulfilledComboRequirements();
        co_await ExecuteBehaviours(steps, card);
    }
};

}  // namespace

// Lists the kinds that cards can use; the two shared bases, ConditionalBehaviour and
// ComboCounterBehaviour, are left out.
REGISTER_ASSETS(CallActionBasedOnFrontlineEnemyStatus, CallActionBasedOnPlayerStatus,
                CheckIfComboIsActiveThanCallActionBehaviour, DoActionBasedOnFrontlineEnemyIntentBehaviour,
                DoActionIfPlayerHasAmountOfCardsInDeckBehaviour, DoActionIfPlayerIsAtFullHealthBehaviour,
                DoActionIfSpecialRequirementIsGraterThanThresholdBehaviour, CallActionUsingComboValueBehaviour,
                SpendComboFulfillmentAndCallActionBehaviour);

}  // namespace vellmoor
