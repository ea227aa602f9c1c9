/*
 * Plays cards in simulated battles and checks what their steps do and what their texts say. Most
 * cases are rows of data: string builders write a card's steps as JSON, Begin puts a card for each
 * move on top of the deck, the CardStep test plays them in order, and State turns the battle into
 * strings to compare with the row. Expected numbers rest on 6 damage per hit and 5 armor per block
 * token, so a change to the hero's base values shifts most of them. The last tests cover what a
 * row can't express and play the game's own cards.
 */
#include "cards/behaviours/card_behaviour.h"
#include "cards/card_tools.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/mana_resource.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "combat/statuses/status_holder_graphics.h"
#include "content/localization/i_localization.h"
#include "platform/assets/asset_types.h"
#include "support/battle_test.h"
#include "support/provide_assets.h"

namespace vellmoor {
namespace {

// The patterns that show a step's text arguments.
enum Text { kOne = 901, kTwo, kRaw, kNamed };
// The pattern with no argument still leads to texts such as "own:10", because the texts of nested
// steps follow it without a separator. Two nested steps therefore run together: "own:1830" is 18
// damage and then 30 armor.
constexpr auto kTexts = R"({"en": {"behaviour_card_901_tooltip": "{0}", "behaviour_card_902_tooltip": "{0}/{1}",
                                   "behaviour_card_903_tooltip": "own:", "behaviour_card_904_tooltip": "{0}:"}})";

// Fields are written with single quotes.
QString Bare(const QString& type, const QString& fields = {}, Text text = kOne) {
    // The fields go in last: arg fills the lowest marker left, so a percent marker inside them
    // can't swallow the type or the id. The comma is added only for non-empty fields, which keeps
    // the JSON valid without them.
    return QString("{'type': '%1', 'id': %2%3}").arg(type).arg(text).arg(fields.isEmpty() ? "" : ", " + fields);
}

// The value lands in Modifier, whose meaning depends on the type: hits, tokens, charges, a
// percentage or a threshold.
QString Do(const QString& type, int value = 1, const QString& fields = {}, Text text = kOne) {
    // Position 1 is just behind the opening brace, so Do("X", 2) gives {'Modifier': 2, 'type':
    // 'X', 'id': 901}.
    return Bare(type, fields, text).insert(1, QString("'Modifier': %1, ").arg(value));
}

// Each hit takes the hero's attack of 6, so Hit(3) costs the enemies 18 health in total and adds 3
// combo strikes.
QString Hit(int hits) {
    return Do("MultipleAttackBehaviour", hits);
}
// A token is worth the hero's defense of 5, so Block(2) gives 10 armor.
QString Block(int tokens) {
    return Do("AddShieldBehaviour", tokens);
}
// The share is a fraction of the hero's 50 health, and the loss is rounded up: 0.15 takes 7.5, so
// 8, and the text reads "8/15". Rows use it to reach a known health before the step under test.
QString Hurt(double share) {
    return Do("DamagePlayerBasedOnActualHPBehaviour", 1, QString("'hpPercentage': %1").arg(share), kTwo);
}
// Reaches both enemies in a row with two, unlike the Activate steps for enemies, which touch only
// the one in front. Rows combine the two kinds to give the enemies different statuses.
QString Afflict(const QString& status, int charges, int effect = 0) {
    return Do("ApplyStatusOnAllEnemiesBehaviour", charges,
              QString("'desiredStatus': '%1', 'statusModifier': %2").arg(status).arg(effect));
}
// A card given by its fields must name its own way out of play, hence the discard step behind the
// others.
QString Blue(const QString& steps) {
    return "{'CardType': 'Blue', 'CardBehaviour': [" + steps + ", '@cards/steps/discard']}";
}
// The pay step has to come first, as it decides whether the rest happens: with too little mana the
// later steps are skipped. No discard step is added here, yet a paid spell still ends in the
// discard pile.
QString Spell(int cost, const QString& steps) {
    return QString("{'CardOwner': 'Mage', 'manaCost': %1, 'CardBehaviour': ['@cards/steps/pay', %2]}")
        .arg(cost)
        .arg(steps);
}

// The nested step has no Modifier, so the step around it supplies the value. This is how a row
// shows that a count or a multiplier is handed down.
const QString kHits = "'behaviours': [" + Bare("MultipleAttackBehaviour") + "]";
const QString kBlocks = "'behaviours': [" + Bare("AddShieldBehaviour") + "]";
// The same, for the kinds that spell their list "behaviors".
const QString kBlocksSpelt = "'behaviors': [" + Bare("AddShieldBehaviour") + "]";
// These blocks carry their own 2, which wins over the outer Modifier. Outer steps are often given
// an odd value such as 9, so that a value wrongly handed down would show as 45 armor instead of
// 10.
const QString kTwoBlocks = "[" + Block(2) + "]";
const QString kPowerUp = Do("ActivateSelfPowerUpBehaviour", 2);
// Gives back the action its card costs. Rows that need more than three cards in one turn use it,
// since a turn starts with 3 actions.
const QString kFree = Do("RecoverActionBehaviour");
// Keeps its %1 marker for the damage, so it is only usable after a call to arg.
const QString kAttack =
    "{'Intention': '@enemy/intentions/attack', 'Behaviours': [{'type': 'AttackPlayerBehavior', 'Modifier': %1}]}";
const QString kDefend =
    "{'Intention': '@enemy/intentions/defend', 'Behaviours': [{'type': 'GainArmorBehaviour', 'Modifier': 6}]}";
