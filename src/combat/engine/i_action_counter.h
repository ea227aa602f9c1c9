#pragma once

#include "platform/async/task.h"

namespace vellmoor {

// The action points of the turn: every card costs one. The count may pass the hero's usual number or fall below 0.
// A view implements this; it is registered and fetched like a service.
class IActionCounter {
public:
    virtual ~IActionCounter() = default;

    virtual int ActionPoints() const = 0;
    // What was left when the last turn ended.
    virtual int UnusedActionPoints() const = 0;
    virtual void UpdateActionPointsCounter(int newCount) = 0;
    virtual void ResetActionPoints() = 0;

    virtual void EarnActionPoints(int quantity) = 0;
    // A card's cost.
    virtual void ConsumeActionPoint() = 0;
};

inline void RemoveActionPoints(IActionCounter& counter, int quantity) {
    counter.UpdateActionPointsCounter(counter.ActionPoints() - quantity);
}

// Explains the end-turn button, once, when no point is left and no combo is ready.
Routine TryToShowEndTurnTutorial();

}  // namespace vellmoor
