/*
 * Defines the card steps that put statuses on enemies, take them off enemies or the hero, or
 * change how many charges they hold. Each step is a record with authored fields, and its const
 * Execute is given a number that most of them use as charges or as a factor. A step keeps no
 * battle state: it looks up targets, statuses and services anew on each run, then waits for the
 * battle view or a frame so that the next step starts after it. The registration at the end lists
 * the step types by name.
 */
#include "cards/behaviours/battle_access.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/enemy_targets.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/statuses/i_status_service.h"
#include "core/async/coroutine_manager.h"
#include "core/i_stats_calculator_service.h"
#include "core/tools/math_tools.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

using namespace CardBattle;

namespace {

// An enemy whose armor would stop a hit does not bleed.
struct ApplyBleedOnTargetEnemiesBehaviour final : CardBehaviour {
    TargetEnemies targetEnemies;
    DERIVED_RECORD(ApplyBleedOnTargetEnemiesBehaviour, CardBehaviour, targetEnemies)

    static int Wound() {
        // The status value is a share of the attack, rounded up: a value of 0.25 with an attack of
        // 10 gives 2.5, so a wound of 3.
        return CeilToInt(Get<IStatusService>()->GetStatusEffectValue(SpecialStatus::Bleed, StatusOwner::Enemy) *
                         Attack());
    }
    // Puts a raw amount through the enemy's own statuses as bleed damage. Execute uses it twice,
    // for the armor test and for the wound, so both follow the same rules.
    static int On(const Ref<EnemyGraphics>& enemy, int damage) {
        return Get<IStatusService>()->GetDamageConsideringStatuses(&StatusesOf(enemy), StatusOwner::Enemy, damage,
                                                                   DamageType::BleedDamage);
    }
    Routine Execute(Ref<View>, int charges) const override {
        // Both numbers are taken once, before the first wait, so every target is judged from the
        // same attack even if it changes while the statuses are applied.
        const int attack = Attack();
        const int wound = Wound();
        for (const auto& view : targetEnemies.GetEnemies()) {
            // Armor is compared with the whole adjusted attack, not with the smaller wound, and a
            // tie protects: against 10, armor 10 prevents the bleed and armor 9 does not. The
            // armor is only read here. Enemies below 1 HP are passed over.
            if (view->Enemy->CurrentHP < 1 || view->Enemy->Armor >= On(view, attack)) continue;
            co_await Enemies()->ActivateStatusOnEnemy(SpecialStatus::Bleed, charges, On(view, wound), view.get());
        }
    }
    QString GetTooltipText(int) const override {
        // The estimate is for the frontline enemy, whichever enemies targetEnemies selects.
        return Text(this, Enemies()->GetEstimatedDamageOnFrontlineEnemy(Wound(), DamageType::BleedDamage));
    }
};

// Only an enemy that was not yet burning bursts into flame.
struct ApplyBurningOnTargetedEnemyBehaviour final : CardBehaviour {
    bool consumeInSameTurn = true;
    // When false, the charges already held count as 0, so the stack passed on is the new charges
    // alone and the feedback plays for each target.
    bool increaseStackIfBurningActive = true;
    TargetEnemies targetEnemies;
    bool processEnemiesInParallel = true;
    DERIVED_RECORD(ApplyBurningOnTargetedEnemyBehaviour, CardBehaviour, consumeInSameTurn, increaseStackIfBurningActive,
                   targetEnemies, processEnemiesInParallel)

    Routine Execute(Ref<View>, int charges) const override {
        std::vector<Routine> fires;
        for (const auto& enemy : targetEnemies.GetEnemies()) {
            const int held = increaseStackIfBurningActive ? ChargesOf(StatusesOf(enemy), SpecialStatus::Burning) : 0;
            // The sum is made in 64 bits and then clamped, so a huge stack cannot wrap to a
            // negative one. With 3 held and 2 new charges the stack is 5 and no feedback plays;
            // with none held it is 2 and it does.
            fires.push_back(ActivateStatusAndFeedback(enemy, SaturatedInt(qint64{charges} + held), held == 0));
        }
        co_await RunBattleCoroutines(CoroutineFlag::Card, std::move(fires), processEnemiesInParallel);
    }
    // The enemy is taken by value because this routine goes on after the loop that created it; its
    // frame then shares ownership, where a reference parameter could dangle.
    Routine ActivateStatusAndFeedback(Ref<EnemyGraphics> enemy, int stack, bool showFeedback) const {
        const auto settings = Get<IStatusService>()->GetStatusActivationSettings(
            SpecialStatus::Burning, StatusOwner::Enemy, stack, consumeInSameTurn);
        co_await Enemies()->ActivateStatusOnEnemy(settings, enemy.get());
        if (showFeedback) co_await enemy->BurnBehaviourFeedback();
    }
    QString GetTooltipText(int) const override {
        const auto stats = Get<IStatsCalculatorService>();
        // The first number uses 100 where the second uses the current attack, so it can be read as
        // a percentage.
        return Text(this, stats->GetBurningDamage(100, 1, StatusOwner::Enemy),
                    stats->GetBurningDamage(Attack(), 1, StatusOwner::Enemy));
    }
};

struct ApplyImminentBlastBehaviour final : CardBehaviour {
    TargetEnemies targetEnemies;
    // Serves twice: as the charges added on each play and as the modifier handed over with them.
    // The number given to Execute is ignored.
    int attackAmount = 0;
    DERIVED_RECORD(ApplyImminentBlastBehaviour, CardBehaviour, targetEnemies, attackAmount)