// The three damages differ so that the health lost tells which intention was carried out: 50 falls
// to 43, 39 or 30. Constants in a file are set up from top to bottom, so kAttack must stay above
// this line.
const QString kAttacker =
    "{'ActionsQueue': [" + kAttack.arg(7) + ", " + kAttack.arg(11) + ", " + kAttack.arg(20) + "]}";
const QString kDefender = "{'ActionsQueue': [" + kDefend + "]}";
const QStringList kTwoFoes = {"{}", "{}"};

// A battle of a hero with 50 health, 6 attack, 5 defense and, as the witch, 4 mana, against enemies of 100 health.
struct Duel {
    const char* name;
    // Played in order. Each is a red card's steps, a card's fields or "end", which ends the turn.
    QStringList moves;
    // Some of what State gives.
    QString outcome;
    // The last card's text just before it is played.
    std::optional<QString> text = {};
    // To reach this field a row must also fill in the text. An empty pair of braces there leaves
    // the optional unset, and the text is then not compared.
    QStringList enemies = {"{}"};
    Character hero = Character::Swordsman;
};

// Switches a row to the hero that has mana. For the swordsman, State gives an empty mana value.
Duel Witch(Duel duel) {
    duel.hero = Character::Witch;
    return duel;
}

// The base is a parameter so that table rows and single tests share the way a card is played.
// Members of a dependent base aren't found by plain lookup, hence the "this->" on the calls.
template <class Base>
class CardBattleFixture : public Base {
protected:
    // Touches the screen while added cards are on show.
    void PlayThrough(const Ref<CardCombatGraphics>& card) {
        // The search has no upper bound, so the card must be in the hand when this is called.
        int slot = 0;
        while (BattleHarness::CardIn(slot) != card) ++slot;
        this->ReleaseCard(slot);
        // Sixty rounds of one second cap the wait, so a card that hangs fails the test instead of
        // blocking it. A won or lost battle ends the loop too, as a last kill can come in the
        // middle of a card.
        for (int second = 0; second < 60 && IsPlayingACard(*Get<ICardManager>()) && !this->IsOver(); ++second) {
            this->Advance(1);
            // The state is asked again because the second that just passed may have ended the card
            // or the battle.
            if (IsPlayingACard(*Get<ICardManager>()) && !this->IsOver()) this->TapAt({270, 150});
        }
        // Running out of actions counts as an end of its own: a card may take the last action, and
        // waiting only for the hero to be able to act could then time out.
        this->RunUntil([this] { return this->CanAct() || this->IsOver() || this->ActionPoints() < 1; },
                       "the card to end");
    }
};

class CardStep : public CardBattleFixture<BattleTable<Duel>> {
protected:
    // "Bleed3/2" is three charges of Bleed with an effect value of 2.
    static QString Describe(const IStatusHolderGraphics& holder) {
        // Statuses keep the order of the holder, joined by "+". A zero effect value is left out,
        // and a holder without statuses gives an empty string, so "has=" checks that none are
        // left.
        QStringList all;
        for (const auto& active : holder.GetActiveStatuses()) {
            const auto& data = active->Data();
            all << EnumName(data.StatusType) + ToText(data.Charges()) +
                       (data.EffectValue() ? '/' + ToText(data.EffectValue()) : "");
        }
        return all.join(u'+');
    }

    // Lists have one entry per enemy still in battle, front first. A killed enemy drops out, so
    // "foes=94" can be the second of two, while "foesHave=Rust6," ends in a comma because the
    // second enemy is there but has no status.
    QMap<QString, QString> State() {
        QStringList health, armor, statuses;
        for (int index = 0; index < EnemyCount(); ++index) {
            health << ToText(EnemyHp(index));
            armor << ToText(EnemyArmor(index));
            statuses << Describe(*EnemyAt(index)->statusHolderGraphics);
        }
        const auto cards = Get<ICardManager>();
        const auto combo = Get<IComboManager>();
        const auto mana = ManaResource::OfHero();
        return {{"hp", ToText(HeroHp())},
                {"armor", ToText(HeroArmor())},
                {"actions", ToText(ActionPoints())},
                {"mana", mana ? Format("{0}/{1}", mana->CurrentMana(), mana->MaxMana()) : ""},
                {"has", Describe(*Get<IStatusHolderGraphics>())},
                {"foes", health.join(u',')},
                {"foeArmor", armor.join(u',')},
                {"foesHave", statuses.join(u',')},
                {"strikes", ToText(combo->GetCounter())},
                {"comboSteps", ToText(combo->GetComboFulfilledComboRequirements())},
                {"draw", ToText(cards->GetDrawPileCards().size())},
                {"discard", ToText(cards->GetDiscardPileCards().size())},
                {"exiled", ToText(cards->GetExiledCardCount())},
                {"cardViews", ToText(FindAll<CardCombatGraphics>().size())}};
    }

    // The deck follows the order of the moves, so the card for the next move is at the front of
    // the hand when its turn comes. The rest of the ten cards is filler from the battle setup,
    // which pile counts include.
    void Begin(const Duel& duel) {
        BattleSetup setup{.hero = duel.hero, .deckSize = 10, .enemies = duel.enemies};
        for (const QString& move : duel.moves) {
            // Ending the turn discards the hand.
            if (move == "end") setup.deck << "[]" << "[]" << "[]";
            // A move that names its own CardBehaviour is passed on as a full card. Others are
            // wrapped as a list of steps, so an empty move becomes "[]", a card that does nothing
            // but still counts as played. The check looks for single quotes and so has to run
            // before they are replaced.
            if (move != "end") setup.deck << (move.contains("'CardBehaviour'") ? move : '[' + move + ']');
        }
        setup.deck.replaceInStrings("'", "\"");
        setup.enemies.replaceInStrings("'", "\"");
        Start(setup);
        Get<ILocalization>()->AddLocalizationStrings({{"steps", kTexts}});
    }
};

