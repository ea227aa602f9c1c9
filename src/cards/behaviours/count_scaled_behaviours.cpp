/*
 * Scales nested steps by a number read from the battle, such as charges, cards, enemies, mana or
 * health. A kind supplies Count and its list, and the shared base hands value times count to each
 * nested behaviour. Count serves the play while CountInHand serves the text and StepsNow, because
 * playing the card changes some statistics in between. The two health kinds at the end do without
 * that base: one works its number out again for each behaviour, and the other can repeat its steps
 * instead of scaling them.
 */
#include "cards/behaviours/battle_access.h"
#include "cards/behaviours/compound_behaviour.h"
#include "cards/card_config.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/engine/i_statistic_service.h"
#include "combat/engine/mana_resource.h"
#include "combat/statuses/active_status.h"
#include "core/tools/math_tools.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

using namespace CardBattle;

namespace {

// Runs its steps with the value times a number that it reads from the battle, even when that is 0.
struct CountScaledSteps : CompoundBehaviour {
    // The count at play. Kinds that take one off stop at 0, since a negative count would turn the
    // nested values negative.
    virtual int Count() const = 0;
    // The text is read before the card is played, and so before it is counted.
    virtual int CountInHand() const { return Count(); }
    virtual QString OwnText() const { return TooltipText(); }
    // Lets the base reach a list that each record declares under its own field name.
    virtual const CardBehaviourList& Nested() const = 0;

    Routine Execute(Ref<View> card, int value) const override {
        // Count is read once, before the first step, so a step that changes it does not affect
        // those after it. A value of 3 and a count of 4 give each step 12.
        co_await ExecuteBehaviours(WithValue(Nested(), Times(value, Count())), card);
    }
    QString GetTooltipText(int value) const override { return OwnText() + TextOf(StepsNow(value)); }
    // Asks for neither count, so a card can be inspected without reading the battle.
    CardSteps NestedSteps() const override { return WithValue(Nested(), 1); }
    CardSteps StepsNow(int value) const override { return WithValue(Nested(), Times(value, CountInHand())); }
};

struct CountScaledBehaviour : CountScaledSteps {
    CardBehaviourList behaviours;
    DERIVED_RECORD(CountScaledBehaviour, CardBehaviour, behaviours)

    const CardBehaviourList& Nested() const override { return behaviours; }
};

// Some kinds write their list "behaviors".
struct CountScaledBehaviors : CountScaledSteps {
    CardBehaviourList behaviors;
    DERIVED_RECORD(CountScaledBehaviors, CardBehaviour, behaviors)

    const CardBehaviourList& Nested() const override { return behaviors; }
};

// One whose text is only that of its steps.
struct SilentCountBehaviour : CountScaledBehaviour {
    QString OwnText() const override { return {}; }
};

NAMED_ENUM(StatusValueType, StatusCharge = 0, StatusModifier = 1);

struct DoActionBasedOnStatusValueOnTargetBehaviour final : SilentCountBehaviour {
    // Any owner but Enemy reads the hero's statuses.
    StatusOwner targetToCheck = StatusOwner::Player;
    SpecialStatus statusToCheck = SpecialStatus::None;
    StatusValueType statusValueType = StatusValueType::StatusCharge;
    DERIVED_RECORD(DoActionBasedOnStatusValueOnTargetBehaviour, CountScaledBehaviour, targetToCheck, statusToCheck,
                   statusValueType)

    int Count() const override {
        const auto active = targetToCheck == StatusOwner::Enemy ? FrontStatus(statusToCheck)
                                                                : HeroStatuses()->GetActiveStatus(statusToCheck);
        // Null covers a missing status and, on the enemy's side, an empty field as well.
        if (!active) return 0;
        return statusValueType == StatusValueType::StatusCharge ? active->Data().Charges()
                                                                : active->Data().EffectValue();
    }
};

// A temporary or randomly played card is not in the deck, so leaving it out must not make the count negative.
struct DoActionBasedOnHowManyCardsOfATypeIsOnDeckBehaviour final : CountScaledBehaviour {
    CardConfigs cardList;
    // When false, one card is taken off for the card itself: 3 listed cards in the deck count as
    // 2.
    bool shouldCountItself = false;
    DERIVED_RECORD(DoActionBasedOnHowManyCardsOfATypeIsOnDeckBehaviour, CountScaledBehaviour, cardList,
                   shouldCountItself)

    int Count() const override { return std::max(CountInRunDeck(cardList) - (shouldCountItself ? 0 : 1), 0); }
};

// A card's colour is counted only after its steps. The field is not named "type", which names the class.
struct DoActionBasedOnHowManyCardsOfATypeWerePlayedThisTurn final : CountScaledBehaviors {
    // The enum is qualified because the inherited field CardType would otherwise hide its name
    // inside this class.
    vellmoor::CardType cardType = vellmoor::CardType::None;
    DERIVED_RECORD(DoActionBasedOnHowManyCardsOfATypeWerePlayedThisTurn, CountScaledBehaviors, cardType)

