/*
 * Runs what a status does when its moment comes: tick damage, burning, counterattacks, armour,
 * mana, action points, counters and the wearing off of charges. Execute is const and a behaviour
 * holds nothing but its settings, so the live numbers come from the Data of the icon that is
 * passed in, and changes go back there or to the combat services. Attacks and animations are
 * awaited, and an enemy may die during such a wait, so code that goes on to touch an enemy looks
 * it up or tests it again first. The small helpers at the top do this for damage to enemies and
 * for consuming ticks.
 */
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/mana_resource.h"
#include "combat/hero/combat_player_character.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_graphics.h"
#include "combat/statuses/status_holder_graphics.h"
#include "combat/statuses/status_library.h"
#include "core/game_services.h"
#include "core/i_stats_calculator_service.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

namespace {

// In seconds. It is waited once per counterattack by the hero, before the first hit, and not
// between hits.
constexpr double kCounterAttackDelay = 0.3;

Ref<CombatPlayerCharacter> Hero() {
    return Get<CombatPlayerCharacter>();
}

int HeroAttack() {
    return Hero()->GetAttackAfterConsideringStatusesEffects();
}

// Null unless the view is that of a living enemy: a moment names no attacker once that has died.
EnemyGraphics* LivingEnemy(const Ref<View>& view) {
    // The bare view is wrapped as an enemy's entity so that the entity's own validity test can be
    // used on it.
    const StatusEntity entity{StatusOwner::Enemy, view};
    return entity.IsValid() ? entity.GetEnemyGraphics() : nullptr;
}

// The view is taken by value, so the suspended routine holds its own reference to it between hits.
// The enemy is looked up anew for each hit: with three hits and a death on the second, the third
// is not dealt. If `times` is 0 or less, nothing happens.
Routine DamageEnemy(Ref<View> view, int damage, DamageType type, int times = 1) {
    for (int hit = 0; hit < times && LivingEnemy(view); ++hit) {
        co_await Get<IEnemyManager>()->ApplyDamageOnDesiredEnemy(LivingEnemy(view), damage, type);
    }
}

// Unless it was to be consumed in the same turn, a status lets its first tick pass.
Routine ConsumeOnTick(StatusGraphics* icon, int charges) {
    // The exchange returns the old flag and leaves it true. With 3 charges, a flag that starts
    // false and 1 charge per tick, the first tick leaves 3 and the second leaves 2. Consuming the
    // last charge can take the icon away, so nothing reads it after this line.
    if (std::exchange(icon->Data.ConsumeOnTick, true)) icon->Data.ConsumeCharges(charges);
    co_await NextFrame();
}

// On either side.

struct ConsumeAFixedAmountOfChargesStatusBehaviour : StatusBehaviour {
    // At 0 a consuming tick still sets the charges to their present number, and so raises
    // OnChargesChange.
    int chargesToBeConsumed = 0;
    RECORD(ConsumeAFixedAmountOfChargesStatusBehaviour, chargesToBeConsumed)

    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity, Ref<View>) const override {
        return ConsumeOnTick(icon, chargesToBeConsumed);
    }
};

struct ConsumeAPercentageOfChargesStatusBehaviour : StatusBehaviour {
    // On a scale of 100, so 50 takes half of the charges at each consuming tick.
    float percentageToConsume = 0;
    RECORD(ConsumeAPercentageOfChargesStatusBehaviour, percentageToConsume)

    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity, Ref<View>) const override {
        const int charges = icon->Data.Charges();
        const float share = static_cast<float>(charges) / 100.0f * percentageToConsume;
        // Rounding up makes 5 charges at 50 percent lose 3, as 2.5 becomes 3, and the 2 that
        // remain lose 1. A single last charge is taken whole, whatever the percentage, so that the
        // status can end.
        co_await ConsumeOnTick(icon, charges > 1 ? SaturatedCeil(share) : charges);
    }
};

struct TickDamageStatusBehaviour : StatusBehaviour {
    DamageType damageType = DamageType::BleedDamage;
    RECORD(TickDamageStatusBehaviour, damageType)

    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity entity, Ref<View>) const override {
        // Only the enemy's branch checks that the target is still alive, through DamageEnemy.
        // Neither branch takes charges from the status.
        if (entity.Type == StatusOwner::Enemy) {
            co_await DamageEnemy(entity.Owner, icon->Data.EffectValue(), damageType);
        } else {
            co_await Hero()->ApplyDamage(icon->Data.EffectValue(), damageType);
        }
    }
};

// On an enemy.

struct CauseBurnDamageStatusBehaviour : StatusBehaviour {
    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity entity, Ref<View>) const override {
        EnemyGraphics* enemy = entity.GetEnemyGraphics();
        if (!enemy) co_return;
        // Worked out before the feedback is awaited, so the damage follows from the attack and
        // charges at the start of the tick.
        const int burn =
            Get<IStatsCalculatorService>()->GetBurningDamage(HeroAttack(), icon->Data.Charges(), StatusOwner::Player);
        co_await enemy->BurnBehaviourFeedback();
        co_await DamageEnemy(entity.Owner, burn, DamageType::BurningDamage);
        // The damage may have killed the enemy, and `enemy` is a plain pointer that must not be
        // used after that.
        if (!entity.IsValid()) co_return;
        // The division drops the remainder, so 5 charges lose 2. A single charge would lose 0 and
        // burn on without end, hence the minimum of 1.
        co_await enemy->ConsumeStatus(SpecialStatus::Burning, std::max(1, icon->Data.Charges() / 2));
    }
};