TEST_P(CardStep, DoesAndSaysWhatItShould) {
    const Duel& duel = GetParam();
    Begin(duel);
    QString text;
    for (const QString& move : duel.moves) {
        if (move == "end") {
            EndTurn();
            continue;
        }
        // The hand refills behind the remaining cards, so the front is the card of this move.
        const auto card = Get<ICardManager>()->GetHand().front();
        // The text must be read before the play, as it depends on the state at that moment. With 3
        // actions left a step may promise one hit and then, once its own card has cost an action,
        // do none.
        text = card->Card->TooltipText().trimmed();
        PlayThrough(card);
    }
    // Gives late effects time to land before the battle is read.
    Advance(2);

    if (duel.text) EXPECT_EQ(text.toStdString(), duel.text->toStdString());
    const auto state = State();
    QStringList outcome;
    // Only the keys a row names are compared. They are rebuilt into one line in the row's order,
    // so a failure shows the expected and actual facts side by side.
    for (const QString& fact : duel.outcome.split(u' '))
        outcome << fact.section(u'=', 0, 0) + u'=' + state[fact.section(u'=', 0, 0)];
    EXPECT_EQ(outcome.join(u' ').toStdString(), duel.outcome.toStdString());
}

// The macro is variadic because braces don't shield commas from the preprocessor. The name of a
// row becomes part of the test name, so it must be unique within its family and hold no spaces or
// punctuation.
#define DUELS(family, ...)                                                                        \
    INSTANTIATE_TEST_SUITE_P(family, CardStep, testing::ValuesIn(std::vector<Duel>{__VA_ARGS__}), \
                             [](const auto& row) { return row.param.name; })

// In HitsMoveOnAfterAKill two hits kill the enemy with 10 health and the third takes the next one
// to 94. PerCardThisTurn counts its own card, 3 times 6, and ignores its 9. PerEarlierPlay lists
// itself as card 3 but counts only card 1, so 2 times 6. The share of total health is taken from
// the starting 55, not from the 49 left after the hit: 5.5 becomes 6, leaving 43.
DUELS(Damage, {"SingleHitsOnceWhateverTheValue", {Do("PrepareSingleAttackBehaviour", 3)}, "foes=94", "18"},
      {"HitsUseStatusesOfBothSides",
       {kPowerUp + ',' + Afflict("Rust", 1), Do("MultipleAttackBehaviour", 2, {}, kTwo)},
       "foes=72",
       "27/2"},
      {"HitsMoveOnAfterAKill", {Hit(3)}, "foes=94", {}, {"{'StartingHP': 10}", "{}"}},
      {"StepsAfterTheLastKillDoNoHarm",
       {Hit(3) + ',' + Do("ActivatePoisonOnTargetedEnemyBehaviour")},
       "foes=",
       {},
       {"{'StartingHP': 5}"}},
      {"Area", {Do("PrepareAreaAttackBehaviour", 2)}, "foes=88,88", "12", kTwoFoes},
      {"PerCardThisTurn",
       {"", "",
        Do("PrepareScalableAttackBehaviour", 9, "'ScalingFactor': {'type': 'CardsPlayedThisTurnCounter'}", kTwo)},
       "foes=82",
       "18/6"},
      {"FromArmor", {Block(3), Do("DealsDamageBasedOnArmorBehaviour", 2)}, "foes=70 armor=15", "30"},
      {"FromHealthLeft", {Do("DealsDamageBasedOnCurrentHPBehaviour", 25)}, "foes=70", "30"},
      {"FromHealthLost", {Hurt(0.6), Do("DealsDamageBasedOnMissingHPBehaviour", 50)}, "hp=20 foes=88", "12"},
      {"PerDebuffInFront",
       {Afflict("Weak", 1) + ',' + Afflict("Blind", 1), Do("DealsDamageBasedOnFrontlineEnemyDebuffsBehaviour", 2)},
       "foes=76,100",
       "24",
       kTwoFoes},
      {"PerDebuffOnTheField",
       {Afflict("Weak", 1) + ',' + Do("ActivateBlindStatusBehaviour"), Do("DealsDamageBasedOnAllEnemiesBehaviour")},
       "foes=76,100",
       "3",
       kTwoFoes},
      {"PerEarlierPlayLeavesItselfOut",
       {"", "", Do("DealsDamageBasedOnTheNumberOfTimesItsCardWasUsedThisCombat", 2, "'CardIDs': [1, 3]")},
       "foes=88",
       "12"},
      {"ShareOfTotalHealthRoundsUp",
       {Hit(1), Do("DealsDamagePercentageHP", 1, "'lifePercentage': 0.1")},
       "foes=43",
       "6",
       {"{'StartingHP': 55}"}},
      {"SelfInflicted", {Hurt(0.15)}, "hp=42", "8/15"});

