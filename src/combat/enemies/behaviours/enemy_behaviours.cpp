/*
 * Finds the enemy a step acts for. EnemyActorBehaviour::Execute calls Act only when ActingEnemy
 * returns one, so Act bodies can use `self` without a null check.
 */
#include "combat/enemies/behaviours/enemy_behaviours.h"

#include "combat/enemies/views/enemy_graphics.h"
#include "core/game_services.h"

namespace vellmoor {

EnemyGraphics* ActingEnemy(const Ref<View>& gameObj) {
    // A position of zero or more means the view is on the enemy list, which is what justifies the
    // static_cast below.
    const bool isInBattle = Get<IEnemyManager>()->GetEnemyPositionOnList(gameObj.get()) >= 0;
    return isInBattle ? static_cast<EnemyGraphics*>(gameObj.get()) : nullptr;
}

Routine EnemyActorBehaviour::Execute(Ref<View> gameObj, int value) const {
    if (EnemyGraphics* self = ActingEnemy(gameObj)) co_await Act(self, value);
}

}  // namespace vellmoor
