#pragma once

#include <map>
#include <set>

#include "combat/enemies/enemy_stance.h"
#include "combat/engine/combat_condition.h"
#include "platform/async/event.h"

namespace vellmoor {

struct EnemyConfig;

// Something that happened to an enemy, in that turn.
struct ConditionArgs {
    const EnemyConfig* enemy = nullptr;
    int turn = 0;
    int enemyId = 0;
};

// What enemies' speeches and transformations count.
struct CombatEvents {
    static inline Event<ConditionArgs> OnEnemyHit;
    static inline Event<ConditionArgs> OnEnemyCounterAttack;
    static inline Event<ConditionArgs> OnEnemyTaunted;
    static inline Event<AnimationStance> OnEnemyStanceChanged;
};

// Counts the events that its condition picks, for as long as it exists.
struct ConditionCounter : Shared {
    bool IsFulfilled() const { return CurrentCounting >= TargetCounting; }
    void Count();
    void CountOncePerTurn(int turn);

    int CurrentCounting = 0;
    int TargetCounting = 0;
    // The enemy that owns the condition.
    int SelfId = 0;
    int lastTurnCounted = 0;
    // Raised by the event that reaches the target, and by every later one.
    Event<> OnConditionCompleted;
};

// The battle's live conditions, by identifier.
class IConditionService : public Service {
public:
    // An identifier that is in use is an Error.
    virtual void AddCondition(const QString& identifier, const CombatCountingCondition& condition, int targetCount,
                              int ownerId) = 0;
    virtual void RemoveCondition(const QString& identifier) = 0;
    virtual void ResetConditions() = 0;
    // False for an unknown identifier.
    virtual bool CheckCondition(const QString& identifier) const = 0;
    virtual void SubscribeActionToCondition(const QString& identifier, Owner owner, std::function<void()> action) = 0;
};

class ConditionService : public IConditionService {
public:
    void AddCondition(const QString& identifier, const CombatCountingCondition& condition, int targetCount,
                      int ownerId) override;
    void RemoveCondition(const QString& identifier) override;
    void ResetConditions() override;
    bool CheckCondition(const QString& identifier) const override;
    void SubscribeActionToCondition(const QString& identifier, Owner owner, std::function<void()> action) override;

private:
    std::map<QString, Ref<ConditionCounter>> currentConditions_;
    std::set<QString> removedConditions_;
};

}  // namespace vellmoor