    int Count() const override {
        // Nothing is taken off here, unlike in the kind below, because this statistic does not
        // hold the card being played yet.
        return Get<IStatisticService>()->GetCardPlayedQuantityByType(cardType, StatisticEventType::TurnEvent);
    }
};

struct DoActionBasedOnHowManyCardWerePlayedBehaviour final : CountScaledBehaviors {
    // The total already holds the card being played, so the third card of a turn counts 2. In hand
    // the two earlier cards give the same 2 with nothing taken off, and the text agrees with the
    // play.
    int Count() const override { return std::max(CardsPlayedThisTurn() - 1, 0); }
    int CountInHand() const override { return CardsPlayedThisTurn(); }
};

struct DoActionBasedOnHowManyEnemiesHaveAStatus final : CountScaledBehaviors {
    SpecialStatus status = SpecialStatus::None;
    DERIVED_RECORD(DoActionBasedOnHowManyEnemiesHaveAStatus, CountScaledBehaviors, status)

    int Count() const override {
        // Counts enemies and not charges: one enemy with 5 charges adds 1.
        return static_cast<int>(std::ranges::count_if(
            Enemies()->GetEnemiesList(), [this](const auto& enemy) { return IsActive(StatusesOf(enemy), status); }));
    }
};

struct DoActionBasedOnHowManyEnemysAreInCombatBehaviour final : CountScaledBehaviors {
    // Takes the list as it is at that moment, so an empty field gives 0.
    int Count() const override { return static_cast<int>(Enemies()->GetEnemiesList().size()); }
};

struct DoActionBasedOnManaBehaviour final : SilentCountBehaviour {
    // Mana throws for a hero who has none, so the text and StepsNow need a hero with mana just as
    // the play does.
    int Count() const override { return Mana()->CurrentMana(); }
};

struct DoActionsBasedOnComboProgressionBehaviour final : CountScaledBehaviors {
    // Only reads the fulfilled requirements; they are not spent.
    int Count() const override { return Get<IComboManager>()->GetComboFulfilledComboRequirements(); }
};

struct DoSomethingBasedOnHowManyTimesCardsOfAListWerePlayed final : CountScaledBehaviour {
    std::vector<int> CardIDs;
    DERIVED_RECORD(DoSomethingBasedOnHowManyTimesCardsOfAListWerePlayed, CountScaledBehaviour, CardIDs)

    int Count() const override { return TimesPlayedThisBattle(CardIDs); }
    // Adds the play to come, which Count will find already recorded. For a card on its own list, 2
    // earlier plays give 3 both in the text and at play.
    int CountInHand() const override { return Count() + 1; }
};

// Counts buffs and debuffs alike, whichever of them it removes.
struct ResetStatusOfClassesAndDoSomethingBasedOnHowManyBehaviour final : SilentCountBehaviour {
    std::vector<StatusClassification> statusClassesToBeRemoved;
    DERIVED_RECORD(ResetStatusOfClassesAndDoSomethingBasedOnHowManyBehaviour, CountScaledBehaviour,
                   statusClassesToBeRemoved)

    int Count() const override { return FrontBuffs() + FrontDebuffs(); }
    Routine Execute(Ref<View> card, int value) const override {
        // Must be built before the removal, since Count reads statuses that the next line may
        // clear. With 2 buffs, 1 debuff and a value of 4, each step gets 12.
        const CardSteps steps = WithValue(Nested(), Times(value, Count()));
        ResetFrontStatuses(statusClassesToBeRemoved);
        co_await ExecuteBehaviours(steps, card);
    }
};

// Scales by the charges of one status on the front enemy, and by 0 on an empty field.
struct DoSomethingBasedOnEnemyStatusStackBehaviour final : SilentCountBehaviour {
    SpecialStatus status = SpecialStatus::None;
    DERIVED_RECORD(DoSomethingBasedOnEnemyStatusStackBehaviour, CountScaledBehaviour, status)

    int Count() const override { return FrontCharges(status); }
};

struct DoActionBasedOnCombatEventBehaviour final : CountScaledBehaviour {
    StatisticEntryType eventType = StatisticEntryType::CardPlayed;
    StatisticEventType eventClass = StatisticEventType::BattleEvent;
    // Empty counts the events of every card.
    std::vector<int> eventIds;
    // Meant for a statistic that already holds the card's own play: 5 events in hand are 6 at
    // play, and taking one off gives 5 again.
    bool countMinusOne = false;
    DERIVED_RECORD(DoActionBasedOnCombatEventBehaviour, CountScaledBehaviour, eventType, eventClass, eventIds,
                   countMinusOne)

