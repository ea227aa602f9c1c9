#pragma once

#include "cards/behaviours/card_behaviour.h"

namespace vellmoor {

struct CardConfig;
struct CardEntry;

// Nested steps come in two shapes: bare behaviours that all get the value their parent works out, and definitions
// that keep their own modifiers.
using CardBehaviourList = std::vector<Ref<CardBehaviour>>;
using CardSteps = std::vector<CardBehaviourDefinition>;

// Null behaviours are left out.
CardSteps WithValue(const CardBehaviourList& behaviours, int value);
CardSteps WithModifiersTimes(CardSteps steps, int factor);
// The steps' texts, with nothing between them.
QString TextOf(const CardSteps& steps);
// How many cards of the run deck are among those listed.
int CountInRunDeck(const std::vector<Ref<CardConfig>>& listed);

// A behaviour that runs others.
struct CompoundBehaviour : CardBehaviour {
    // Every step that it may run, for whoever inspects a card. A bare behaviour comes with a value of 1.
    virtual CardSteps NestedSteps() const = 0;
    // Those that it would run if its card were played now.
    virtual CardSteps StepsNow(int /*value*/) const { return NestedSteps(); }
};

// The first step of a witch's card. Paid, the card goes to its pile and its steps go on; unpaid, it is recycled for
// mana.
struct PayManaBehavior : CompoundBehaviour {
    Ref<CardBehaviour> cardDestinyAfterUse;
    CardSteps OnRecicleBehaviours;
    int manaRegenOnRecycle = 1;
    DERIVED_RECORD(PayManaBehavior, CardBehaviour, cardDestinyAfterUse, OnRecicleBehaviours, manaRegenOnRecycle)

    PayManaBehavior() { CardType = CardBehaviourType::Resource; }
    Routine Execute(Ref<View> card, int value) const override;
    QString GetTooltipText(int) const override { return {}; }
    // Those of a paid card.
    CardSteps NestedSteps() const override { return WithValue({cardDestinyAfterUse}, 1); }
};

// Plays cards of the world's reward pool, which cost nothing and go to no pile.
struct RandomPlayBehaviour : CompoundBehaviour {
    Ref<CardBehaviour> cardDestinationAfterUse;
    DERIVED_RECORD(RandomPlayBehaviour, CardBehaviour, cardDestinationAfterUse)

    virtual bool MayDraw(const CardEntry& entry) const = 0;
    Routine PlayRandomCards(Ref<View> card, int count, int destinationValue) const;
    CardSteps NestedSteps() const override { return WithValue({cardDestinationAfterUse}, 1); }
};

}  // namespace vellmoor
