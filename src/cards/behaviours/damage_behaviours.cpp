#include "cards/behaviours/battle_access.h"
#include "combat/engine/stat_counters.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "core/tools/math_tools.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {

using namespace CardBattle;

namespace {

// Strikes whichever enemy is in front, hit after hit. The damage is fixed before the first.
struct StrikingBehaviour : CardBehaviour {
    virtual DamageType Kind() const { return DamageType::HitDamage; }
    virtual int Hits(int value) const { return value; }
    virtual int Damage() const { return Attack(); }

    Routine Execute(Ref<View>, int value) const override { return Strike(Hits(value)); }
    QString GetTooltipText(int value) const override { return Text(this, Estimate(Hits(value)), value); }

    Routine Strike(int hits) const {
        const int damage = Damage();
        for (int hit = 0; hit < hits && Enemies()->GetFrontlineEnemy(); ++hit) {
            co_await Enemies()->ApplyDamageOnFrontlinerEnemy(damage, Kind());
        }
    }
    int Estimate(int hits) const {
        return Enemies()->GetEstimatedDamageOnFrontlineEnemy(Times(hits, Damage()), Kind());
    }
};

// The same, with the kind of damage that the content chooses.
struct HittingBehaviour : StrikingBehaviour {
    DamageType damageType = DamageType::HitDamage;
    DERIVED_RECORD(HittingBehaviour, CardBehaviour, damageType)

    DamageType Kind() const override { return damageType; }
};

// Counts its hits again before each one.
struct RecountingBehaviour : HittingBehaviour {
    Routine Execute(Ref<View>, int value) const override {
        const int damage = Damage();
        for (int hit = 0; hit < Hits(value) && Enemies()->GetFrontlineEnemy(); ++hit) {
            co_await Enemies()->ApplyDamageOnFrontlinerEnemy(damage, damageType);
        }
    }
};

// One hit, and one more for every full step of `percent` of the hero's health that `hp` makes up.
int HitsForHealth(int hp, int percent) {
    const float share = static_cast<float>(hp) / static_cast<float>(Hero()->TotalHP);
    return SaturatedInt(qint64{FloorToInt(share / (static_cast<float>(percent) / 100))} + 1);
}

struct PrepareSingleAttackBehaviour final : HittingBehaviour {
    Routine Execute(Ref<View>, int) const override { return Strike(1); }
};

struct MultipleAttackBehaviour final : HittingBehaviour {};

struct PrepareAreaAttackBehaviour final : HittingBehaviour {
    Routine Execute(Ref<View>, int sweeps) const override {
        const int attack = Attack();
        for (int sweep = 0; sweep < sweeps && Enemies()->GetFrontlineEnemy(); ++sweep) {
            co_await Enemies()->ApplyDamageOnAllEnemies(attack, damageType);
        }
    }
};

struct PrepareScalableAttackBehaviour final : RecountingBehaviour {
    Ref<GameCounter> ScalingFactor = std::make_shared<GameCounter>();
    DERIVED_RECORD(PrepareScalableAttackBehaviour, HittingBehaviour, ScalingFactor)

