/*
 * Holds the card steps that act on the combo itself: raising its counter, locking it for some
 * turns, and spending its fulfilled requirements before further steps run. Each goes through
 * IComboManager, which keeps the state they share.
 */
#include "cards/behaviours/battle_access.h"
#include "cards/behaviours/compound_behaviour.h"
#include "combat/combos/i_combo_manager.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

using namespace CardBattle;

namespace {

// Adds the value to the hero's counter, or multiplies the counter by it.
struct IncrementComboAttackCounterBehaviour final : CardBehaviour {
    // The counter is changed by adding, so multiplying it means adding counter times (value - 1):
    // a counter of 5 and a value of 3 add 10, which makes 15. A value of 1 adds nothing.
    bool multiply = false;
    DERIVED_RECORD(IncrementComboAttackCounterBehaviour, CardBehaviour, multiply)

    int Amount(int value) const { return multiply ? Times(Get<IComboManager>()->GetCounter(), value - 1) : value; }
    Routine Execute(Ref<View>, int value) const override {
        Get<IComboManager>()->IncreaseCounter(Amount(value));
        co_await NextFrame();
    }
    // Shows what would be added now, so a multiplying text changes with the counter.
    QString GetTooltipText(int value) const override { return Text(this, Amount(value)); }
};

struct BlockComboForXTurnsBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int turns) const override {
        co_await GiveHero(SpecialStatus::SpecialLocked, turns);
        // Comes after the awaited status, so that the cooldown is updated with the lock already
        // applied.
        Get<IComboManager>()->UpdateComboCoolDown();
    }
};

struct ResetComboThanDoActionsBehaviour final : CompoundBehaviour {
    CardSteps actions;
    DERIVED_RECORD(ResetComboThanDoActionsBehaviour, CardBehaviour, actions)

    Routine Execute(Ref<View> card, int) const override {
        co_await Get<IComboManager>()->SpendFulfilledComboRequirements();
        // Runs after the spending, so a nested step that reads the combo finds it already spent.
        co_await ExecuteBehaviours(actions, card);
    }
    QString GetTooltipText(int) const override { return TooltipText() + TextOf(actions); }
    CardSteps NestedSteps() const override { return actions; }
};

}  // namespace

REGISTER_ASSETS(IncrementComboAttackCounterBehaviour, BlockComboForXTurnsBehaviour, ResetComboThanDoActionsBehaviour);

}  // namespace vellmoor