// The rounding rows show when the action is paid. Rounding up with the card's own action included
// gives 3 / 2 = 1.5, so 2 hits. Rounding down without it, the text still sees 3 / 3 = 1 hit, but
// only 2 actions are left on execution, so nothing lands. UnpaidIsRecycled starts with 4 mana and
// pays 2; the second spell needs 3, deals no damage, and brings the mana from 2 to 3.
DUELS(Resources, {"GainActions", {Do("RecoverActionBehaviour", 2, "'subtractOneFromTooltip': true")}, "actions=4", "1"},
      {"LoseActions", {Do("ReduceActionBehaviour", 2, "'subtractOneFromResult': true")}, "actions=1", "2"},
      {"UnusedActionsRoundUp",
       {Do("DoActionBasedOnUnusedActionPoints", 2, "'considerCardActionPoint': true, " + kHits)},
       "foes=88",
       "12"},
      {"UnusedActionsRoundDown",
       {Do("DoActionBasedOnUnusedActionPoints", 3, "'roundingType': 'RoundDown', " + kHits)},
       "foes=100",
       "6"},
      Witch({"PaidWithTheLastMana", {Spell(4, Hit(1))}, "foes=94 mana=0/4 discard=1", "6"}),
      Witch({"UnpaidIsRecycled", {Spell(2, Hit(1)), Spell(3, Hit(5))}, "foes=94 mana=3/4 discard=2 actions=1"}),
      Witch({"LoseAllThenGain",
             {Do("LoseAllManaBehaviour") + ',' + Do("GainManaBehaviour", 3) + ',' + Do("LoseManaBehaviour", 1)},
             "mana=2/4"}),
      Witch({"LowerMaximumLowersMana",
             {Do("LoseMaxManaBehaviour", 3) + ',' + Do("GainMaxManaBehaviour", 5)},
             "mana=1/6"}),
      {"NeutralPaymentIsFree", {"{'manaCost': 9, 'CardBehaviour': ['@cards/steps/pay', " + Hit(1) + "]}"}, "foes=94"});

// PerCardCountsItself has text 10 but gives 15, since the card isn't counted until it is played.
// HealShareOfLost heals 30 percent of the 15 lost, 4.5 rounded up to 5. In HealEnemies the front
// enemy is at 70 after five hits and gets back half of the missing 30.
DUELS(ArmorAndHealing, {"Tokens", {Do("AddShieldBehaviour", 2, {}, kTwo)}, "armor=10", "10/2"},
      {"PerCardCountsItself", {"", "", Do("AddScalableQuantityOfShieldBehaviour")}, "armor=15", "10"},
      {"ShareOfHealthRoundsUp",
       {Hurt(0.1), Do("GainPercentileOfLifeAsShieldBehaviour", 1, "'hpPercentile': 10")},
       "hp=45 armor=5",
       "5"},
      {"Multiplied", {Block(2), Do("MultiplyShieldBehaviour", 3, {}, kTwo)}, "armor=30", "3/30"},
      {"HealShareOfLost", {Hurt(0.3), Do("HealFromMissingHPBehaviour", 30, {}, kTwo)}, "hp=40", "5/30"},
      {"HealLastRound", {"end", Do("HealLastRoundDamageBehaviour", 2)}, "hp=46", {}, {kAttacker}},
      {"HealEnemies",
       {Hit(5), Do("HealEnemyBehaviour", 50,
                   "'targetEnemies': 'All', 'hpChangeCalculator': {'calculationType': 'PercentageOfMissingHp'}")},
       "foes=85,100",
       {},
       kTwoFoes});

// Three of the ten cards start in the hand and one is drawn after a play, which leaves 6 to draw.
// NewHand discards its own card and the two others, then draws three. Two cards copied three times
// add 6 to the 6 left.
DUELS(Piles, {"Exile", {"{'CardBehaviour': ['@cards/steps/exile']}"}, "exiled=1 discard=0 draw=6"},
      {"NewHand",
       {"{'CardBehaviour': ['@cards/steps/discard', " + Do("RestartHandBehavior") + "]}"},
       "cardViews=3 actions=2 discard=3 draw=4"},
      {"TemporaryCopies", {Do("AddTemporaryCardToDeckBehaviour", 3, "'cardsToAdd': ['@card1', '@card2']")}, "draw=12"});

// Three strikes multiplied by 3 make 9, and the text gives the 6 that are added. ResetThenAct
// brings two strikes to zero and then blocks with the nested value 2, not its own 7.
DUELS(Combo,
      {"AddThenMultiply",
       {Do("IncrementComboAttackCounterBehaviour", 3),
        Do("IncrementComboAttackCounterBehaviour", 3, "'multiply': true")},
       "strikes=9",
       "6"},
      {"Lock", {Do("BlockComboForXTurnsBehaviour", 2)}, "has=SpecialLocked2"},
      {"ResetThenAct",
       {Hit(2), Do("ResetComboThanDoActionsBehaviour", 7, "'actions': " + kTwoBlocks, kRaw)},
       "strikes=0 comboSteps=1 armor=10",
       "own:10"});