    Routine Execute(Ref<View>, int) const override {
        std::vector<Routine> blasts;
        for (const auto& enemy : targetEnemies.GetEnemies()) {
            // The charges passed on are the new total, not the increase: 5 held and an
            // attackAmount of 4 give 9 charges, with a modifier of 4. The 64-bit sum is clamped to
            // the int range.
            const int charges =
                SaturatedInt(qint64{attackAmount} + ChargesOf(StatusesOf(enemy), SpecialStatus::ImminentBlast));
            blasts.push_back(Enemies()->ActivateStatusOnEnemy(
                ForEnemy(SpecialStatus::ImminentBlast, charges, attackAmount), enemy.get()));
        }
        co_await RunBattleCoroutines(CoroutineFlag::None, std::move(blasts), true);
    }
    QString GetTooltipText(int) const override { return Text(this, attackAmount); }
};

struct ApplyStatusOnAllEnemiesBehaviour final : CardBehaviour {
    SpecialStatus desiredStatus = SpecialStatus::None;
    int statusModifier = 0;
    DERIVED_RECORD(ApplyStatusOnAllEnemiesBehaviour, CardBehaviour, desiredStatus, statusModifier)

    Routine Execute(Ref<View>, int charges) const override {
        for (const auto& enemy : Enemies()->GetEnemiesList()) {
            // The charges go in as they are, without adding those already held as the burning and
            // blast steps do. Each enemy is waited for before the next.
            co_await Enemies()->ActivateStatusOnEnemy(ForEnemy(desiredStatus, charges, statusModifier), enemy.get());
        }
    }
};

struct ApplyWeakOnTargetedEnemyBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int charges) const override {
        // The view reacts before the status is applied, and only when there is a frontline enemy
        // to show it on.
        if (const auto front = Enemies()->GetFrontlineEnemy()) front->ReceiveWeak();
        co_await Enemies()->ApplyStatusOnFrontlinerEnemy(ForEnemy(SpecialStatus::Weak, charges));
    }
};

struct ChallengeEnemyBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int charges) const override {
        co_await AfflictFront(SpecialStatus::Taunt, charges);
        co_await EndOfFrame();
    }
};

struct RemoveAllStatusOfAClassFromFrontilineEnemyBehaviour final : CardBehaviour {
    std::vector<StatusClassification> statusClassesToBeRemoved;
    DERIVED_RECORD(RemoveAllStatusOfAClassFromFrontilineEnemyBehaviour, CardBehaviour, statusClassesToBeRemoved)

    Routine Execute(Ref<View>, int) const override {
        // All the listed classes go in one call; the frame's wait follows once for the whole step.
        ResetFrontStatuses(statusClassesToBeRemoved);
        co_await NextFrame();
    }
};

struct RemoveFocusedEnemyArmorBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int) const override {
        const auto front = Enemies()->GetFrontlineEnemy();
        // With no enemy in front the step ends at once, without waiting a frame.
        if (!front) co_return;
        // The enemy's armor is dropped before its view is told to lower it, and the step lasts
        // until the view is done.
        front->Enemy->LoseAllArmor();
        co_await front->LowerArmor();
    }
};

// A step about one authored status, whose name is the first argument of its text.
struct NamedStatusBehaviour : CardBehaviour {
    SpecialStatus status = SpecialStatus::None;
    DERIVED_RECORD(NamedStatusBehaviour, CardBehaviour, status)

    QString GetTooltipText(int value) const override { return Text(this, status, value); }
};

// Shared by the two steps below, which return this routine instead of being coroutines themselves.
// The status is passed by value, so the routine does not depend on the step that started it.
Routine RemoveFromFront(SpecialStatus status) {
    Enemies()->DeactivateStatus(status);
    co_await EndOfFrame();
}

struct RemoveFrontlineEnemyStatusBehaviour final : NamedStatusBehaviour {
    Routine Execute(Ref<View>, int) const override { return RemoveFromFront(status); }
};

struct RemoveTauntBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int) const override { return RemoveFromFront(SpecialStatus::Taunt); }
};

