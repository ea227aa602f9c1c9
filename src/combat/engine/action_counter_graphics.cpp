/*
 * Holds the player's action points and animates their count. Resets and gains go through
 * UpdateActionPointsCounter, the one place that writes the count, which refreshes both labels and
 * replaces the running animation. A free routine offers the end-turn tutorial when no point is
 * left and no combo is active.
 */
#include "combat/engine/action_counter_graphics.h"

#include "combat/combos/i_combo_manager.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "quests/tutorial/i_tutorial_service.h"

namespace vellmoor {

Routine TryToShowEndTurnTutorial() {
    if (Get<IActionCounter>()->ActionPoints() >= 1 || Get<IComboManager>()->IsComboActive()) co_return;
    co_await Get<ITutorialService>()->OpenTutorialIfNotSeenAndSetSeen(TutorialKey::EndTurnExplanation);
}

void ActionCounterGraphics::Setup(int initialActionPoints) {
    initialActionPoints_ = initialActionPoints;
    ResetActionPoints();
}

void ActionCounterGraphics::ResetActionPoints() {
    unusedActionPoints_ = 0;
    UpdateActionPointsCounter(initialActionPoints_);
}

void ActionCounterGraphics::ResetActionPointsBetweenTurns() {
    unusedActionPoints_ = actionPoints_;
    UpdateActionPointsCounter(initialActionPoints_);
}

void ActionCounterGraphics::UpdateActionPointsCounter(int newCount) {
    counterLabel->SetText(QString::number(newCount));
    // Still the old count here, so actionPoints_ has to be assigned last.
    effectLabel->SetText(QString::number(actionPoints_));
    // An earlier change would otherwise end on the idle of a count that is past.
    StopCoroutine(animation_);
    animation_ = StartCoroutine(CoroutineFlag::ActionCounter, UpdateHolderAnimation(actionPoints_, newCount), this);
    actionPoints_ = newCount;
}

Routine ActionCounterGraphics::UpdateHolderAnimation(int from, int to) {
    // From 3 to 2 this plays 3actions_out and then 2actions_Idle; an unchanged count takes the
    // "in" branch.
    co_await animator->PlayAndWait(to < from ? StateName(from, "out") : StateName(to, "in"));
    animator->Play(StateName(to, "Idle"));
}

QString ActionCounterGraphics::StateName(int count, const char* suffix) const {
    // With 3 initial points, 4 gives "over" and -1 gives "0".
    return (count > initialActionPoints_ ? "over" : QString::number(std::max(count, 0))) + "actions_" + suffix;
}

REGISTER_QML_TYPES(ActionCounterGraphics);

}  // namespace vellmoor
