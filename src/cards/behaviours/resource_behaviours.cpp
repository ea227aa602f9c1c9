/*
 * Card steps that give and take action points and mana, and two that steer other steps by those
 * resources. DoActionBasedOnUnusedActionPoints turns the points left into a value for its nested
 * steps. PayManaBehavior compares the card's cost with the hero's mana, then either pays or
 * recycles the card. The simple steps make one call on the counter or the mana resource and end
 * once it, or a short wait after it, is done.
 */
#include "cards/behaviours/battle_access.h"
#include "cards/behaviours/compound_behaviour.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/mana_resource.h"
#include "combat/hand/card_combat_graphics.h"
#include "core/tools/math_tools.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

using namespace CardBattle;

namespace {

struct RecoverActionBehaviour final : CardBehaviour {
    // Changes the shown number alone: with 2 points the text says 1 and Execute still earns 2.
    bool subtractOneFromTooltip = false;
    DERIVED_RECORD(RecoverActionBehaviour, CardBehaviour, subtractOneFromTooltip)

    Routine Execute(Ref<View>, int points) const override {
        Get<IActionCounter>()->EarnActionPoints(points);
        co_await EndOfFrame();
    }
    QString GetTooltipText(int points) const override { return Text(this, points - (subtractOneFromTooltip ? 1 : 0)); }
};

struct ReduceActionBehaviour final : CardBehaviour {
    // Changes the effect itself: with 2 points, 1 is removed.
    bool subtractOneFromResult = false;
    DERIVED_RECORD(ReduceActionBehaviour, CardBehaviour, subtractOneFromResult)

    Routine Execute(Ref<View>, int points) const override {
        RemoveActionPoints(*Get<IActionCounter>(), points - (subtractOneFromResult ? 1 : 0));
        co_await EndOfFrame();
    }
};

// Runs its steps with the action points that are left, divided by the value.
struct DoActionBasedOnUnusedActionPoints final : CompoundBehaviour {
    CalculationRoundingType roundingType = CalculationRoundingType::RoundUp;
    bool considerCardActionPoint = false;
    CardBehaviourList behaviours;
    DERIVED_RECORD(DoActionBasedOnUnusedActionPoints, CardBehaviour, roundingType, considerCardActionPoint, behaviours)

    CardSteps Steps(int extraPoints, int divisor) const {
        // Divided as floats so that the rounding type has a fraction to work on: 3 points with a
        // divisor of 2 give 1.5, which becomes 2 rounded up and 1 otherwise.
        const float share =
            static_cast<float>(Get<IActionCounter>()->ActionPoints() + extraPoints) / static_cast<float>(divisor);
        const bool roundsUp = roundingType == CalculationRoundingType::RoundUp;
        return WithValue(behaviours, roundsUp ? CeilToInt(share) : FloorToInt(share));
    }
    Routine Execute(Ref<View> card, int divisor) const override {
        co_await ExecuteBehaviours(Steps(considerCardActionPoint ? 1 : 0, divisor), card);
    }
    QString GetTooltipText(int divisor) const override {
        QString text;
        for (const CardBehaviourDefinition& step : Steps(0, divisor)) text += TextOf({step}) + u'\n';
        return text;
    }
    // Uses a fixed value of 1, so the action counter is not read here.
    CardSteps NestedSteps() const override { return WithValue(behaviours, 1); }
    // Adds one point fewer than Execute does: 0 against 1, or -1 against 0. With 3 points left and
    // the flag set, this counts 3; once a play has taken one, Execute counts 2 + 1 and gets the
    // same steps.
    CardSteps StepsNow(int divisor) const override { return Steps(considerCardActionPoint ? 0 : -1, divisor); }
};

struct GainManaBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int amount) const override { co_await Mana()->GainMana(amount); }
};

struct LoseManaBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int amount) const override { co_await Mana()->SpendMana(amount); }
};

struct LoseAllManaBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int) const override { co_await Mana()->SpendMana(Mana()->CurrentMana()); }
};

struct GainMaxManaBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int amount) const override {
        Mana()->IncreaseMaxMana(amount);
        co_await NextFrame();
    }
};

struct LoseMaxManaBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int amount) const override {
        Mana()->DecreaseMaxMana(amount);
        co_await NextFrame();
    }
};

}  // namespace

Routine PayManaBehavior::Execute(Ref<View> card, int value) const {
    const auto view = PlayedCard(card);
    const auto mana = ManaResource::OfHero();
    const int cost = view->Card->Config->ManaCost();
    // Without a mana resource the hero counts as having 0, so a card that costs 0 still takes the
    // paid path.
    if (cost <= (mana ? mana->CurrentMana() : 0)) {
        if (cardDestinyAfterUse) co_await cardDestinyAfterUse->Execute(card, value);
        // Spent after the destination step, although the check was made before it.
        if (mana) co_await mana->SpendMana(cost);
        // Leaves here so that a paid card is not recycled as well.
        co_return;
    }
    co_await view->PlayRecycleAnim();
    // cardDestinyAfterUse is not run on this path, so a destination step needed on recycling has
    // to be in this list.
    co_await ExecuteBehaviours(OnRecicleBehaviours, card);
    if (mana) co_await mana->GainMana(manaRegenOnRecycle);
    // Comes last, once the recycle steps and the mana gain have finished.
    view->Card->StopCardBehavioursList();
}

REGISTER_ASSETS(RecoverActionBehaviour, ReduceActionBehaviour, DoActionBasedOnUnusedActionPoints, GainManaBehaviour,
                LoseManaBehaviour, LoseAllManaBehaviour, GainMaxManaBehaviour, LoseMaxManaBehaviour, PayManaBehavior);

}  // namespace vellmoor
