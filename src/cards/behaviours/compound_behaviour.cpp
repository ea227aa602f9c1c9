/*
 * Builds, scales and describes the step lists of behaviours that run others, and counts listed
 * cards in the run deck.
 */
#include "cards/behaviours/compound_behaviour.h"

#include "cards/behaviours/battle_access.h"
#include "cards/deck.h"

namespace vellmoor {

CardSteps WithValue(const CardBehaviourList& behaviours, int value) {
    CardSteps steps;
    for (const Ref<CardBehaviour>& behaviour : behaviours) {
        if (behaviour) steps.push_back({value, behaviour});
    }
    return steps;
}

// Works on its own copy, so the behaviour's stored steps keep their modifiers: 2 and 3 with a
// factor of 4 come back as 8 and 12.
CardSteps WithModifiersTimes(CardSteps steps, int factor) {
    for (CardBehaviourDefinition& step : steps) step.Modifier = CardBattle::Times(step.Modifier, factor);
    return steps;
}

// Each step must have a behaviour, as those made by WithValue do.
QString TextOf(const CardSteps& steps) {
    QString text;
    for (const CardBehaviourDefinition& step : steps) text += step.Behaviour->GetTooltipText(step.Modifier);
    return text;
}

// Matches by card id and counts copies: two copies of one listed card give 2.
int CountInRunDeck(const CardConfigs& listed) {
    return static_cast<int>(std::ranges::count_if(CardBattle::Hero()->Deck->Cards, [&](const Ref<Card>& card) {
        return std::ranges::find(listed, card->Config->CardId, &CardConfig::CardId) != listed.end();
    }));
}

}  // namespace vellmoor
