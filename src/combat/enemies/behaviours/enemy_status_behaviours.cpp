/*
 * Puts statuses on the hero and on enemies and plays the feedback that goes with them. Hero
 * debuffs share one Execute: the enemy's animation, then the status, then the hero's reaction,
 * with subclasses supplying the status, the animation and, where needed, an effect value. Enemy
 * buffs go through Buff, which builds the activation settings and passes them to the enemy
 * manager. Values such as armour and thorns damage are scaled by the stats calculator before they
 * are stored in the status. CountdownWebArmoredBehaviour works the other way, reading a status
 * that is already there and spending it.
 */
#include "cards/card_enums.h"
#include "combat/enemies/behaviours/enemy_behaviours.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_graphics.h"
#include "combat/statuses/status_holder_graphics.h"
#include "combat/statuses/status_library.h"
#include "core/game_services.h"
#include "core/i_stats_calculator_service.h"
#include "platform/assets/asset_types.h"

// Debuffs on the hero and buffs on enemies. The step's modifier is the number of charges.
namespace vellmoor {
namespace {

Ref<InCombatPlayerCharacterGraphics> HeroView() {
    return Get<InCombatPlayerCharacterGraphics>();
}

// The part common to all debuffs on the hero. It derives from EnemyBehaviour rather than
// EnemyActorBehaviour, so the debuff lands even without an acting enemy; only the enemy's
// animation is then left out.
struct HeroDebuffBehaviour : EnemyBehaviour {
    using Feedback = Routine (EnemyGraphics::*)();

    // Execute uses this same result as the number of charges, so the value told and the value
    // applied come from one calculation.
    int GetTellingValue(int value) const override {
        return Get<IStatsCalculatorService>()->GetEnemyToPlayerStatusDuration(value);
    }

    Routine Execute(Ref<View> gameObj, int value) const override {
        // `feedback_` points to a member function of EnemyGraphics and is called on the acting
        // enemy. It is awaited, so the status is not applied until the animation is over.
        if (EnemyGraphics* self = ActingEnemy(gameObj); self && playEnemyAnimation) co_await (self->*feedback_)();
        co_await Get<IStatusHolderGraphics>()->ActivateStatus(
            Get<IStatusService>()->GetStatusActivationSettings(status_, StatusOwner::Player, GetTellingValue(value),
                                                               EffectValue(), consumeInSameTurn),
            HeroView().get());
        // Runs after the activation, so an override sees the hero's statuses with the new one
        // already handled.
        co_await ShowOnHero();
        co_await EndOfFrame();
    }

    bool playEnemyAnimation = true;
    // Left out of this record, so it stays false unless a derived type lists it in its own.
    bool consumeInSameTurn = false;
    RECORD(HeroDebuffBehaviour, playEnemyAnimation)

protected:
    // Status and animation are fixed by the derived type's constructor and are not read from the
    // content.
    HeroDebuffBehaviour(SpecialStatus status, Feedback feedback) : status_(status), feedback_(feedback) {}
    virtual int EffectValue() const { return 0; }
    // By default an empty routine: a debuff that does not override it, such as Rust, adds no
    // reaction of the hero here.
    virtual Routine ShowOnHero() const { return {}; }

private:
    SpecialStatus status_;
    Feedback feedback_;
};

struct ApplyBlindOnPlayerBehaviour : HeroDebuffBehaviour {
    ApplyBlindOnPlayerBehaviour() : HeroDebuffBehaviour(SpecialStatus::Blind, &EnemyGraphics::ApplyBlind) {}
    // ApplyBlind is a plain call, not a routine; `co_return` turns it into one that ends right
    // after the call.
    Routine ShowOnHero() const override { co_return HeroView()->ApplyBlind(); }
};

struct ApplyFearOnPlayerBehaviour : HeroDebuffBehaviour {
    ApplyFearOnPlayerBehaviour() : HeroDebuffBehaviour(SpecialStatus::Fear, &EnemyGraphics::FearBehaviourFeedback) {}
    Routine ShowOnHero() const override { co_return HeroView()->ApplyFear(); }