// The attacker's queue is 7, 11, 20: one step forward costs 11 health, and one step back wraps
// round to 20. Bleed doesn't stick to the enemy that gained 6 armor. Blasts of 1 and 2 add up to 3
// times 6 damage at the end of the turn. Multiplying 2 charges by 3 and removing 2 leaves 4. Weak
// at 2,000,000,000 times 3 stops at the largest 32-bit integer instead of wrapping.
DUELS(Statuses,
      {"HeroBuffsCarryTheirValues",
       {QStringList{Do("ActivateBalanceStatusOnPlayerBehaviour", 1, "'numOfShields': 2"),
                    Do("ActivateEnragedStatusBehaviour", 2, "'enragedAmount': 3"),
                    Do("ActivateEntrenchedPlayerStatusBehaviour", 3),
                    Do("ActivateFirewallBehaviour", 4, "'burningAmount': 5"), Do("ActivateHasteStatusBehaviour", 5),
                    Do("ActivatePlayerArmoredStatusBehaviour", 6, "'numberOfShields': 7", kTwo),
                    Do("ActivateDeflectStatusBehaviour", 7)}
            .join(u',')},
       "has=Balanced1/2+Enraged2/3+Entrenched3+Firewall4/5+Haste5/1+Armored6/7+Deflect7",
       "1 3 3 5 5 5/6 7"},
      Witch({"PathOfMagic",
             {Spell(4, Do("ActivatePlayerPathOfMagicBehaviour", 2, "'manaPerRedCardPlayer': 3"))},
             "mana=3/4"}),
      {"PathOfMagicOnAHeroWithoutMana",
       {Do("ActivatePlayerPathOfMagicBehaviour", 2, "'manaPerRedCardPlayer': 3"), Hit(1)},
       "has=PathOfMagic2/3 foes=94 mana="},
      {"HeroDebuffs",
       {Do("ActivatePlayerUnstableStatusBehaviour") + ',' + Do("ActivatePlayerWeakStatusBehaviour", 2),
        Block(1) + ',' + Hit(1)},
       "has=Brittle1+Weak2 armor=0 foes=96"},
      {"OnlyTheEnemyInFront",
       {QStringList{Do("ActivateBlindStatusBehaviour", 1), Do("ActivatePoisonOnTargetedEnemyBehaviour", 2),
                    Do("ActivatePowerupStatusBehaviour", 3), Do("ActivateRustStatusBehaviour", 4),
                    Do("ApplyWeakOnTargetedEnemyBehaviour", 5), Do("ChallengeEnemyBehaviour", 6)}
            .join(u',')},
       "foesHave=Blind1+Poison2/8+Powerup3+Rust4+Weak5+Taunt6,",
       "1 8 3 4 5 6",
       kTwoFoes},
      {"Glossaries",
       {Do("GlossaryBehaviour", 4) + ',' + Do("ImminentAttackGlossaryBehaviour") + ',' +
        Do("BurningGlossaryBehaviour", 1, {}, kTwo)},
       "foes=100",
       "4 6 25/0"},
      {"IntentForward", {Do("ChangeFrontlineEnemyActionQueueBehaviour"), "end"}, "hp=39", {}, {kAttacker}},
      {"IntentBackWraps",
       {Do("ChangeFrontlineEnemyActionQueueBehaviour", 1, "'direction': 'Backwards'"), "end"},
       "hp=30",
       {},
       {kAttacker}},
      {"ArmorPreventsBleeding",
       {"end", Do("ApplyBleedOnTargetEnemiesBehaviour", 3, "'targetEnemies': 'All'")},
       "foesHave=,Bleed3/2",
       "2",
       {kDefender, "{}"}},
      {"BurningAddsUp",
       {Do("ApplyBurningOnTargetedEnemyBehaviour", 3),
        Do("ApplyBurningOnTargetedEnemyBehaviour", 2, "'targetEnemies': 'All'", kTwo)},
       "foesHave=Burning5,Burning2",
       "25/2",
       kTwoFoes},
      {"BlastsAddUp",
       {Do("ApplyImminentBlastBehaviour", 9, "'attackAmount': 1"),
        Do("ApplyImminentBlastBehaviour", 9, "'attackAmount': 2"), "end"},
       "foes=82 foesHave=",
       "2"},
      {"RemoveAClass",
       {Afflict("Weak", 1) + ',' + Afflict("Powerup", 1),
        Do("RemoveAllStatusOfAClassFromFrontilineEnemyBehaviour", 1, "'statusClassesToBeRemoved': ['Buff']")},
       "foesHave=Weak1,Weak1+Powerup1",
       {},
       kTwoFoes},
      {"RemoveOneAndTaunt",
       {Afflict("Weak", 1) + ',' + Afflict("Rust", 1) + ',' + Afflict("Taunt", 1),
        Do("RemoveFrontlineEnemyStatusBehaviour", 1, "'status': 'Weak'") + ',' + Do("RemoveTauntBehaviour")},
       "foesHave=Rust1"},
      {"RemoveArmor", {"end", Do("RemoveFocusedEnemyArmorBehaviour")}, "foeArmor=0,6", {}, {kDefender, kDefender}},
      {"CleansingKeepsBuffs",
       {kPowerUp + ',' + Do("ActivatePlayerWeakStatusBehaviour") + ',' + Do("BlockComboForXTurnsBehaviour"),
        Do("RemovePlayerDebuffsBehaviour")},
       "has=Powerup2"},
      {"MultiplyThenSpendCharges",
       {kPowerUp, Do("MultiplyPlayerStatusChargesBehaviour", 3, "'status': 'Powerup'"),
        Do("RemoveStatusOnPlayerBehaviour", 2, "'status': 'Powerup', 'onlyRemoveChargeQuantity': true")},
       "has=Powerup4"},
      {"RemoveWholeStatus", {kPowerUp, Do("RemoveStatusOnPlayerBehaviour", 1, "'status': 'Powerup'")}, "has="},
      {"StacksGrowOnlyWhereHeld",
       {Do("ActivateRustStatusBehaviour", 1) + ',' + Do("IncreaseStatusStackBehaviour", 1, "'status': 'Rust'"),
        Do("IncreaseStatusStackBehaviour", 3,
           "'status': 'Rust', 'targetEnemies': 'All', 'calculationType': 'Multiplicative'")},
       "foesHave=Rust6,",
       "4",
       kTwoFoes},
      {"ChargesDoNotOverflow",
       {Afflict("Weak", 2'000'000'000),
        Do("MultiplyAStatusChargeOfFrontlineEnemyBehaviour", 3, "'status': 'Weak'", kTwo)},
       "foesHave=Weak2147483647",
       "Weak/3"});

// Each is played once when its condition fails and once when it holds.
const QString kIfWeak = Do("CallActionBasedOnFrontlineEnemyStatus", 3,
                           "'status': 'Weak', 'actions': [" + Bare("AddShieldBehaviour") + "]", kNamed);
// The 9 must stay without effect, as the nested blocks bring their own value. In kIfWeak the
// nested shield has none, so there the outer 3 gives 15 armor.
const QString kIfPowered =
    Do("CallActionBasedOnPlayerStatus", 9, "'status': 'Powerup', 'actions': " + kTwoBlocks, kNamed);
const QString kIfReady =
    Do("CheckIfComboIsActiveThanCallActionBehaviour", 9, "'desiredState': true, 'actions': " + kTwoBlocks, kRaw);
const QString kIfUnhurt = Do("DoActionIfPlayerIsAtFullHealthBehaviour", 9, "'behaviours': " + kTwoBlocks, kRaw);
// Here the 2 is the threshold, which the text shows in front: "2:10".
const QString kIfTwoSteps =
    Do("DoActionIfSpecialRequirementIsGraterThanThresholdBehaviour", 2, "'behaviors': " + kTwoBlocks, kNamed);
// The failing branch hits instead of blocking, so foes and armor tell which branch ran. With the
// flag false, a failed check does nothing: against a defender, one card of each kind leaves 94
// health, the result of a single hit.
QString IfAttacking(bool otherwise) {
    return Do("DoActionBasedOnFrontlineEnemyIntentBehaviour", 9,
              "'targetEnemyIntention': ['Attack'], 'ActionsToBeExecutedOnSucess': " + kTwoBlocks +
                  ", 'ActionsToBeExecutedOnFail': [" + Hit(1) +
                  "], 'useCaseOfFailure': " + (otherwise ? "true" : "false"),
              kRaw);
}
// The list names one card twice on purpose. A threshold of 2 is met and 3 is not, so the repeated
// entry counts once.
QString IfDeckHolds(int cards) {
    return Do("DoActionIfPlayerHasAmountOfCardsInDeckBehaviour", 2,
              QString("'cardList': ['@card2', '@card2', '@card3'], 'comparison': 'MoreOrEqualsThan', 'threshold': %1, ")
                      .arg(cards) +
                  kBlocks,
              kRaw);
}

// The order of steps inside a card sets up both cases. In EnemyStatus the check runs before Weak
// is applied and fails, and the second card finds it and gives 3 times 5 armor. SpendComboStrikes
// differs from PerComboStrike in what is left: both pay out per strike, but only spending brings
// the counter to 0.
DUELS(Conditions, {"EnemyStatus", {kIfWeak + ',' + Afflict("Weak", 1), kIfWeak}, "armor=15", "Weak:15"},
      {"HeroStatus",
       {kPowerUp + ',' + kIfPowered + ',' + Do("RemoveStatusOnPlayerBehaviour", 1, "'status': 'Powerup'"), kIfPowered},
       "armor=10",
       "Powerup:0"},
      {"ComboReady", {kFree, kFree, Blue(kFree), kIfReady, kIfReady}, "armor=10", "own:10"},
      {"FullHealth", {kIfUnhurt + ',' + Hurt(0.3), kIfUnhurt}, "hp=35 armor=10", "own:"},
      {"ComboSteps", {"", kIfTwoSteps, kIfTwoSteps}, "armor=10", "2:10"},
      {"IntentListed", {IfAttacking(true)}, "armor=10 foes=100", "own:10", {kAttacker}},
      {"IntentNotListed", {IfAttacking(true), IfAttacking(false)}, "armor=0 foes=94", "own:0", {kDefender}},
      {"DeckHolds", {IfDeckHolds(2), IfDeckHolds(3)}, "armor=10", "own:"},
      {"PerComboStrike",
       {Hit(3), Do("CallActionUsingComboValueBehaviour", 2, kBlocksSpelt, kRaw)},
       "armor=30 strikes=3",
       "own:30"},
      {"SpendComboStrikes",
       {Hit(4), Do("SpendComboFulfillmentAndCallActionBehaviour", 2, kBlocksSpelt, kRaw)},
       "armor=40 strikes=0",
       "own:40"});

// The nested shield has no value of its own, so a count of n gives n times 2 times 5 armor: each
// thing counted is worth 10. A new type whose list field is spelt "behaviors" has to be added to
// kSpelt.
QString Scaled(const QString& type, const QString& fields = {}) {
    static const QStringList kSpelt = {
        "DoActionBasedOnHowManyCardsOfATypeWerePlayedThisTurn", "DoActionBasedOnHowManyCardWerePlayedBehaviour",
        "DoActionBasedOnHowManyEnemiesHaveAStatus", "DoActionBasedOnHowManyEnemysAreInCombatBehaviour",
        "DoActionsBasedOnComboProgressionBehaviour"};
    const QString blocks = kSpelt.contains(type) ? kBlocksSpelt : kBlocks;
    return Do(type, 2, fields.isEmpty() ? blocks : blocks + ", " + fields, kRaw);
}

// OtherCopiesInDeck takes one off its three listed cards, and the next row shows that this doesn't
// fall below zero. LostHealthIsCountedForEachStep recounts between steps: at 25 health 50 percent
// is missing, so half of 25 is healed, rounded up to 13; at 38 only 24 percent is missing, which
// gives 24 times 5 armor. HealthLeftScales makes one attack whose value is tripled, which still
// hits once; HealthLeftRepeats runs it three times for 18.
DUELS(Counts,
      {"EnemyEffectValue",
       {Afflict("Poison", 2, 3),
        Scaled("DoActionBasedOnStatusValueOnTargetBehaviour",
               "'targetToCheck': 'Enemy', 'statusToCheck': 'Poison', 'statusValueType': 'StatusModifier'")},
       "armor=30",
       "30"},
      {"HeroCharges",
       {kPowerUp, Scaled("DoActionBasedOnStatusValueOnTargetBehaviour", "'statusToCheck': 'Powerup'")},
       "armor=20",
       "20"},
      {"OtherCopiesInDeck",
       {Scaled("DoActionBasedOnHowManyCardsOfATypeIsOnDeckBehaviour", "'cardList': ['@card2', '@card3', '@card4']")},
       "armor=20",
       "own:20"},
      {"NoCopyInDeckIsNotNegative",
       {Block(3), Scaled("DoActionBasedOnHowManyCardsOfATypeIsOnDeckBehaviour")},
       "armor=15",
       "own:0"},
      {"ColourThisTurn",
       {"", Blue(kFree), "", Scaled("DoActionBasedOnHowManyCardsOfATypeWerePlayedThisTurn", "'cardType': 'Red'")},
       "armor=20",
       "own:20"},
      {"EarlierCardsThisTurn", {"", "", Scaled("DoActionBasedOnHowManyCardWerePlayedBehaviour")}, "armor=20", "own:20"},
      {"EnemiesWithStatus",
       {Do("ActivateRustStatusBehaviour"), Scaled("DoActionBasedOnHowManyEnemiesHaveAStatus", "'status': 'Rust'")},
       "armor=10",
       "own:10",
       kTwoFoes},
      {"Enemies", {Scaled("DoActionBasedOnHowManyEnemysAreInCombatBehaviour")}, "armor=20", "own:20", kTwoFoes},
      Witch({"Mana", {Scaled("DoActionBasedOnManaBehaviour")}, "armor=40", "40"}),
      {"ComboSteps", {"", "", Scaled("DoActionsBasedOnComboProgressionBehaviour")}, "armor=20", "own:20"},
      {"ListedPlaysCountItself",
       {"", "", Scaled("DoSomethingBasedOnHowManyTimesCardsOfAListWerePlayed", "'CardIDs': [1, 3]")},
       "armor=20",
       "own:20"},
      {"StatusesBeforeTheirRemoval",
       {Afflict("Weak", 1) + ',' + Afflict("Powerup", 1),
        Scaled("ResetStatusOfClassesAndDoSomethingBasedOnHowManyBehaviour", "'statusClassesToBeRemoved': ['Debuff']")},
       "armor=20 foesHave=Powerup1",
       "20"},
      {"EnemyCharges",
       {Afflict("Weak", 3), Scaled("DoSomethingBasedOnEnemyStatusStackBehaviour", "'status': 'Weak'")},
       "armor=30",
       "30"},
      {"EventsOfListedCards",
       {"", "", Scaled("DoActionBasedOnCombatEventBehaviour", "'eventIds': [1, 3], 'countMinusOne': true")},
       "armor=10",
       "own:10"},
      {"LostHealthIsCountedForEachStep",
       {Hurt(0.5), Do("DoActionBasedOnMissingHPBehaviour", 1,
                      "'behaviors': [" + Bare("HealFromMissingHPBehaviour") + ',' + Bare("AddShieldBehaviour") + "]")},
       "hp=38 armor=120"},
      {"HealthLeftScales",
       {Hurt(0.4), Do("DoSomethingBasedOnCurrentHPBehaviour", 25,
                      "'behaviours': [" + Do("PrepareSingleAttackBehaviour") + ',' + Block(2) + "]", kRaw)},
       "foes=94 armor=30",
       "own:1830"},
      {"HealthLeftRepeats",
       {Hurt(0.4),
        Do("DoSomethingBasedOnCurrentHPBehaviour", 25,
           "'doActionsMultipleTimes': true, 'behaviours': [" + Do("PrepareSingleAttackBehaviour") + "]", kRaw)},
       "foes=82",
       "own:18"});

using CardPlay = CardBattleFixture<BattleTest>;

// Runs the step directly with a target of its own, the enemy at the back, instead of playing the
// card, which has no way to choose one here. Two times 6 must land there and leave the front enemy
// untouched.
TEST_F(CardPlay, ACounterAttackStrikesItsOwnTarget) {
    Start({.deck = {R"([{"type": "PlayerCounterAttackBehaviour"}])"}, .enemies = kTwoFoes});
    Await(CardIn(0)->Card->CardBehaviours.front().Behaviour->Execute(EnemyAt(1), 2));
    EXPECT_EQ(EnemyHp(0), 100);
    EXPECT_EQ(EnemyHp(1), 88);
}

// Most blows take the kind of damage that the content writes; those that count the debuffs on the field do not.
TEST(CardSteps, TheBlowsPerDebuffOnTheFieldAreAlwaysPlainHits) {
    // Parsing alone settles this: a field that a type doesn't know is an error, so whether
    // damageType is accepted shows whether the type has it.
    const auto read = [](const QString& type) {
        return FromJsonText<Ref<CardBehaviour>>(QString(R"({"type": "%1", "damageType": "BleedDamage"})").arg(type),
                                                {"cards.json", true});
    };
    EXPECT_NO_THROW(read("MultipleAttackBehaviour"));
    EXPECT_THAT([&] { read("DealsDamageBasedOnAllEnemiesBehaviour"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("damageType: unknown field")));
}

TEST_F(CardPlay, StepsOnDrawCanTakeTheTurnsActionsWithoutAStall) {
    const QString drain =
        R"({"OnDrawCardBehaviour": ["@cards/steps/lose_actions"], "CardBehaviour": ["@cards/steps/exile"]})";
    // The third card is drawn into the opening hand and takes one of the 3 actions at once.
    // Playing a blank card costs the second, and the refill draws the other drain, which takes the
    // last while that play is still under way.
    Start({.deck = {"[]", "[]", drain, drain}});
    EXPECT_EQ(ActionPoints(), 2);
    PlayThrough(CardIn(0));
    Advance(3);
    EXPECT_EQ(ActionPoints(), 0);
    EndTurn();
    EXPECT_TRUE(CanAct());
}

TEST_F(CardPlay, RandomCardsAreFreeObeyTheirFilterAndLeaveNoView) {
    const QString onlyRed = Do("PlayRandomCardFromPoolBehaviour", 3,
                               "'bannedCardsIdList': [202], 'cardDestinationAfterUse': '@cards/steps/exile'");
    const QString onlyBlue = Do("PlayRandomCardOfATypeFromPoolBehaviour", 3,
                                "'desiredCardType': 'Blue', 'cardDestinationAfterUse': '@cards/steps/discard'");
    ProvideAssets("cards/pool/witch", R"({"core": {"type": "RewardableCardsPoolConfig", "TargetCharacter": "Witch",
        "PossibleCardEntries": ["@cards/config/witch/spark", "@cards/config/witch/ward"]}})");
    QStringList deck = {"{'CardBehaviour': [" + onlyRed + "]}", "{'CardBehaviour': [" + onlyBlue + "]}"};
    Start({.hero = Character::Witch, .deck = deck.replaceInStrings("'", "\"")});
    for (const auto& [name, step] : {std::pair{"spark", "hit"}, {"ward", "block"}}) {
        // Both cards of the pool get a cost of 3 and one known effect, damage or armor, so the
        // totals tell which card was played. If a random play had to be paid for, the mana checked
        // below would not still be 4.
        const auto card = Await(CardTools::LoadCard("cards/config/witch", name));
        card->manaCost = 3;
        card->CardBehaviour = {{1, Archives::Load<CardBehaviour>("cards/steps/pay")},
                               {2, Archives::Load<CardBehaviour>(QString("cards/steps/") + step)}};
    }
    Play(0);
    EXPECT_EQ(EnemyHp(), 64);
    EXPECT_EQ(HeroArmor(), 0);
    Play(1);
    EXPECT_EQ(EnemyHp(), 64);
    EXPECT_EQ(HeroArmor(), 10);
    EXPECT_EQ(Mana(), 4);
    EXPECT_EQ(Get<ICardManager>()->GetExiledCardCount(), 1);
    EXPECT_EQ(Get<ICardManager>()->GetDiscardPileCards().size(), 1u);
    EXPECT_EQ(FindAll<CardCombatGraphics>().size(), 3u);
}

