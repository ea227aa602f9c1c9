#pragma once

#include "combat/engine/behaviour_definition.h"

namespace vellmoor {

// A card's effect is named here for the records that list one; what it does is in card_behaviour.h.
struct CardBehaviour;

using CardBehaviourDefinition = BehaviourDefinition<CardBehaviour>;

}  // namespace vellmoor
