/*
 * The moves of an enemy, each driven by one number, `value`, whose meaning depends on the type:
 * damage, a multiplier, turns, armor or copies of a card. Damage, armor and the length of a bleed
 * pass through the stats calculator before they are used. Most types implement Act and receive the
 * enemy itself; AddCardBehaviour implements Execute, because it also works when no enemy is
 * acting. The structs hold settings only, and the state of the battle stays with the enemy, the
 * hero and the services.
 */
#include "cards/card.h"
#include "combat/enemies/behaviours/enemy_behaviours.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_holder_graphics.h"
#include "core/game_services.h"
#include "core/i_stats_calculator_service.h"
#include "platform/assets/asset_types.h"

// Hitting the hero, gaining armor, and slipping cards into the hero's piles.
namespace vellmoor {
namespace {

int ScaledAttack(int base) {
    return Get<IStatsCalculatorService>()->GetEnemyAttack(base);
}

Routine Strike(EnemyGraphics* self, int attack, DamageType type) {
    co_await self->AttackPlayer(attack, true, type);
    co_await EndOfFrame();
}

struct AttackPlayerBehavior : EnemyActorBehaviour {
    int GetTellingValue(int value) const override { return ScaledAttack(value); }
    Routine Act(EnemyGraphics* self, int value) const override {
        return Strike(self, ScaledAttack(value), DamageType::HitDamage);
    }
};

struct EnemyScalableAttackBehaviour : EnemyActorBehaviour {
    int GetTellingValue(int) const override { return ScaledAttack(baseDamage); }
    Routine Act(EnemyGraphics* self, int value) const override {
        // The base is scaled first and multiplied afterwards, into a single hit: a scaled base of
        // 6 with a value of 3 strikes once for 18. The product is made in 64 bits so that it
        // cannot overflow before it is limited.
        return Strike(self, SaturatedInt(qint64{ScaledAttack(baseDamage)} * value), DamageType::HitDamage);
    }

    int baseDamage = 0;
    RECORD(EnemyScalableAttackBehaviour, baseDamage)
};

struct CounterAttackBehavior : EnemyActorBehaviour {
    Routine Act(EnemyGraphics* self, int value) const override {
        return Strike(self, ScaledAttack(value), DamageType::CounterAttack);
    }
};

// One hit that leaves the hero bleeding for `value` turns if it wounds.
struct BleedAttackBehaviour : EnemyActorBehaviour {
    int GetTellingValue(int) const override { return ScaledAttack(AttackDamage); }

    // Works out beforehand whether the hero's armor will take the whole hit, because that decides
    // between a plain attack and a bleeding one. The forecast serves only this choice: both
    // attacks are given the scaled damage without statuses.
    Routine Act(EnemyGraphics* self, int value) const override {
        const auto statuses = Get<IStatusService>();
        const auto heroStatuses = Get<IStatusHolderGraphics>();
        const auto hero = Get<CombatPlayerCharacter>();
        const auto onHero = [&](int damage, DamageType type) {
            return statuses->GetDamageConsideringStatuses(heroStatuses.get(), StatusOwner::Player, damage, type);
        };
        // Has to be read before the attack, as the comparison after it tells whether the hero was
        // wounded.
        const int startingHp = hero->CurrentHP;
        const int attack = ScaledAttack(AttackDamage);
        // The enemy's statuses are applied first, then the hero's. The bleed below takes only the
        // hero's into account, and is fixed before the hit lands, so a status that changes during
        // the attack does not alter it.
        const int hit = onHero(self->GetDamageBasedOnStatus(attack), DamageType::HitDamage);
        const int bleedDamage = onHero(attack, DamageType::BleedDamage);

        // Armor equal to the hit is enough: a hit of 5 against 5 armor is a plain attack and never
        // bleeds, while a hit of 6 goes on to the bleeding one.
        if (hit <= hero->Armor) {
            co_await self->PlayAnimation(customAnimation.value_or(EnemyAnimationsEnum::AttackSpecial), true);
            co_await self->AttackPlayer(attack, true, DamageType::HitDamage);
            co_return;
        }
        co_await self->BleedAttack(attack, true, self, customAnimation.value_or(EnemyAnimationsEnum::None));
        // The forecast looked only at armor and statuses, so the real loss of health decides
        // whether the bleed is applied.
        if (hero->CurrentHP >= startingHp) co_return;
        const int turns = Get<IStatsCalculatorService>()->GetEnemyToPlayerStatusDuration(value);
        // The status starts with an effect value of 0; the damage worked out above is written into
        // it afterwards.
        co_await statuses->ApplyBehaviourStatus(SpecialStatus::Bleed, StatusOwner::Player, turns, 0, false);
        // An emblem may have removed it as it arrived.
        if (const auto bleed = heroStatuses->GetActiveStatus(SpecialStatus::Bleed))
            bleed->Data().UpdateEffectValue(bleedDamage, true);
    }

