/*
 * Estimates what a card does by walking its list of steps and adding each one up in a CardEffect.
 * ReadSteps opens compound steps, finds the rule for each plain step by its class name and hands
 * it a Reading, through which the rule reads the Situation and adds to the shared effect.
 * ReadCardInBattle works from a snapshot of the running battle and returns the raw sums, while
 * CardWorth works from the typical defaults and folds the sums into one score. Time-delayed
 * benefits are converted to damage, so that they can be weighed against hits.
 */
#include "support/player/card_reading.h"

#include "cards/behaviours/battle_access.h"
#include "cards/behaviours/compound_behaviour.h"
#include "cards/card_config.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/mana_resource.h"
#include "platform/assets/asset_types.h"

namespace vellmoor {
namespace {

// What a card's numbers depend on. The defaults are a typical moment, for cards that are read outside a battle.
struct Situation {
    static Situation Now();

    // Decides more than where the numbers came from: Charges and ReadSteps ask live battle objects
    // only when it is true.
    bool isInBattle = false;
    double attack = 6;
    double defense = 5;
    double hp = 35;
    double totalHp = 50;
    double mana = 3;
    double lastDamage = 8;
    // The scalable rules add 1 to this, so the typical 1 reads as two hits or two helpings of
    // shield.
    double cardsPlayed = 1;
    double comboCounter = 2;
    double debuffs = 0.5;
    double enemies = 1.6;
    double enemyTotalHp = 45;
    double enemyArmor = 3;
    double enemyBuffs = 0.3;
    double enemyDebuffs = 1;
};

// Needs a running battle, since the hero, the statuses and the combo manager are used without a
// check. The numbers are taken once per card, so a step does not see what an earlier step of the
// same card would change: losing all mana counts the mana held before the card is played.
Situation Situation::Now() {
    using namespace CardBattle;
    Situation now{.isInBattle = true};
    now.attack = Attack();
    // With defense at 0, shield steps that multiply by it add no armor; armor taken as a
    // percentage of life still counts.
    now.defense = IsActive(*HeroStatuses(), SpecialStatus::Brittle) ? 0 : Defense();
    now.hp = Hero()->CurrentHP;
    now.totalHp = Hero()->TotalHP;
    // A hero without a mana resource reads as 0, and Mana() is not asked.
    now.mana = ManaResource::OfHero() ? Mana()->CurrentMana() : 0;
    now.lastDamage = Hero()->LastCumulativeDamage;
    now.cardsPlayed = CardsPlayedThisTurn();
    now.comboCounter = Get<IComboManager>()->GetCounter();
    now.debuffs = HeroStatuses()->GetNumberOfDebuffs();
    now.enemies = static_cast<double>(Enemies()->GetEnemiesList().size());
    now.enemyTotalHp = FrontTotalHp();
    // There may be no enemy in front, which counts as no armor.
    now.enemyArmor = Enemies()->GetFrontlineEnemy() ? Enemies()->GetFrontlineEnemy()->Enemy->Armor : 0;
    now.enemyBuffs = FrontBuffs();
    now.enemyDebuffs = FrontDebuffs();
    return now;
}

// One step being read into `effect`.
struct Reading {
    // A missing or non-numeric field gives 0, so a rule that multiplies by it adds nothing.
    double Field(const char* name) const { return fields[name].toDouble(); }
    bool Is(const char* name, const char* text) const { return fields[name].toString() == text; }
    // Few enemies live to see more of a status.
    double Turns() const { return std::min(value, 3.0); }
    // Of the status that the step names, on the enemy in front.
    double Charges() const {
        // Outside a battle there is no enemy to ask, so two charges are assumed.
        if (!now.isInBattle) return 2;
        return CardBattle::FrontCharges(FromJson<SpecialStatus>(fields["status"], {"status"}));
    }

