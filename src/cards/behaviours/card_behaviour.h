#pragma once

#include "cards/behaviours/card_behaviour_definition.h"
#include "combat/engine/behaviour_config.h"

namespace vellmoor {

NAMED_ENUM(CardBehaviourType, Action = 0, Resource = 1, CardDestination = 2);

// One effect of a card, and its share of the card's text. A payment or a pile move sets `CardType` in its constructor.
struct CardBehaviour : BehaviourConfig {
    CardBehaviourType CardType = CardBehaviourType::Action;
    DERIVED_RECORD(CardBehaviour, BehaviourConfig, CardType)

    // The localized pattern that `id` names.
    QString TooltipText() const;
    virtual QString GetTooltipText(int value) const;
};

}  // namespace vellmoor