struct ImminentBlastDamageStatusBehavior : StatusBehaviour {
    Routine Execute(StatusGraphics* icon, SpecialStatus status, StatusEntity entity, Ref<View>) const override {
        // Read once, so that every hit of the blast deals the same damage even if the hits change
        // the hero's statuses.
        const int attack = HeroAttack();
        // Here the effect value is the number of hits, not their strength: a value of 3 deals the
        // hero's full attack three times.
        for (int hit = 0; hit < icon->Data.EffectValue() && entity.IsValid(); ++hit) {
            co_await DamageEnemy(entity.Owner, attack, DamageType::HitDamage);
        }
        // The blast is spent in one go, so the status is removed whole, whatever charges it has
        // left. The enemy is looked up again because the hits may have killed it.
        if (EnemyGraphics* enemy = LivingEnemy(entity.Owner)) enemy->statusHolderGraphics->DeactivateStatus(status);
    }
};

struct EnemyCounterAttackStatusBehaviour : StatusBehaviour {
    int numberOfCounterAttacks = 1;
    DamageType damageType = DamageType::ThornsDamage;
    RECORD(EnemyCounterAttackStatusBehaviour, numberOfCounterAttacks, damageType)

    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity entity, Ref<View>) const override {
        const int damage = icon->Data.EffectValue();
        for (int hit = 0; hit < numberOfCounterAttacks; ++hit) {
            // The enemy is asked for before each attack, since the attack before it was awaited
            // and the enemy may be gone by now. The damage was fixed before the first one.
            if (auto* enemy = entity.GetEnemyGraphics()) co_await enemy->AttackPlayer(damage, false, damageType);
        }
    }
};

struct EnemyGainArmorStatusBehaviour : StatusBehaviour {
    DefenseType defenseType = DefenseType::Regular;
    RECORD(EnemyGainArmorStatusBehaviour, defenseType)

    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity entity, Ref<View>) const override {
        if (auto* enemy = entity.GetEnemyGraphics()) co_await enemy->RaiseShield(icon->Data.EffectValue(), defenseType);
    }
};

struct EnemyWebArmoredGainArmorStatusBehaviour : EnemyGainArmorStatusBehaviour {
    Routine Execute(StatusGraphics* icon, SpecialStatus status, StatusEntity entity, Ref<View>) const override {
        EnemyGraphics* enemy = entity.GetEnemyGraphics();
        // The status is looked up in the enemy's holder, so one that has already been removed
        // raises no shield, even though its icon was passed in.
        if (!enemy || !IsActive(*enemy->statusHolderGraphics, status)) co_return;
        const qint64 layers = ChargesOf(*enemy->statusHolderGraphics, status);
        // The shield grows with the layers: 3 charges and an effect value of 4 raise 12.
        co_await enemy->RaiseShield(SaturatedInt(layers * icon->Data.EffectValue()), defenseType);
    }
};

struct IncreaseChargeOnCardPlayedBehaviour : StatusBehaviour {
    bool useSpecialChargeAnimation = false;
    int chargeIncrement = 1;
    // The enemy's balloon is refreshed only if its next action is of one of these types. An empty
    // list leaves it alone.
    std::vector<ActionType> actionsToBeUpdated;
    RECORD(IncreaseChargeOnCardPlayedBehaviour, useSpecialChargeAnimation, chargeIncrement, actionsToBeUpdated)

    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity entity, Ref<View>) const override {
        // The charges change before the animation, so the icon already shows the new number while
        // it plays. An increment below 0 that brings a finite status to 0 ends it.
        icon->Data.SetCharges(SaturatedInt(qint64{icon->Data.Charges()} + chargeIncrement));
        if (useSpecialChargeAnimation) co_await icon->IncrementChargeSpecialAnimation();
        EnemyGraphics* enemy = entity.GetEnemyGraphics();
        if (enemy && std::ranges::count(actionsToBeUpdated, enemy->Enemy->NextAction().Intention->ActionClass) > 0) {
            enemy->UpdateTelling();
        }
        co_await NextFrame();
    }
};

// On the hero.

struct PlayerCounterAttackStatusBehaviour : StatusBehaviour {
    int numberOfCounterAttacks = 1;
    DamageType damageType = DamageType::ThornsDamage;
    RECORD(PlayerCounterAttackStatusBehaviour, numberOfCounterAttacks, damageType)

    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity, Ref<View> target) const override {
        // Checked before the delay, so that a moment without a living attacker costs no wait.
        // DamageEnemy checks again afterwards.
        if (!LivingEnemy(target)) co_return;
        // The effect value is a percentage of the hero's attack, which is read after the delay. A
        // value of 50 with an attack of 15 gives 7.5, dealt as 8.
        co_await Seconds(kCounterAttackDelay);
        // A hundredth in single precision is a shade too small, so that 30 percent of 10 is never rounded up to 4.
        const int damage = SaturatedCeil(icon->Data.EffectValue() * double{0.01f} * HeroAttack());
        co_await DamageEnemy(target, damage, damageType, numberOfCounterAttacks);
    }
};