    RECORD(ApplyFearOnPlayerBehaviour, consumeInSameTurn)
};

struct ApplyPoisonOnPlayerBehaviour : HeroDebuffBehaviour {
    ApplyPoisonOnPlayerBehaviour()
        : HeroDebuffBehaviour(SpecialStatus::Poison, &EnemyGraphics::PoisonBehaviourFeedback) {}
    int EffectValue() const override {
        // The strength of the poison depends on the hero's total HP, not the current HP, and is
        // worked out when the step runs, so a change of total HP affects later poison steps.
        return Get<IStatsCalculatorService>()->GetPoisonDamage(HeroView()->GetPlayerTotalHP(), StatusOwner::Player);
    }
    Routine ShowOnHero() const override { co_return HeroView()->ApplyPoison(); }
};

struct ApplyRustOnPlayerBehaviour : HeroDebuffBehaviour {
    ApplyRustOnPlayerBehaviour() : HeroDebuffBehaviour(SpecialStatus::Rust, &EnemyGraphics::RustBehaviourFeedback) {}

    // Written by the content, read by nothing: the library's entry says how Rust stacks.
    bool isStackable = false;
    DERIVED_RECORD(ApplyRustOnPlayerBehaviour, HeroDebuffBehaviour, isStackable)
};

struct ApplyStickinessOnPlayerBehaviour : HeroDebuffBehaviour {
    ApplyStickinessOnPlayerBehaviour()
        : HeroDebuffBehaviour(SpecialStatus::Stickiness, &EnemyGraphics::StickinessBehaviourFeedback) {}
    Routine ShowOnHero() const override { return HeroView()->ActivateStickiness(); }
};

struct ApplyWeakOnPlayerBehaviour : HeroDebuffBehaviour {
    ApplyWeakOnPlayerBehaviour() : HeroDebuffBehaviour(SpecialStatus::Weak, &EnemyGraphics::WeakBehaviourFeedback) {}
    Routine ShowOnHero() const override {
        // Weak and Powerup share the hero's attack display: while Powerup is active, the step
        // takes down the powerup look instead of showing the weak one.
        if (IsActive(*Get<IStatusHolderGraphics>(), SpecialStatus::Powerup)) {
            HeroView()->DeactivateAttackPowerup();
        } else {
            HeroView()->ActivateAttackWeak();
        }
        co_return;
    }
};

// `charges` is usually the step's modifier, while `effectValue` is the strength of the status,
// with 0 for those that have none. Both are ints side by side, so swapping them would still
// compile.
Routine Buff(EnemyGraphics* enemy, SpecialStatus status, int charges, int effectValue, bool consumeInSameTurn) {
    return Get<IEnemyManager>()->ActivateStatusOnEnemy(
        Get<IStatusService>()->GetStatusActivationSettings(status, StatusOwner::Enemy, charges, effectValue,
                                                           consumeInSameTurn),
        enemy);
}

int ScaledDefense(int base) {
    return Get<IStatsCalculatorService>()->GetEnemyDefense(base);
}

struct ActivateTauntBehaviour : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int value) const override {
        // Taunt is activated before its animation; Armored and Thorns below play theirs first.
        co_await Buff(self, SpecialStatus::Taunt, value, 0, consumeInSameTurn);
        co_await self->RaiseTaunt();
        co_await EndOfFrame();
    }

    bool consumeInSameTurn = false;
    RECORD(ActivateTauntBehaviour, consumeInSameTurn)
};

struct ActivateWebArmoredBehaviour : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int value) const override {
        co_await Buff(self, SpecialStatus::WebArmored, value, ScaledDefense(armorAmount), false);
        co_await EndOfFrame();
    }

    int armorAmount = 0;
    RECORD(ActivateWebArmoredBehaviour, armorAmount)
};