    int Count() const override { return std::max(CountInHand() - (countMinusOne ? 1 : 0), 0); }
    int CountInHand() const override {
        const auto statistics = Get<IStatisticService>();
        if (eventIds.empty()) return statistics->GetNonIdRelevantStatistic(eventType, eventClass);
        int count = 0;
        // Sums over the ids, so an id listed twice is counted twice.
        for (const int id : eventIds) count += statistics->GetIdRelevantStatistic(eventType, id, eventClass);
        return count;
    }
};

// Gives each step the number of whole steps of `percent` that the hero's health is short of, at that moment.
struct DoActionBasedOnMissingHPBehaviour final : CompoundBehaviour {
    CardBehaviourList behaviors;
    DERIVED_RECORD(DoActionBasedOnMissingHPBehaviour, CardBehaviour, behaviors)

    Routine Execute(Ref<View> card, int percent) const override {
        // Health is read inside the loop, so a behaviour that heals or hurts the hero changes the
        // number for the next one. Each entry is called directly, so the list must hold no null.
        for (const Ref<CardBehaviour>& behaviour : behaviors) {
            const float missing =
                static_cast<float>(Hero()->TotalHP - Hero()->CurrentHP) / static_cast<float>(Hero()->TotalHP);
            // With 70 of 100 health and a percent of 20, the missing 30 make 1.5 steps, floored to
            // 1. Neither the percent nor the total health may be 0, as both are divisors.
            co_await behaviour->Execute(card, FloorToInt(missing * 100 / static_cast<float>(percent)));
        }
    }
    // StepsNow keeps its default here, so it too gives values of 1 and not the number for the
    // present health.
    CardSteps NestedSteps() const override { return WithValue(behaviors, 1); }
};

// Repeats or scales its steps by the started steps of `percent` in the health that is left.
struct DoSomethingBasedOnCurrentHPBehaviour final : CompoundBehaviour {
    CardSteps behaviours;
    bool doActionsMultipleTimes = false;
    DERIVED_RECORD(DoSomethingBasedOnCurrentHPBehaviour, CardBehaviour, behaviours, doActionsMultipleTimes)

    static int Quantity(int percent) {
        // With 50 of 100 health and a percent of 20, half the health makes 2.5 steps, rounded up
        // to 3. Neither the percent nor the total health may be 0.
        const float left = static_cast<float>(Hero()->CurrentHP) / static_cast<float>(Hero()->TotalHP);
        return CeilToInt(left / (static_cast<float>(percent) / 100));
    }
    Routine Execute(Ref<View> card, int percent) const override {
        // Read once before the loop, so steps that change the hero's health do not change how
        // often the others run.
        const int quantity = Quantity(percent);
        const int repeats = doActionsMultipleTimes ? quantity : 1;
        // The quantity goes into the repeats or into the modifiers, never both. With a quantity of
        // 3, a step of 4 runs three times at 4 or once at 12. When repeating, a step finishes all
        // its runs before the next one starts.
        for (const auto& step : WithModifiersTimes(behaviours, doActionsMultipleTimes ? 1 : quantity)) {
            for (int repeat = 0; repeat < repeats; ++repeat) co_await step.ExecuteBehaviour(card);
        }
    }
    QString GetTooltipText(int percent) const override { return TooltipText() + TextOf(StepsNow(percent)); }
    CardSteps NestedSteps() const override { return behaviours; }
    // Scales the modifiers even for steps that are repeated at play, so the text shows the sum:
    // three runs of 4 read as 12.
    CardSteps StepsNow(int percent) const override { return WithModifiersTimes(behaviours, Quantity(percent)); }
};

}  // namespace

// Lists the kinds that cards can use; the shared counting bases are left out.
REGISTER_ASSETS(DoActionBasedOnStatusValueOnTargetBehaviour, DoActionBasedOnHowManyCardsOfATypeIsOnDeckBehaviour,
                DoActionBasedOnHowManyCardsOfATypeWerePlayedThisTurn, DoActionBasedOnHowManyCardWerePlayedBehaviour,
                DoActionBasedOnHowManyEnemiesHaveAStatus, DoActionBasedOnHowManyEnemysAreInCombatBehaviour,
                DoActionBasedOnManaBehaviour, DoActionsBasedOnComboProgressionBehaviour,
                DoSomethingBasedOnHowManyTimesCardsOfAListWerePlayed,
                ResetStatusOfClassesAndDoSomethingBasedOnHowManyBehaviour, DoSomethingBasedOnEnemyStatusStackBehaviour,
                DoActionBasedOnCombatEventBehaviour, DoActionBasedOnMissingHPBehaviour,
                DoSomethingBasedOnCurrentHPBehaviour);

}  // namespace vellmoor