struct PlayerCounterAttackIfHaveArmorBehaviour : StatusBehaviour {
    // With the default of 0 the delay is still waited, but no hit follows.
    int numberOfCounterAttacks = 0;
    DamageType damageType = DamageType::CounterAttack;
    RECORD(PlayerCounterAttackIfHaveArmorBehaviour, numberOfCounterAttacks, damageType)

    Routine Execute(StatusGraphics*, SpecialStatus, StatusEntity, Ref<View> target) const override {
        // Armour only decides whether the hero strikes back, not how hard: each hit deals the full
        // attack, and the effect value of the status plays no part.
        if (!LivingEnemy(target) || Hero()->Armor <= 0) co_return;
        co_await Seconds(kCounterAttackDelay);
        co_await DamageEnemy(target, HeroAttack(), damageType, numberOfCounterAttacks);
    }
};

struct FirewallApplyingBurnStatusBehaviour : StatusBehaviour {
    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity, Ref<View> target) const override {
        EnemyGraphics* enemy = LivingEnemy(target);
        if (!enemy) co_return;
        // Must be read before the activation below, after which the enemy would count as burning
        // in any case.
        const bool wasBurning = IsActive(*enemy->statusHolderGraphics, SpecialStatus::Burning);
        const qint64 burning = ChargesOf(*enemy->statusHolderGraphics, SpecialStatus::Burning);
        // The request carries the total and not just the addition: 4 charges of burning and an
        // effect value of 3 ask for 7.
        const StatusActivationSettings settings = Get<IStatusService>()->GetStatusActivationSettings(
            SpecialStatus::Burning, StatusOwner::Enemy, SaturatedInt(burning + icon->Data.EffectValue()), false);
        co_await Get<IEnemyManager>()->ActivateStatusOnEnemy(settings, enemy);
        // Only an enemy that has just caught fire shows the feedback. The activation was awaited,
        // so the enemy is tested again before the pointer is used.
        if (!wasBurning && LivingEnemy(target)) co_await enemy->BurnBehaviourFeedback();
    }
};

struct PlayerGainArmorStatusBehaviour : StatusBehaviour {
    DefenseType defenseType = DefenseType::Regular;
    RECORD(PlayerGainArmorStatusBehaviour, defenseType)

    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity, Ref<View>) const override {
        Hero()->GainArmor(icon->Data.EffectValue(), defenseType);
        co_await NextFrame();
    }
};

struct GainManaStatusBehaviour : StatusBehaviour {
    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity, Ref<View>) const override {
        // Without a mana resource for the hero this does nothing and ends at once.
        if (const auto mana = ManaResource::OfHero()) co_await mana->GainMana(icon->Data.EffectValue());
    }
};

struct GiveActionPointsToPlayerStatusBehaviour : StatusBehaviour {
    // A value of 1 or more replaces the effect value: an override of 2 beats an effect value of 5.
    // At 0 or below the effect value counts.
    int energyGainOverride = 0;
    RECORD(GiveActionPointsToPlayerStatusBehaviour, energyGainOverride)

    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity, Ref<View>) const override {
        Get<IActionCounter>()->EarnActionPoints(energyGainOverride >= 1 ? energyGainOverride
                                                                        : icon->Data.EffectValue());
        co_await NextFrame();
    }
};

struct IncreaseSpecialCounterStatusBehaviour : StatusBehaviour {
    Routine Execute(StatusGraphics* icon, SpecialStatus, StatusEntity, Ref<View>) const override {
        Get<IComboManager>()->IncreaseCounter(icon->Data.EffectValue());
        co_await NextFrame();
    }
};

}  // namespace

// The behaviours sit in an unnamed namespace, so no other source file can name them. A new one has
// to be added to this list to be registered.
REGISTER_ASSETS(ConsumeAFixedAmountOfChargesStatusBehaviour, ConsumeAPercentageOfChargesStatusBehaviour,
                TickDamageStatusBehaviour, CauseBurnDamageStatusBehaviour, ImminentBlastDamageStatusBehavior,
                EnemyCounterAttackStatusBehaviour, EnemyGainArmorStatusBehaviour,
                EnemyWebArmoredGainArmorStatusBehaviour, IncreaseChargeOnCardPlayedBehaviour,
                PlayerCounterAttackStatusBehaviour, PlayerCounterAttackIfHaveArmorBehaviour,
                FirewallApplyingBurnStatusBehaviour, PlayerGainArmorStatusBehaviour, GainManaStatusBehaviour,
                GiveActionPointsToPlayerStatusBehaviour, IncreaseSpecialCounterStatusBehaviour);

}  // namespace vellmoor