    // Keeps the number of hits and their damage in step: three hits at attack 6 add 3 and 18. It
    // can be const because `effect` is a reference to the caller's sum.
    void Hit(double times) const {
        effect.hits += times;
        effect.damage += times * now.attack;
    }
    // Takes an amount in plain hits and stores hit points: 0.5 at attack 6 adds 3. Negative
    // amounts stand for harm to the player.
    void Later(double hits) const { effect.later += hits * now.attack; }
    // The present turn goes into softening and the turns after it into later. A share of 0.5 for
    // three turns adds 0.5 of softening and 0.5 * 1.5 * 2 = 1.5 hits; for one turn the second part
    // is zero. A negative share, for a stronger enemy, lowers both.
    void Soften(double share) const {
        effect.softening += share;
        Later(share * 1.5 * (Turns() - 1));
    }

    const Situation& now;
    CardEffect& effect;
    // Above zero whenever ReadSteps builds the Reading; the rules that divide by it depend on
    // that.
    double value;
    QJsonObject fields;
};

using Rule = void (*)(const Reading&);

void ReadStatusOnAll(const Reading& r) {
    // Strength given to the enemies counts against the card, by turns alone and not by the number
    // of enemies.
    if (r.Is("desiredStatus", "Powerup")) return r.Later(-r.Turns());
    r.Later(0.5 * r.Turns() * r.now.enemies);
    if (r.Is("desiredStatus", "Fear")) r.effect.softening += 1;
}

// By the class of the step. One that is not listed, such as a pile move, is worth nothing.
const QHash<QString, Rule>& Rules() {
    using R = const Reading&;
    // Built once, on the first call. The lambdas capture nothing, so they convert to plain
    // function pointers, and a key has to match TypeName() letter for letter or its step counts
    // for nothing. As an example of the health rules, 35 of 50 hit points is 70 percent; with a
    // value of 20 that is floor(3.5) + 1 = 4 hits.
    static const QHash<QString, Rule> rules{
        {"PrepareSingleAttackBehaviour", [](R r) { r.Hit(1); }},
        {"MultipleAttackBehaviour", [](R r) { r.Hit(r.value); }},
        {"PrepareAreaAttackBehaviour", [](R r) { r.effect.sweep += r.value * r.now.attack; }},
        {"PrepareScalableAttackBehaviour", [](R r) { r.Hit(r.now.cardsPlayed + 1); }},
        {"DealsDamageBasedOnArmorBehaviour", [](R r) { r.effect.armorHits += r.value; }},
        {"DealsDamageBasedOnCurrentHPBehaviour",
         [](R r) { r.Hit(1 + std::floor(100 * r.now.hp / r.now.totalHp / r.value)); }},
        {"DealsDamageBasedOnMissingHPBehaviour",
         [](R r) { r.Hit(1 + std::floor(100 * (1 - r.now.hp / r.now.totalHp) / r.value)); }},
        {"DealsDamageBasedOnFrontlineEnemyDebuffsBehaviour", [](R r) { r.Hit(r.value * r.now.enemyDebuffs); }},
        {"DealsDamageBasedOnAllEnemiesBehaviour", [](R r) { r.Hit(1 + r.now.enemyDebuffs); }},
        {"DealsDamageBasedOnTheNumberOfTimesItsCardWasUsedThisCombat", [](R r) { r.Later(r.value); }},
        {"DealsDamagePercentageHP", [](R r) { r.effect.damage += r.Field("lifePercentage") * r.now.enemyTotalHp; }},
        {"RemoveFocusedEnemyArmorBehaviour", [](R r) { r.effect.damage += r.now.enemyArmor; }},

        {"AddShieldBehaviour", [](R r) { r.effect.armor += r.value * r.now.defense; }},
        {"AddScalableQuantityOfShieldBehaviour",
         [](R r) { r.effect.armor += r.value * (r.now.cardsPlayed + 1) * r.now.defense; }},
        {"GainPercentileOfLifeAsShieldBehaviour",
         [](R r) { r.effect.armor += r.Field("hpPercentile") / 100 * r.now.hp; }},
        {"MultiplyShieldBehaviour", [](R r) { r.effect.armorGrowth += r.value - 1; }},

        {"DamagePlayerBasedOnActualHPBehaviour", [](R r) { r.effect.health -= r.Field("hpPercentage") * r.now.hp; }},
        {"HealFromMissingHPBehaviour", [](R r) { r.effect.health += r.value / 100 * (r.now.totalHp - r.now.hp); }},
        {"HealLastRoundDamageBehaviour", [](R r) { r.effect.health += r.now.lastDamage / r.value; }},
        {"HealEnemyBehaviour", [](R r) { r.Later(-1); }},

        {"RecoverActionBehaviour", [](R r) { r.effect.actions += r.value; }},
        {"ReduceActionBehaviour",
         [](R r) { r.effect.actions -= r.value - r.fields["subtractOneFromResult"].toBool(); }},
        {"GainManaBehaviour", [](R r) { r.effect.mana += r.value; }},
        {"LoseManaBehaviour", [](R r) { r.effect.mana -= r.value; }},
        {"LoseAllManaBehaviour", [](R r) { r.effect.mana -= r.now.mana; }},
        {"GainMaxManaBehaviour", [](R r) { r.Later(0.7 * r.value); }},
        {"LoseMaxManaBehaviour", [](R r) { r.Later(-0.7 * r.value); }},
        {"RestartHandBehavior", [](R r) { r.Later(0.2); }},
        {"AddTemporaryCardToDeckBehaviour", [](R r) { r.Later(0.2 * r.value); }},
        {"PlayRandomCardFromPoolBehaviour", [](R r) { r.Later(1.6 * r.value); }},
        {"PlayRandomCardOfATypeFromPoolBehaviour", [](R r) { r.Later(1.8); }},
        {"IncrementComboAttackCounterBehaviour",
         [](R r) { r.Later(0.5 * (r.fields["multiply"].toBool() ? r.now.comboCounter * (r.value - 1) : r.value)); }},
        {"BlockComboForXTurnsBehaviour", [](R r) { r.Later(-0.3 * r.Turns()); }},

        {"ActivateSelfPowerUpBehaviour",
         [](R r) {
             r.effect.boost += 0.5;
             // One turn leaves 0.2 of a hit for later and three turns leave 2.2, on top of the
             // boost.
             r.Later(r.Turns() - 0.8);
         }},
        {"ActivateBalanceStatusOnPlayerBehaviour", [](R r) { r.Later(0.8 * r.Turns() * r.Field("numOfShields")); }},
        {"ActivateEnragedStatusBehaviour", [](R r) { r.Later(0.4 * r.Turns() * r.Field("enragedAmount")); }},
        {"ActivateEntrenchedPlayerStatusBehaviour", [](R r) { r.Later(0.3 * r.Turns()); }},
        {"ActivateFirewallBehaviour", [](R r) { r.Later(0.4 * r.Turns() * r.Field("burningAmount")); }},
        {"ActivateHasteStatusBehaviour", [](R r) { r.Later(1.1 * r.Turns() * r.Field("energyGain")); }},
        {"ActivatePlayerArmoredStatusBehaviour", [](R r) { r.Later(0.6 * r.Turns() * r.Field("numberOfShields")); }},
        {"ActivatePlayerPathOfMagicBehaviour", [](R r) { r.Later(0.4 * r.Turns() * r.Field("manaPerRedCardPlayer")); }},
        {"ActivateDeflectStatusBehaviour", [](R r) { r.Later(0.7 * r.Turns()); }},
        {"ActivatePlayerUnstableStatusBehaviour", [](R r) { r.Later(-0.4 * r.Turns()); }},
        {"ActivatePlayerWeakStatusBehaviour", [](R r) { r.Later(-0.5 * r.Turns()); }},
        {"RemovePlayerDebuffsBehaviour", [](R r) { r.Later(r.now.debuffs); }},
        {"MultiplyPlayerStatusChargesBehaviour", [](R r) { r.Later(0.5); }},

        {"ActivateBlindStatusBehaviour", [](R r) { r.Soften(0.5); }},
        {"ApplyWeakOnTargetedEnemyBehaviour", [](R r) { r.Soften(0.25); }},
        {"ChangeFrontlineEnemyActionQueueBehaviour", [](R r) { r.effect.softening += 0.5; }},
        {"ActivateRustStatusBehaviour",
         [](R r) {
             r.effect.boost += 0.5;
             r.Later(0.8 * (r.Turns() - 0.8));
         }},
        {"ActivatePowerupStatusBehaviour", [](R r) { r.Soften(-0.5); }},
        {"ActivatePoisonOnTargetedEnemyBehaviour",
         [](R r) { r.effect.later += 0.07 * r.Turns() * r.now.enemyTotalHp; }},
        {"ApplyBleedOnTargetEnemiesBehaviour", [](R r) { r.Later(0.35 * r.Turns()); }},
        {"ApplyBurningOnTargetedEnemyBehaviour", [](R r) { r.Later(0.45 * r.value); }},
        {"ApplyImminentBlastBehaviour", [](R r) { r.Later(0.85 * r.Field("attackAmount")); }},
        {"ApplyStatusOnAllEnemiesBehaviour", ReadStatusOnAll},
        {"IncreaseStatusStackBehaviour",
         [](R r) {
             // Adding needs the status to be there already: with no charges it gives 0, and with
             // one or more it gives the full value. Otherwise the gain is what multiplying adds,
             // so 2 charges times 3 gain 4, worth 0.4 * 4 = 1.6 hits.
             const bool adds = r.Is("calculationType", "Additive");
             r.Later(0.4 * (adds ? std::min(r.Charges(), 1.0) * r.value : r.Charges() * (r.value - 1)));
         }},
        {"MultiplyAStatusChargeOfFrontlineEnemyBehaviour", [](R r) { r.Later(0.4 * r.Charges() * (r.value - 1)); }},
        {"RemoveAllStatusOfAClassFromFrontilineEnemyBehaviour", [](R r) { r.Later(r.now.enemyBuffs); }},
    };
    return rules;
}

// Calls itself for nested steps and adds to the same `effect`, so the caller passes a fresh one
// for each card.
void ReadSteps(const CardSteps& steps, const Situation& now, CardEffect& effect) {
    for (const auto& [value, behaviour] : steps) {
        // Tested before the rules, so a compound step is opened whatever its value; the check for
        // a value above zero applies to plain steps.
        if (const auto* compound = dynamic_cast<const CompoundBehaviour*>(behaviour.get())) {
            // In battle the compound picks its steps from its value and the current state;
            // otherwise its nested steps are read as they are.
            ReadSteps(now.isInBattle ? compound->StepsNow(value) : compound->NestedSteps(), now, effect);
        } else if (const Rule rule = Rules().value(behaviour->TypeName()); rule && value > 0) {
            // The step's fields travel as JSON, which lets a rule read them by name without
            // knowing the class.
            rule({now, effect, static_cast<double>(value), AssetTypes::PlainFields(*behaviour)});
        }
    }
}

}  // namespace

// Reads the steps of playing the card, not those of drawing it, which CardWorth also counts.
CardEffect ReadCardInBattle(const CardConfig& card) {
    CardEffect effect;
    ReadSteps(card.CardBehaviour, Situation::Now(), effect);
    return effect;
}

double CardWorth(const CardConfig& card) {
    // Returns before any step is read, so nothing a curse does can raise its worth.
    if (card.CardType == CardType::Curse) return -1;
    const Situation typical;
    CardEffect e;
    ReadSteps(card.CardBehaviour, typical, e);
    ReadSteps(card.OnDrawCardBehaviour, typical, e);
    // Everything here is in hit points. Armor hits and armor growth are shares of the hero's
    // armor, so they are priced at the typical defense of 5.
    const double points = e.damage + typical.enemies * e.sweep + e.armor + 1.3 * e.health + e.later +
                          typical.defense * (e.armorHits + e.armorGrowth);
    // What depends on a count reads low outside a battle, and a newcomer trusts a rare card's shine.
    const double shine = card.CardRarity == CardRarity::Rare ? 0.6 : card.CardRarity == CardRarity::Uncommon ? 0.3 : 0;
    // Dividing by the typical attack turns points into plain hits. A common card that hits twice
    // for 1 mana scores 12 / 6 - 0.35 = 1.65.
    return points / typical.attack + 1.3 * e.actions + 0.35 * (e.mana - card.ManaCost()) +
           1.5 * (e.boost + e.softening) + shine;
}

}  // namespace vellmoor
