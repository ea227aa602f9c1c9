/*
 * Transforms, summons, removes, heals and damages enemies, mostly by way of IEnemyManager. Steps
 * that bring in an enemy first fill `enemyBundle` while being read from JSON, then load the
 * configs from that archive when they act. Group steps ask `listOfEnemies` which enemies in combat
 * they concern, and need no acting enemy.
 */
#include "combat/enemies/behaviours/enemy_behaviours.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/engine/statistic_service.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "platform/assets/asset_types.h"

// Changing who is in the battle, and acting on several enemies at once.
namespace vellmoor {
namespace {

// `Step` also selects whose record is read, so a type without a record of its own can name its
// base here.
template <class Step>
void ReadWithOwnArchive(Step& step, const JsonReader& json) {
    // Drops the last part of the source name: "a/b/c" gives "a/b", and a name without a slash
    // gives an empty archive. This must come before ReadFields, so that an `enemyBundle` in the
    // content replaces the default instead of being overwritten by it.
    step.enemyBundle = json.Source().name.section('/', 0, -2);
    json.ReadFields(step);
}

struct TransformBehaviour : EnemyTransformingBehaviour {
    Routine Act(EnemyGraphics* self, int) const override {
        const auto next = co_await EnemyLoader::GetEnemyConfig(enemyBundle, enemyName);
        co_await Get<IEnemyManager>()->TransformEnemy(self, next, skipOutAnimation);
    }
    void FromJson(const JsonReader& json) { ReadWithOwnArchive(*this, json); }

    bool skipOutAnimation = false;
    DERIVED_RECORD(TransformBehaviour, EnemyTransformingBehaviour, skipOutAnimation)
};

struct TransformWithHalfLife : EnemyTransformingBehaviour {
    Routine Act(EnemyGraphics* self, int) const override {
        const auto next = co_await EnemyLoader::GetEnemyConfig(enemyBundle, enemyName);
        co_await Get<IEnemyManager>()->TransformEnemy(self, next, false);
        // The damage must go to the new form, not to `self`, and is skipped if there is no
        // replacement. Half is an integer division: a TotalHP of 75 gives 37 damage.
        if (const auto form = Get<IEnemyManager>()->GetReplacement(self))
            co_await form->Enemy->ApplyDamage(form->Enemy->TotalHP / 2, DamageType::TrueDamage);
    }
    // This type adds no fields, so the base is named explicitly and its record is the one read.
    void FromJson(const JsonReader& json) { ReadWithOwnArchive<EnemyTransformingBehaviour>(*this, json); }
};

struct FleeBehavior : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int) const override { return Get<IEnemyManager>()->EnemyIsFleeing(self); }
};

struct EveryEnemyFleeBehavior : EnemyBehaviour {
    Routine Execute(Ref<View>, int) const override {
        const auto manager = Get<IEnemyManager>();
        // Works on a local list, from the last enemy to the first. Popping that list ends the loop
        // whatever fleeing does to the manager's own.
        for (EnemyList left = manager->GetEnemiesList(); !left.empty(); left.pop_back())
            co_await manager->EnemyIsFleeing(left.back().get());
    }
};

struct HealEnemiesOfATypeBehavior : EnemyGroupBehaviour {
    Routine Execute(Ref<View>, int value) const override {
        // The heals are all started before the first is awaited, so they run side by side; the
        // step ends when the slowest has ended.
        std::vector<RoutineHandle> heals;
        for (const auto& enemy : listOfEnemies.GetListedEnemiesInCombat()) {
            heals.push_back(StartBattleCoroutine(CoroutineFlag::None, enemy->Heal(value, true)));
        }
        for (const RoutineHandle& heal : heals) co_await UntilEnded(heal);
        co_await EndOfFrame();
    }
};

struct DamageOtherEnemiesBehaviour : EnemyGroupBehaviour {
    Routine Execute(Ref<View>, int value) const override {
        for (const auto& enemy : listOfEnemies.GetListedEnemiesInCombat()) {
            // The amount is worked out per enemy from its own total and current HP, right before
            // its hit. Unlike the heals, these hits are awaited one after another.
            const int amount = hpChangeCalculator.Get(enemy->Enemy->TotalHP, enemy->Enemy->CurrentHP, value);
            co_await Get<IEnemyManager>()->ApplyDamageOnDesiredEnemy(enemy.get(), amount, DamageType::TrueDamage);
        }
    }

    HpChangeCalculator hpChangeCalculator;
    DERIVED_RECORD(DamageOtherEnemiesBehaviour, EnemyGroupBehaviour, hpChangeCalculator)
};

REGISTER_ASSETS(TransformBehaviour, TransformWithHalfLife, SummonBehaviour, FleeBehavior, EveryEnemyFleeBehavior,
                HealEnemiesOfATypeBehavior, DamageOtherEnemiesBehaviour);

}  // namespace

void SummonBehaviour::FromJson(const JsonReader& json) {
    ReadWithOwnArchive(*this, json);
}

Routine SummonBehaviour::Act(EnemyGraphics* self, int) const {
    std::vector<Ref<EnemyConfig>> configs;
    // All configs are loaded before Summon is called, so the enemies are handed over together, in
    // the order of the names. A name listed twice is passed twice.
    for (const QString& name : enemyNames) configs.push_back(co_await EnemyLoader::GetEnemyConfig(enemyBundle, name));
    co_await self->Summon(configs, playEnemyAnimation);
    co_await EndOfFrame();
}

}  // namespace vellmoor
