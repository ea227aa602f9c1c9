/*
 * Healing steps for the hero and for enemies. The hero steps work out an amount and pass it to
 * HealHero, which waits for the heal and then for the end of the frame. HealEnemyBehaviour instead
 * gathers one routine per target and runs them as a group.
 */
#include "cards/behaviours/battle_access.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/enemy_targets.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/engine/stat_counters.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "core/async/coroutine_manager.h"
#include "core/tools/math_tools.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

using namespace CardBattle;

namespace {

Routine HealHero(int amount) {
    co_await Get<InCombatPlayerCharacterGraphics>()->ApplyHeal(amount);
    co_await EndOfFrame();
}

struct HealEnemyBehaviour final : CardBehaviour {
    TargetEnemies targetEnemies;
    bool processEnemiesInParallel = true;
    HpChangeCalculator hpChangeCalculator;
    DERIVED_RECORD(HealEnemyBehaviour, CardBehaviour, targetEnemies, processEnemiesInParallel, hpChangeCalculator)

    Routine Execute(Ref<View>, int value) const override {
        std::vector<Routine> heals;
        for (const auto& view : targetEnemies.GetEnemies()) {
            // The amount is worked out here from the enemy's own health, before the group is
            // awaited.
            heals.push_back(
                view->Heal(hpChangeCalculator.Get(view->Enemy->TotalHP, view->Enemy->CurrentHP, value), true));
        }
        co_await RunBattleCoroutines(CoroutineFlag::Card, std::move(heals), processEnemiesInParallel);
    }
};

struct HealFromMissingHPBehaviour final : CardBehaviour {
    static int Amount(int percent) {
        // Rounded up: at 45 of 80 health, 30 percent of the missing 35 is 10.5 and heals 11. The
        // division has to be in floats, since 30 / 100 in integers is 0.
        return CeilToInt(static_cast<float>(percent) / 100 * static_cast<float>(Hero()->TotalHP - Hero()->CurrentHP));
    }
    Routine Execute(Ref<View>, int percent) const override { co_await HealHero(Amount(percent)); }
    QString GetTooltipText(int percent) const override { return Text(this, Amount(percent), percent); }
};

// Heals a share of the last round's damage, counting what armor stopped.
struct HealLastRoundDamageBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int divisor) const override {
        // A divisor of 0 heals 0 instead of dividing by zero. Fractions are dropped, so 25 damage
        // with a divisor of 2 heals 12.
        co_await HealHero(divisor == 0 ? 0 : Hero()->LastCumulativeDamage / divisor);
    }
};

}  // namespace

REGISTER_ASSETS(HealEnemyBehaviour, HealFromMissingHPBehaviour, HealLastRoundDamageBehaviour);

}  // namespace vellmoor
