/*
 * Declares a view that is itself the battle's action counter, so the number shown and the number
 * asked for come from one object.
 */
#pragma once

#include "combat/engine/i_action_counter.h"
#include "platform/animation/animator.h"
#include "platform/text/label.h"

namespace vellmoor {

class ActionCounterGraphics : public View, public IActionCounter {
    Q_OBJECT

public:
    VIEW_REF(Label, counterLabel)
    // Shows the count before the last change, for the animation.
    VIEW_REF(Label, effectLabel)
    VIEW_REF(Animator, animator)

    void Setup(int initialActionPoints);
    // Remembers what the player did not spend.
    void ResetActionPointsBetweenTurns();

    int ActionPoints() const override { return actionPoints_; }
    int UnusedActionPoints() const override { return unusedActionPoints_; }
    void UpdateActionPointsCounter(int newCount) override;
    void ResetActionPoints() override;
    void EarnActionPoints(int quantity) override { UpdateActionPointsCounter(actionPoints_ + quantity); }
    void ConsumeActionPoint() override { RemoveActionPoints(*this, 1); }

private:
    Routine UpdateHolderAnimation(int from, int to);
    QString StateName(int count, const char* suffix) const;

    int actionPoints_ = 0;
    // What was left at the last reset between turns; ResetActionPoints clears it.
    int unusedActionPoints_ = 0;
    // Both resets return to this count, and a higher one uses the "over" states.
    int initialActionPoints_ = 0;
    // Kept so that the next change can stop it.
    RoutineHandle animation_;
};

}  // namespace vellmoor