using ShippedCards = CardBattleFixture<BattleTable<Character>>;

TEST_P(ShippedCards, AreAllPlayedWithoutErrorOrStall) {
    constexpr int kPlenty = 100'000;
    // This text doesn't pass through Begin, so the quotes taken over from kAttack are replaced
    // here.
    const QString foe = R"({"StartingHP": 100000, "ActionsQueue": [)" + kAttack.arg(3).replace(u'\'', u'"') + "]}";
    Start({.hero = GetParam(), .deckSize = 120, .enemies = {foe, foe}, .hp = 500, .mana = 8});
    std::map<int, Ref<CardConfig>> byId;
    for (Ref<CardConfig> card : Await(CardTools::GetAllCardConfigs())) {
        const QString bundle = CardTools::GetCardBundleName(card->CardOwner);
        if (card->CardOwner != CardOwner::Neutral && bundle != CardTools::GetCardBundleName(GetParam())) continue;
        // Follows the chain of upgrades to its end, so each upgraded form is played as well. The
        // map plays them in order of id and holds each id once.
        for (; card; card = card->CardUpgradeConfig) byId[card->CardId] = card;
    }
    // Guards against a pass with nothing tested, should the cards fail to load or the filter drop
    // them.
    ASSERT_GT(byId.size(), 100u);

    for (const auto& [id, config] : byId) {
        SCOPED_TRACE(config->AssetName().toStdString());
        // Actions, mana, enemy health and hero health are topped up before each card, so that a
        // long run of cards can't end the battle or leave a card unpaid. Statuses, combo and piles
        // carry over on purpose, which lets cards meet the leftovers of earlier ones.
        Get<IActionCounter>()->UpdateActionPointsCounter(3);
        if (const auto mana = ManaResource::OfHero()) Await(mana->GainMana(config->ManaCost()));
        for (int index = 0; index < EnemyCount(); ++index) EnemyAt(index)->Enemy->CurrentHP = kPlenty;
        Get<CombatPlayerCharacter>()->ApplyHeal(20);

        const auto cards = Get<ICardManager>();
        cards->ReplaceRandomCard(config);
        Advance(0.5);
        const auto hand = cards->GetHand();
        // Looks for the card by its config, because the replaced slot is random.
        const auto view = std::ranges::find(hand, config, [](const auto& held) { return held->Card->Config; });
        ASSERT_NE(view, hand.end());
        EXPECT_FALSE((*view)->Card->TooltipText().trimmed().isEmpty());
        Await((*view)->Card->ExecuteOnDrawCardEffects(*view));
        PlayThrough(*view);
        EXPECT_EQ(std::ranges::count(cards->GetHand(), *view), 0);
        // Lets the statuses act, and wear off.
        if (id % 3 == 0 || ActionPoints() < 1) EndTurn();
        // Checked after every card and fatal, so the run stops at the first card that stalls or
        // logs an error, and the trace above names it.
        ASSERT_TRUE(CanAct());
        ASSERT_EQ(UnexpectedErrors(), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, ShippedCards, testing::Values(Character::Swordsman, Character::Witch),
                         [](const auto& hero) { return EnumName(hero.param).toStdString(); });

}  // namespace
}  // namespace vellmoor