    int Hits(int) const override { return CeilToInt(ScalingFactor->GetValue()); }
    // The card is not counted until it is played.
    QString GetTooltipText(int) const override {
        return Text(this, Estimate(static_cast<int>(ScalingFactor->GetValue()) + 1), Estimate(1));
    }
};

struct DealsDamageBasedOnArmorBehaviour final : HittingBehaviour {
    int Damage() const override { return Hero()->Armor; }
};

struct DealsDamageBasedOnCurrentHPBehaviour final : RecountingBehaviour {
    int Hits(int percent) const override { return HitsForHealth(Hero()->CurrentHP, percent); }
};

struct DealsDamageBasedOnMissingHPBehaviour final : RecountingBehaviour {
    int Hits(int percent) const override { return HitsForHealth(Hero()->TotalHP - Hero()->CurrentHP, percent); }
};

struct DealsDamageBasedOnFrontlineEnemyDebuffsBehaviour final : HittingBehaviour {
    int Hits(int value) const override { return Times(value, FrontDebuffs()); }
};

// One hit, and one more for each debuff on the field. Its blows are always plain hits.
struct DealsDamageBasedOnAllEnemiesBehaviour final : StrikingBehaviour {
    int Hits(int) const override {
        int hits = 1;
        for (const auto& enemy : Enemies()->GetEnemiesList()) hits += StatusesOf(enemy).GetNumberOfDebuffs();
        return hits;
    }
    QString GetTooltipText(int value) const override { return Text(this, Hits(value) - 1); }
};

// Hits for each earlier play of the listed cards.
struct DealsDamageBasedOnTheNumberOfTimesItsCardWasUsedThisCombat final : HittingBehaviour {
    std::vector<int> CardIDs;
    DERIVED_RECORD(DealsDamageBasedOnTheNumberOfTimesItsCardWasUsedThisCombat, HittingBehaviour, CardIDs)

    int Hits(int value) const override { return Times(value, TimesPlayedThisBattle(CardIDs)); }
    Routine Execute(Ref<View> card, int value) const override {
        const bool isListed = std::ranges::count(CardIDs, PlayedCard(card)->Card->Config->CardId) > 0;
        return Strike(Times(value, TimesPlayedThisBattle(CardIDs) - (isListed ? 1 : 0)));
    }
};

// Takes a fraction of the enemy's total health.
struct DealsDamagePercentageHP final : CardBehaviour {
    double lifePercentage = 0;
    DERIVED_RECORD(DealsDamagePercentageHP, CardBehaviour, lifePercentage)

    int Damage() const { return CeilToInt(lifePercentage * FrontTotalHp()); }
    Routine Execute(Ref<View>, int) const override {
        co_await Enemies()->ApplyDamageOnFrontlinerEnemy(Damage(), DamageType::TrueDamage);
    }
    QString GetTooltipText(int value) const override { return Text(this, Damage(), value); }
};

// Costs the hero a fraction of the health that is left. The card goes on while the wound is shown.
struct DamagePlayerBasedOnActualHPBehaviour final : CardBehaviour {
    double hpPercentage = 0;
    DERIVED_RECORD(DamagePlayerBasedOnActualHPBehaviour, CardBehaviour, hpPercentage)

    int Damage() const { return CeilToInt(hpPercentage * Hero()->CurrentHP); }
    Routine Execute(Ref<View>, int) const override {
        const auto hero = Get<InCombatPlayerCharacterGraphics>();
        hero->Start(hero->ApplyDamageOnPlayer(Damage(), DamageType::SelfInflicted));
        co_await NextFrame();
    }
    QString GetTooltipText(int) const override { return Text(this, Damage(), static_cast<int>(hpPercentage * 100)); }
};

// Its target is the enemy to strike, not a card.
struct PlayerCounterAttackBehaviour final : CardBehaviour {
    Routine Execute(Ref<View> enemy, int hits) const override {
        const int attack = Attack();
        for (int hit = 0; hit < hits; ++hit) {
            co_await Enemies()->ApplyDamageOnDesiredEnemy(enemy.get(), attack, DamageType::CounterAttack);
        }
    }
};

}  // namespace

REGISTER_ASSETS(PrepareSingleAttackBehaviour, MultipleAttackBehaviour, PrepareAreaAttackBehaviour,
                PrepareScalableAttackBehaviour, DealsDamageBasedOnArmorBehaviour, DealsDamageBasedOnCurrentHPBehaviour,
                DealsDamageBasedOnMissingHPBehaviour, DealsDamageBasedOnFrontlineEnemyDebuffsBehaviour,
                DealsDamageBasedOnAllEnemiesBehaviour, DealsDamageBasedOnTheNumberOfTimesItsCardWasUsedThisCombat,
                DealsDamagePercentageHP, DamagePlayerBasedOnActualHPBehaviour, PlayerCounterAttackBehaviour);

}  // namespace vellmoor