struct ActivateChargeStatusBehaviour : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int) const override {
        // The card type picks the status. It is activated with 0 charges, and the modifier is
        // ignored.
        return Buff(self, Get<IStatusService>()->GetChargeStatus(cardType), 0, 0, false);
    }

    CardType cardType = CardType::None;
    RECORD(ActivateChargeStatusBehaviour, cardType)
};

struct PowerUpSelfBehavior : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int value) const override {
        // Called whatever the flag says; PowerUp itself receives `playEnemyAnimation`, and the
        // status follows once it has finished.
        co_await self->PowerUp(playEnemyAnimation);
        co_await Buff(self, SpecialStatus::Powerup, value, 0, consumeInSameTurn);
    }

    bool playEnemyAnimation = true;
    bool consumeInSameTurn = false;
    RECORD(PowerUpSelfBehavior, playEnemyAnimation, consumeInSameTurn)
};

REGISTER_ASSETS(ApplyBlindOnPlayerBehaviour, ApplyFearOnPlayerBehaviour, ApplyPoisonOnPlayerBehaviour,
                ApplyRustOnPlayerBehaviour, ApplyStickinessOnPlayerBehaviour, ApplyWeakOnPlayerBehaviour,
                ActivateArmoredBehaviour, ActivateTauntBehaviour, ActivateThornsBehaviour, ActivateWebArmoredBehaviour,
                CountdownWebArmoredBehaviour, ActivateChargeStatusBehaviour, PowerUpSelfBehavior,
                PowerUpOthersBehaviour);

}  // namespace

// Kept apart from Act so that the scaled amount can be asked for without running the step; Act
// stores the same number in the status.
int ActivateArmoredBehaviour::ArmorAmount() const {
    return ScaledDefense(armorAmount);
}

Routine ActivateArmoredBehaviour::Act(EnemyGraphics* self, int value) const {
    co_await self->RaiseArmored();
    co_await Buff(self, SpecialStatus::Armored, value, ArmorAmount(), consumeInSameTurn);
    co_await EndOfFrame();
}

// Scaled as an enemy attack, not as defence like the armour values, since thorns deal damage.
int ActivateThornsBehaviour::Damage() const {
    return Get<IStatsCalculatorService>()->GetEnemyAttack(damage);
}

Routine ActivateThornsBehaviour::Act(EnemyGraphics* self, int value) const {
    co_await self->RaiseThorns();
    co_await Buff(self, SpecialStatus::Thorns, value, Damage(), consumeInSameTurn);
    co_await EndOfFrame();
}

Routine CountdownWebArmoredBehaviour::Act(EnemyGraphics* self, int) const {
    const auto web = self->statusHolderGraphics->GetActiveStatus(SpecialStatus::WebArmored);
    // With no web left there is nothing to tear, so neither the hit nor `consumeStatus` runs.
    if (!web) co_return;
    co_await self->Enemy->ApplyDamage(ScaledDefense(web->Data().EffectValue()), DamageType::HitDamage);
    // Comes after the awaited hit, so the charge is still in place while the damage is dealt.
    co_await consumeStatus->Execute(web->StatusGraphics.get(), SpecialStatus::WebArmored, web->Entity, nullptr);
}

Routine PowerUpOthersBehaviour::Act(EnemyGraphics* self, int value) const {
    for (const auto& enemy : Get<IEnemyManager>()->GetEnemiesList()) {
        // Kinds are compared by config name, and the first match in list order is the only one
        // powered up: with two allies of that kind, the second gets nothing.
        if (enemy->Enemy->Config->Name != ally->Name) continue;
        co_await self->SpecialMove(EnemyAnimationsEnum::None);
        co_await enemy->ReceivePowerUp();
        // The charges go to the ally found, while the special move above was played by the acting
        // enemy.
        co_await Buff(enemy.get(), SpecialStatus::Powerup, value, 0, false);
        co_return;
    }
    // Reached only when no enemy in the list has the ally's name.
    co_await self->PowerUpFail();
}

}  // namespace vellmoor