    int AttackDamage = 0;
    std::optional<EnemyAnimationsEnum> customAnimation;
    RECORD(BleedAttackBehaviour, AttackDamage, customAnimation)
};

struct GainArmorBehaviour : EnemyActorBehaviour {
    int GetTellingValue(int value) const override { return Get<IStatsCalculatorService>()->GetEnemyDefense(value); }
    Routine Act(EnemyGraphics* self, int value) const override {
        // Uses the same method that gives the telling value, so the armor gained cannot differ
        // from it.
        co_await self->RaiseShield(GetTellingValue(value), defenseType);
        co_await EndOfFrame();
    }

    DefenseType defenseType = DefenseType::Regular;
    RECORD(GainArmorBehaviour, defenseType)
};

REGISTER_ASSETS(AttackPlayerBehavior, EnemyScalableAttackBehaviour, CounterAttackBehavior, BleedAttackBehaviour,
                GainArmorBehaviour, AddCardBehaviour);

}  // namespace

QString AddCardBehaviour::CardName() const {
    const auto card = BundleResources::LoadAsset<CardConfig>(cardLoader.bundle, cardLoader.name);
    // A card that cannot be loaded gives an empty name.
    return card ? CardLocalization::GetTitle(card->CardId) : QString();
}

Routine AddCardBehaviour::Execute(Ref<View> gameObj, int value) const {
    const Ref<CardConfig> config = co_await cardLoader.Load<CardConfig>();
    // Without its config the move does nothing at all, not even its animation.
    if (!config) co_return;
    CardList cards;
    // Each copy is a Card of its own, and all of them share one config. A value of 0 or less
    // leaves the list empty, but the animation still plays.
    for (int copy = 0; copy < value; ++copy) cards.push_back(std::make_shared<Card>(config));

    // With no acting enemy the visuals are skipped and the cards are still added.
    if (EnemyGraphics* self = ActingEnemy(gameObj)) {
        if (playSpecialAnimation) co_await self->SpecialMove(EnemyAnimationsEnum::None);
        switch (visualEffect) {
            case AddCardVisualEffect::None:
                break;
            case AddCardVisualEffect::Stun:
                co_await self->ApplyStun();
                break;
            case AddCardVisualEffect::Charm:
                co_await self->ApplyCharm();
                break;
            default:
                // Thrown before the cards are handed over, so an effect that is not handled here
                // adds none.
                throw Error(QString("Animation not configured to %1").arg(EnumName(visualEffect)));
        }
    }
    const auto hand = Get<ICardManager>();
    switch (addMode) {
        case AddMode::Run:
            co_await hand->AddRunCards(pile, cards);
            break;
        case AddMode::Temporary:
            co_await hand->AddTemporaryCards(pile, cards);
            break;
        default:
            throw Error(QString("Add Card %1 not implemented").arg(EnumName(addMode)));
    }
}

}  // namespace vellmoor
