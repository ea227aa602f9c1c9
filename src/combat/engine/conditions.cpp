/*
 * Counts battle events toward a target and tells subscribers when it is reached. A condition's
 * Watch subscribes a ConditionCounter to a combat event and filters what counts; the counter
 * raises OnConditionCompleted. ConditionService keeps the counters by identifier, so a condition
 * must be added before an action can subscribe to it, and a reset drops them for the next battle.
 */
#include "combat/engine/conditions.h"

#include "combat/enemies/enemy_config.h"
#include "core/logging/i_logger.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {
namespace {

// Hits on the condition's own enemy.
struct HitEnemyCondition : CombatCountingCondition {
    void Watch(ConditionCounter* counter) const override {
        // The name is copied into the handler, which therefore needs nothing from the condition
        // later. The counter is held by a bare pointer, so the handler does not keep it alive and
        // must not run after it is gone.
        CombatEvents::OnEnemyHit.Subscribe(counter, [counter, name = hitEnemyName](ConditionArgs hit) {
            // Both must match: two enemies of the same name each advance only the counter that
            // carries their own id.
            if (hit.enemy->Name == name && hit.enemyId == counter->SelfId) counter->Count();
        });
    }

    QString hitEnemyName;
    RECORD(HitEnemyCondition, hitEnemyName)
};

// Turns in which an enemy of that kind is hit.
struct FirstHitEnemyOnTurnCondition : CombatCountingCondition {
    void Watch(ConditionCounter* counter) const override {
        CombatEvents::OnEnemyHit.Subscribe(
            counter, [counter, name = hitEnemyName, onlyItself = shouldConsiderOnlyItself](ConditionArgs hit) {
                // Without onlyItself a hit on any enemy of that name counts. Three such hits in
                // turn 4 add one.
                if (hit.enemy->Name == name && (!onlyItself || hit.enemyId == counter->SelfId))
                    counter->CountOncePerTurn(hit.turn);
            });
    }

    QString hitEnemyName;
    bool shouldConsiderOnlyItself = false;
    RECORD(FirstHitEnemyOnTurnCondition, hitEnemyName, shouldConsiderOnlyItself)
};

void CountTurns(Event<ConditionArgs>& event, const Ref<EnemyConfig>& enemy, ConditionCounter* counter) {
    event.Subscribe(counter, [counter, enemy](ConditionArgs happened) {
        // Compares the config object itself and no enemy id, so enemies sharing that config count
        // together. The captured Ref keeps the config alive for the comparison.
        if (happened.enemy == enemy.get()) counter->CountOncePerTurn(happened.turn);
    });
}

struct EnemyCounterStanceAttackCondition : CombatCountingCondition {
    void Watch(ConditionCounter* counter) const override {
        CountTurns(CombatEvents::OnEnemyCounterAttack, counteringEnemy, counter);
    }

    Ref<EnemyConfig> counteringEnemy;
    RECORD(EnemyCounterStanceAttackCondition, counteringEnemy)
};

struct TauntedCondition : CombatCountingCondition {
    void Watch(ConditionCounter* counter) const override {
        CountTurns(CombatEvents::OnEnemyTaunted, enemyBeingTaunted, counter);
    }

    Ref<EnemyConfig> enemyBeingTaunted;
    RECORD(TauntedCondition, enemyBeingTaunted)
};

// Any enemy taking that stance.
struct EnemyEnterStanceCondition : CombatCountingCondition {
    void Watch(ConditionCounter* counter) const override {
        CombatEvents::OnEnemyStanceChanged.Subscribe(counter, [counter, wanted = stance](AnimationStance taken) {
            if (taken == wanted) counter->Count();
        });
    }

    AnimationStance stance = AnimationStance::CounterStance;
    RECORD(EnemyEnterStanceCondition, stance)
};

REGISTER_ASSETS(HitEnemyCondition, FirstHitEnemyOnTurnCondition, EnemyCounterStanceAttackCondition, TauntedCondition,
                EnemyEnterStanceCondition);

}  // namespace

void ConditionCounter::Count() {
    ++CurrentCounting;
    // No earlier completion is remembered: the event is raised at each count for which IsFulfilled
    // holds.
    if (IsFulfilled()) OnConditionCompleted();
}

void ConditionCounter::CountOncePerTurn(int turn) {
    // Stores the turn and compares it with the one stored before. After a count in turn 1, events
    // in turns 2, 2 and 3 add two. Only the latest turn is kept, so this relies on turns arriving
    // in order.
    if (std::exchange(lastTurnCounted, turn) != turn) Count();
}

void ConditionService::AddCondition(const QString& identifier, const CombatCountingCondition& condition,
                                    int targetCount, int ownerId) {
    const auto counter = std::make_shared<ConditionCounter>();
    counter->TargetCounting = targetCount;
    counter->SelfId = ownerId;
    // emplace leaves an existing entry alone, so a duplicate throws before its counter has
    // subscribed to anything, and the first condition goes on counting.
    if (!currentConditions_.emplace(identifier, counter).second)
        throw Error("The condition " + identifier + " exists already");
    // An identifier may be used again after its removal, and then no longer passes for removed.
    removedConditions_.erase(identifier);
    condition.Watch(counter.get());
}

void ConditionService::RemoveCondition(const QString& identifier) {
    if (currentConditions_.erase(identifier) > 0) {
        // Remembered so that removing the same condition twice stays quiet; the error below is
        // kept for identifiers not added since the last reset.
        removedConditions_.insert(identifier);
    } else if (!removedConditions_.contains(identifier)) {
        LogError("Conditions", "Trying to remove non existing condition.");
    }
}

void ConditionService::ResetConditions() {
    currentConditions_.clear();
    removedConditions_.clear();
}

bool ConditionService::CheckCondition(const QString& identifier) const {
    const auto condition = currentConditions_.find(identifier);
    // An unknown or removed identifier reads as not fulfilled instead of throwing, unlike in
    // SubscribeActionToCondition.
    return condition != currentConditions_.end() && condition->second->IsFulfilled();
}

void ConditionService::SubscribeActionToCondition(const QString& identifier, Owner owner,
                                                  std::function<void()> action) {
    if (!currentConditions_.contains(identifier)) throw Error("There is no condition " + identifier);
    currentConditions_[identifier]->OnConditionCompleted.Subscribe(std::move(owner), std::move(action));
}

}  // namespace vellmoor