struct RemovePlayerDebuffsBehaviour final : CardBehaviour {
    Routine Execute(Ref<View>, int) const override {
        for (const Ref<ActiveStatus>& active : HeroStatuses()->GetActiveStatuses()) {
            if (active->Data().StatusClass != StatusClassification::Debuff) continue;
            // The type is copied out first because it is still needed after the status has been
            // deactivated.
            const SpecialStatus status = active->Data().StatusType;
            HeroStatuses()->DeactivateStatus(status);
            // Losing this status also resets the combo cooldown, which deactivating the status is
            // not relied on to do.
            if (status == SpecialStatus::SpecialLocked) Get<IComboManager>()->ResetComboCoolDown();
        }
        // One frame for the whole batch, however many debuffs were removed.
        co_await NextFrame();
    }
};

struct RemoveStatusOnPlayerBehaviour final : NamedStatusBehaviour {
    bool onlyRemoveChargeQuantity = false;
    DERIVED_RECORD(RemoveStatusOnPlayerBehaviour, NamedStatusBehaviour, onlyRemoveChargeQuantity)

    Routine Execute(Ref<View>, int charges) const override {
        // Without onlyRemoveChargeQuantity the service is given 0, so the number authored for the
        // step has no effect.
        co_await Get<IStatusService>()->RemoveBehaviourPlayerStatus(status, onlyRemoveChargeQuantity ? charges : 0);
    }
};

// A null status is allowed: nothing changes, but the frame is still waited for, so the step takes
// as long either way. Otherwise 4 charges with a factor of 3 become 12. The status is held by
// value across the wait.
Routine MultiplyCharges(Ref<ActiveStatus> active, int factor) {
    if (active) active->Data().SetCharges(Times(active->Data().Charges(), factor));
    co_await NextFrame();
}

// Adds to or multiplies the charges of the enemies that have the status.
struct IncreaseStatusStackBehaviour final : NamedStatusBehaviour {
    TargetEnemies targetEnemies;
    CalculationType calculationType = CalculationType::Additive;
    DERIVED_RECORD(IncreaseStatusStackBehaviour, NamedStatusBehaviour, targetEnemies, calculationType)

    bool Adds() const { return calculationType == CalculationType::Additive; }
    Routine Execute(Ref<View>, int value) const override {
        for (const auto& enemy : targetEnemies.GetEnemies()) {
            const auto active = StatusesOf(enemy).GetActiveStatus(status);
            // An enemy without the status is passed over and costs no frame; this step never gives
            // the status to anyone.
            if (!active) continue;
            const int held = active->Data().Charges();
            // With 3 charges held and a value of 2, adding gives 5 and multiplying gives 6. Only
            // the sum needs the wider type and the clamp here; the product is left to Times.
            active->Data().SetCharges(Adds() ? SaturatedInt(qint64{held} + value) : Times(held, value));
            co_await NextFrame();
        }
    }
    QString GetTooltipText(int value) const override {
        int held = 0;
        for (const auto& enemy : targetEnemies.GetEnemies()) {
            // One number has to stand for all the targets: the last one that has the status
            // decides it, and it stays 0 when none has.
            if (IsActive(StatusesOf(enemy), status)) held = ChargesOf(StatusesOf(enemy), status);
        }
        // Multiplying shows the gain rather than the new total: 4 held with a factor of 3 gives 4
        // * 2 = 8, the step from 4 to 12. Unlike the base text, the status is not an argument
        // here.
        return Text(this, Adds() ? held : Times(held, value - 1));
    }
};

struct MultiplyAStatusChargeOfFrontlineEnemyBehaviour final : NamedStatusBehaviour {
    Routine Execute(Ref<View>, int factor) const override { co_await MultiplyCharges(FrontStatus(status), factor); }
};

struct MultiplyPlayerStatusChargesBehaviour final : NamedStatusBehaviour {
    Routine Execute(Ref<View>, int factor) const override {
        // The hero may lack the status, in which case MultiplyCharges receives null and only
        // waits.
        co_await MultiplyCharges(HeroStatuses()->GetActiveStatus(status), factor);
    }
};

}  // namespace

// NamedStatusBehaviour is left out because it is only a base. A new step type has to be added to
// this list as well.
REGISTER_ASSETS(ApplyBleedOnTargetEnemiesBehaviour, ApplyBurningOnTargetedEnemyBehaviour, ApplyImminentBlastBehaviour,
                ApplyStatusOnAllEnemiesBehaviour, ApplyWeakOnTargetedEnemyBehaviour, ChallengeEnemyBehaviour,
                RemoveAllStatusOfAClassFromFrontilineEnemyBehaviour, RemoveFocusedEnemyArmorBehaviour,
                RemoveFrontlineEnemyStatusBehaviour, RemoveTauntBehaviour, RemovePlayerDebuffsBehaviour,
                RemoveStatusOnPlayerBehaviour, IncreaseStatusStackBehaviour,
                MultiplyAStatusChargeOfFrontlineEnemyBehaviour, MultiplyPlayerStatusChargesBehaviour);

}  // namespace vellmoor
