#pragma once

#include "platform/async/lifetime.h"
#include "platform/async/task.h"

namespace vellmoor {

struct CharacterConfig;

// What a hero spends besides action points, such as the witch's mana.
class ICharacterExclusiveResource : public Shared {
public:
    virtual void StartCombatReset() = 0;
    virtual void StartRunSetup(const CharacterConfig& config) = 0;
    virtual Routine OnTurnTick() = 0;
    virtual Routine OnRevive() = 0;
    virtual void IncreaseMaxResource(int amount) = 0;
    // Writes what outlives the battle into the run state.
    virtual void SaveResource() = 0;
};

}  // namespace vellmoor
