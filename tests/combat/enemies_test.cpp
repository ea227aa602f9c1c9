/*
 * Plays whole battles against enemies written as JSON and compares the field after each move. The
 * small builders at the top nest into each other: steps go into actions or passives, these into an
 * enemy, and enemies into a battle setup. Tables of fights hold the moves with the expected field
 * as text, and one parameterized test runs them all. The Enemies tests below cover what such a
 * table cannot express, such as overlapping hits, announced intents, speeches and scenery.
 */
#include "cards/deck.h"
#include "combat/enemies/behaviours/enemy_behaviours.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/enemies/views/telling_balloon_graphics.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "combat/presentation/combatant_widgets.h"
#include "combat/presentation/screen_views.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_library.h"
#include "combat/tooltips/enemy_tooltip_icons.h"
#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_wrapper_service.h"
#include "platform/services/preferences.h"
#include "run/encounter_config.h"
#include "run/i_progression_manager.h"
#include "support/battle_test.h"

namespace vellmoor {
namespace {

// Builds the JSON of one step. The extra fields are pasted in as raw JSON members without braces,
// so Do("X", 2, "\"a\": 3") gives {"type": "X", "Modifier": 2, "a": 3}.
QString Do(const QString& type, int modifier = 1, const QString& fields = {}) {
    return QString(R"({"type": "%1", "Modifier": %2%3})")
        .arg(type)
        .arg(modifier)
        .arg(fields.isEmpty() ? "" : ", " + fields);
}

QString Attack(int damage) {
    return Do("AttackPlayerBehavior", damage);
}

// One turn of an enemy: its steps run in order under one announced intention. Both texts go in
// through a single arg call, so a percent marker inside the steps is not replaced by mistake.
QString Act(const QStringList& steps, const QString& intention = "gamble") {
    return QString(R"({"Intention": "@enemy/intentions/%1", "Behaviours": [%2]})").arg(intention, steps.join(", "));
}

const QString kIdle = Act({Do("SkipTurnBehaviour")});

// The moment is the end of an asset name, so it has to match an existing hidden passive, such as
// birth, hit, death or ally_killed.
QString Passive(const QString& moment, const QStringList& steps) {
    return QString(R"({"Data": "@enemy/passives/hidden_%1", "PassiveTriggedBehaviours": [%2]})")
        .arg(moment, steps.join(", "));
}

// The actions form a queue that starts again at its end. An enemy with one action therefore
// repeats it every turn, which is why many fights below add idle turns after the action they
// examine.
QString Foe(int hp, const QStringList& actions = {kIdle}, const QStringList& passives = {},
            const QString& fields = {}) {
    return QString(R"({"type": "EnemyConfig", "StartingHP": %1, "EnemyAnimator": "enemy/animated-body/world-1/dewlop",
        "AttackSound": "SlimeAttack", "DeathSound": "SlimeDeath", "ActionsQueue": [%2], "Passives": [%3]%4})")
        .arg(hp)
        .arg(actions.join(", "), passives.join(", "), fields.isEmpty() ? "" : ", " + fields);
}

// A condition list that holds after the named enemy has been hit that many times. Transformations
// and speeches both use it.
QString Hits(const QString& enemy, int count) {
    return QString(R"([{"Condition": {"type": "HitEnemyCondition", "hitEnemyName": "%1"}, "ConditionTarget": %2}])")
        .arg(enemy)
        .arg(count);
}

// Returns members to paste into an enemy, not a complete object. It refers to the imp, so a battle
// that uses it must have kImp among its assets.
QString TransformsAfterHits(const QString& enemy, int count) {
    return R"("TargetTransformation": "@imp", "TransformationIcon": "enemy/intentions/icon_transform",
        "TransformationName": "intent.transform", "TransformationTooltip": "intent.transform.text",
        "TransformationConditions": )" +
           Hits(enemy, count);
}

// What every battle can summon or transform into: 15 hit points, born with 3 armor, attacks for 2.
const QString kImp =
    R"({"imp": )" + Foe(15, {Act({Attack(2)})}, {Passive("birth", {Do("GainArmorBehaviour", 3)})}) + "}";

// Cards are JSON lists of steps. With the hero's values, a strike or a sweep deals 6 to each enemy
// it hits and a block gives 5 armor.
const QString kStrike = '[' + Do("PrepareSingleAttackBehaviour") + ']';
const QString kSweep = '[' + Do("PrepareAreaAttackBehaviour") + ']';
const QString kBlock = '[' + Do("AddShieldBehaviour") + ']';

// Gives for example "24+3 WebArmored2": armor is left out at 0, but an active status is written
// even with no charges, as in "RedCharge0".
QString Describe(const DamageableCharacter& character, const IStatusHolderGraphics& statuses) {
    QString text = QString::number(character.CurrentHP);
    if (character.Armor != 0) text += QString("+%1").arg(character.Armor);
    for (const auto& status : statuses.GetActiveStatuses())
        text += ' ' + EnumName(status->Data().StatusType) + QString::number(status->Data().Charges());
    return text;
}

// "hero | enemy | enemy", each as hit points, armor and statuses. Among several, a star marks the one in front.
std::string Field() {
    // Once the battle is over, only the hero's hit points are read and no enemy is looked up.
    if (BattleHarness::IsOver()) return QString("%1 | over").arg(BattleHarness::HeroHp()).toStdString();
    QStringList parts = {Describe(*Get<CombatPlayerCharacter>(), *Get<IStatusHolderGraphics>())};
    const EnemyList enemies = Get<IEnemyManager>()->GetEnemiesList();
    for (const auto& enemy : enemies) {
        const bool isMarked = enemies.size() > 1 && enemy->currentSlotposition() == EnemyDirection::Center;
        // Checked whenever the field is described: the enemy in the center slot and the manager's
        // frontline enemy must be the same one.
        EXPECT_EQ(enemy->currentSlotposition() == EnemyDirection::Center,
                  enemy == Get<IEnemyManager>()->GetFrontlineEnemy());
        parts << (isMarked ? "*" : "") + Describe(*enemy->Enemy, *enemy->statusHolderGraphics);
    }
    return parts.join(" | ").toStdString();
}

// Look makes no move, so a fight can check the field as the battle starts.
enum Move { Look, Play, End, Left, Right };

// The hero has 50 hit points, 6 attack, 5 defense, and a deck of one kind of card.
struct Fight {
    const char* name;
    QStringList enemies;
    std::vector<std::pair<Move, const char*>> moves;
    QString card = kStrike;
};

std::vector<Fight> AttackFights() {
    // Hits for 4 and leaves 2 charges of Bleed, each of which later costs another 4: 50, 46, 42,
    // 38.
    const QString bleed = Act({Do("BleedAttackBehaviour", 2, R"("AttackDamage": 4)")});
    const QString counter = R"("stance": "CounterStance", "enemyCounterBehaviour": {"type": "CounterAttackBehavior"})";
    // Two entries with weight 0 surround the only one that can be drawn, so the random choice has
    // a known result: two draws of 3 damage take 6, while a single 20 would give it away.
    const QString pool =
        R"("behaviourPool": [{"Weight": 0, "EnemyBehaviours": [%1]}, {"Weight": 5, "EnemyBehaviours": [%2]},
        {"Weight": 0, "EnemyBehaviours": [%1]}])";
    // In the first fight the hero falls to 43, the enemy gains 4 armor, and the strike of 6 loses
    // 4 of its damage to it. Then 1 and 2 take 3, and the queue starts over with 7, leaving 33.
    // The scaled attack multiplies 3 by 4 and takes 12. Against a block of 5, the wounding hit of
    // 4 is fully absorbed and so leaves no Bleed. Two red strikes give two charges, which the
    // unleash spends at 3 damage each.
    return {
        {"TheQueueGoesRound",
         {Foe(30, {Act({Attack(7)}), Act({Do("GainArmorBehaviour", 4)}), Act({Attack(1), Attack(2)})})},
         {{End, "43 | 30"}, {End, "43 | 30+4"}, {Play, "43 | 28"}, {End, "40 | 28"}, {End, "33 | 28"}}},
        {"ScaledAndWrappedAttacks",
         {Foe(30, {Act({Do("EnemyScalableAttackBehaviour", 4, R"("baseDamage": 3)")}),
                   Act({Do("EnemyScalableActionBehaviour", 5, R"("behaviour": {"type": "AttackPlayerBehavior"})")})})},
         {{End, "38 | 30"}, {End, "33 | 30"}}},
        {"AWoundBleeds",
         {Foe(30, {bleed, kIdle, kIdle})},
         {{End, "46 Bleed2 | 30"}, {End, "42 Bleed1 | 30"}, {End, "38 | 30"}}},
        {"ArmorPreventsBleeding", {Foe(30, {bleed})}, {{Play, "50+5 | 30"}, {End, "50 | 30"}}, kBlock},
        {"AStanceCountersUntilItIsLeft",
         {Foe(30, {Act({Do("ChangeAnimStanceBehavior", 5, counter)}), Act({Do("ChangeAnimStanceBehavior")})})},
         {{Play, "50 | 24"}, {End, "50 | 24"}, {Play, "45 | 18"}, {End, "45 | 18"}, {Play, "45 | 12"}}},
        {"AnUnleashSpendsEveryCharge",
         {Foe(30,
              {Act({Do("EnemyDoActionBasedOnStatusChargeBehaviour", 3,
                       R"("desiredStatus": "RedCharge", "customAnimation": "Attack", "customSfx": "Coin",
                          "behaviour": {"type": "AttackPlayerBehavior"})")},
                   "unleash_red_attack")},
              {Passive("birth", {Do("ActivateChargeStatusBehaviour", 9, R"("cardType": "Red")")})})},
         {{Look, "50 | 30 RedCharge0"},
          {Play, "50 | 24 RedCharge1"},
          {Play, "50 | 18 RedCharge2"},
          {End, "44 | 18 RedCharge0"}}},
        {"ARandomEntryRunsAsOftenAsTheModifierSays",
         {Foe(30, {Act({Do("CallWeightedRandomBehaviour", 2, pool.arg(Attack(20), Attack(3)))}),
                   Act({Do("CallWeightedRandomBehaviour", 2, R"("behaviourPool": [])")})})},
         {{End, "44 | 30"}, {End, "44 | 30"}, {End, "38 | 30"}}},
    };
}

std::vector<Fight> StatusFights() {
    // Takes the step on the first turn and then idles twice, so that the status can be watched
    // running down without being applied again.
    const auto once = [](const QString& step) { return QStringList{Foe(30, {Act({step}), kIdle, kIdle})}; };
    // Refers to the ally by its asset. The enemies of a battle are named enemy0, enemy1 and so on
    // by their place in the list.
    const QString rally = Act({Do("PowerUpOthersBehaviour", 2, R"("ally": "@enemy0")")});
    // Weak turns a strike of 6 into 4, while Rust on the hero or Powerup on the enemy turns an
    // attack of 6 into 9. The web gives 3 armor for each of its 4 charges, 12 in all. A strike
    // then removes 6 and tears one charge worth 3 more, which leaves 3. Armor from Armored is
    // still there on the turn its last charge goes, and is gone one turn later. The rally with its
    // ally dead does nothing, and taunt keeps the focus from moving until it ends.
    return {
        {"Weak", once(Do("ApplyWeakOnPlayerBehaviour", 2)), {{End, "50 Weak2 | 30"}, {Play, "50 Weak2 | 26"}}},
        {"Fear",
         once(Do("ApplyFearOnPlayerBehaviour")),
         {{End, "50 Fear1 | 30"}, {Play, "50 Fear1 | 30"}, {End, "50 | 30"}}},
        {"Blind", once(Do("ApplyBlindOnPlayerBehaviour", 3)), {{End, "50 Blind3 | 30"}}},
        {"Sticky", once(Do("ApplyStickinessOnPlayerBehaviour")), {{End, "50 Stickiness1 | 30"}, {End, "50 | 30"}}},
        {"Poison", once(Do("ApplyPoisonOnPlayerBehaviour", 2)), {{End, "50 Poison2 | 30"}, {End, "47 Poison1 | 30"}}},
        {"Rust",
         {Foe(30, {Act({Do("ApplyRustOnPlayerBehaviour")}), Act({Attack(6)})})},
         {{End, "50 Rust1 | 30"}, {End, "41 | 30"}}},
        {"Armored",
         once(Do("ActivateArmoredBehaviour", 2, R"("armorAmount": 7)")),
         {{End, "50 | 30+7 Armored1"}, {End, "50 | 30+7"}, {End, "50 | 30"}}},
        {"Thorns",
         once(Do("ActivateThornsBehaviour", 2, R"("damage": 3)")),
         {{End, "50 | 30 Thorns2"}, {Play, "47 | 24 Thorns2"}}},
        {"AHitTearsTheWeb",
         {Foe(30, {Act({Do("ActivateWebArmoredBehaviour", 4, R"("armorAmount": 3)")})},
              {Passive("hit",
                       {Do("CountdownWebArmoredBehaviour", 1, R"("consumeStatus": "@status/library/ConsumeOne")")})})},
         {{Play, "50 | 24"}, {End, "50 | 24+12 WebArmored3"}, {Play, "50 | 24+3 WebArmored2"}}},
        {"PowerUp",
         {Foe(30, {Act({Do("PowerUpSelfBehavior")}), Act({Attack(6)})})},
         {{End, "50 | 30 Powerup1"}, {End, "41 | 30"}}},
        {"PowerUpAnAllyWhileItLives",
         {Foe(6), Foe(20, {rally})},
         {{End, "50 | *6 Powerup2 | 20"}, {Play, "50 | 20"}, {End, "50 | 20"}}},
        {"TauntHoldsTheFocus",
         {Foe(10), Foe(20, {Act({Do("ActivateTauntBehaviour")}), kIdle})},
         {{End, "50 | 10 | *20 Taunt1"},
          {Left, "50 | 10 | *20 Taunt1"},
          {End, "50 | 10 | *20"},
          {Left, "50 | *10 | 20"}}},
    };
}

std::vector<Fight> GroupFights() {
    const QString becomeImp = Do("TransformBehaviour", 1, R"("enemyName": "imp")");
    // Takes 4 from the hero for each ally killed, so his hit points tell whether a loss counted as
    // a kill, and how often.
    const QString vengeance = Passive("ally_killed", {Attack(4)});
    // Leaves Blind on the hero when its owner dies. 5 charges mean one death, and no Blind means
    // that the death passive did not run.
    const QString lastWord = Passive("death", {Do("ApplyBlindOnPlayerBehaviour", 5)});
    // The amount is hit points under FixedHpValue, but a percentage under PercentageOfMissingHp.
    const auto hurt = [](int amount, const char* enemy, const char* calculation = "FixedHpValue") {
        return Do("DamageOtherEnemiesBehaviour", amount,
                  QString(R"("listOfEnemies": ["%1"], "hpChangeCalculator": {"calculationType": "%2"})")
                      .arg(enemy, calculation));
    };
    // A battle has three slots, so of three summoned imps two arrive, and they first attack on the
    // next turn. A new form goes to the end of the list and drops the rest of its old action, such
    // as the attack for 30. Half of the imp's 15 hit points rounds up to 8, with its armor of 3
    // untouched. For the share of missing health, 45 first falls to 30, then half of the missing
    // 15 rounds up to 8 and leaves 22. Flights and transformations set off neither death nor kill
    // passives.
    return {
        {"TheFocusWrapsAndOutlivesAKill",
         {Foe(10), Foe(20), Foe(6)},
         {{Left, "50 | 10 | 20 | *6"},
          {Right, "50 | *10 | 20 | 6"},
          {Right, "50 | 10 | *20 | 6"},
          {Right, "50 | 10 | 20 | *6"},
          {Play, "50 | *10 | 20"}}},
        {"SummonsFillTheFreeSlotsAndActNextTurn",
         {Foe(10, {Act({Do("SummonBehaviour", 1, R"("enemyNames": ["imp", "imp", "imp"])")}), kIdle})},
         {{End, "50 | *10 | 15+3 | 15+3"}, {End, "46 | *10 | 15 | 15"}}},
        {"ANewFormJoinsAtTheEnd",
         {Foe(10, {Act({becomeImp, Attack(30)})}), Foe(20)},
         {{End, "50 | 20 | *15+3"}, {End, "48 | 20 | *15"}}},
        {"HalfLifeIgnoresArmor",
         {Foe(10, {Act({Do("TransformWithHalfLife", 1, R"("enemyName": "imp")")})})},
         {{End, "50 | 8+3"}}},
        {"HitsBringATransformationInPlaceOfTheAction",
         {Foe(30, {Act({Attack(5)})}, {}, TransformsAfterHits("enemy0", 2))},
         {{Play, "50 | 24"}, {End, "45 | 24"}, {Play, "45 | 18"}, {End, "45 | 15+3"}, {End, "43 | 15"}}},
        {"ASecondPhaseIsNoKill",
         {Foe(6, {kIdle}, {Passive("death", {becomeImp})}), Foe(20, {kIdle}, {vengeance})},
         {{Play, "50 | 20 | *15+3"}}},
        {"ADeathSetsOffPassives",
         {Foe(6, {kIdle}, {lastWord}), Foe(20, {kIdle}, {vengeance})},
         {{Play, "46 Blind5 | 20"}}},
        {"AFlightSetsOffNone",
         {Foe(6, {Act({Do("FleeBehavior")})}, {lastWord}), Foe(20, {kIdle, Act({Do("FleeBehavior")})}, {vengeance})},
         {{End, "50 | 20"}, {End, "50 | over"}}},
        {"TheRestFleeWhenTheLeaderFalls",
         {Foe(6, {kIdle}, {Passive("death", {Do("EveryEnemyFleeBehavior")})}), Foe(20), Foe(20)},
         {{Play, "50 | over"}}},
        {"HealsReachOnlyTheListedKinds",
         {Foe(10), Foe(20, {Act({Do("HealEnemiesOfATypeBehavior", 4, R"("listOfEnemies": ["enemy1", "enemy2"])")})}),
          Foe(30)},
         {{Play, "50 | *4 | 14 | 24"}, {End, "50 | *4 | 18 | 28"}, {End, "50 | *4 | 20 | 30"}},
         kSweep},
        {"AShareOfMissingHealthRoundsUp",
         {Foe(45), Foe(20, {Act({hurt(15, "enemy0"), hurt(50, "enemy0", "PercentageOfMissingHp")})})},
         {{End, "50 | *22 | 20"}}},
        {"OneKilledBeforeItsTurnDoesNotAct",
         {Foe(10, {Act({hurt(20, "enemy1")})}), Foe(20, {Act({Do("ApplyBlindOnPlayerBehaviour")})}),
          Foe(30, {Act({Attack(1)})})},
         {{End, "49 | *10 | 30"}}},
        {"OneThatDiesInItsActionDoesNotEndTheTurn",
         {Foe(10, {Act({Attack(3), hurt(10, "enemy0"), Attack(9)}, "explode")}, {}, R"("HasTransition": true)"),
          Foe(30, {Act({Attack(1)})})},
         {{End, "46 | 30"}}},
        {"AKillAfterATransformationCountsOnce",
         {Foe(10, {Act({becomeImp})}), Foe(20, {Act({hurt(20, "enemy1")})}, {lastWord})},
         {{End, "50 Blind5 | 15+3"}}},
        {"ASweepSkipsThoseItsFirstKillTookAlong",
         {Foe(6, {kIdle}, {Passive("death", {hurt(20, "enemy1")})}),
          Foe(20, {kIdle}, {Passive("death", {Do("ApplyFearOnPlayerBehaviour", 5)})}), Foe(30)},
         {{Play, "50 Fear5 | 24"}},
         kSweep},
    };
}

using EnemyFight = BattleTable<Fight>;

// Runs one fight, stopping at the first field that differs, because each later one builds on it.
// The deck is eight copies of one card, so the order of drawing does not matter.
TEST_P(EnemyFight, GoesAsWritten) {
    const Fight& fight = GetParam();
    Start({.deck = QStringList(8, fight.card), .enemies = fight.enemies, .assets = kImp});
    for (int index = 0; const auto& [move, field] : fight.moves) {
        // The enumerator needs its full name here, since inside the fixture a plain Play means the
        // member function.
        if (move == Move::Play) Play();
        if (move == End) EndTurn();
        if (move == Left || move == Right) Tap(move == Left ? "focusLeft" : "focusRight");
        ASSERT_EQ(Field(), field) << "after move " << index;
        ++index;
    }
}

// Becomes part of the test's name, for which GoogleTest accepts letters, digits and underscores.
// Names must also be unique within each table.
const auto kByName = [](const auto& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(Attacks, EnemyFight, testing::ValuesIn(AttackFights()), kByName);
INSTANTIATE_TEST_SUITE_P(Statuses, EnemyFight, testing::ValuesIn(StatusFights()), kByName);
INSTANTIATE_TEST_SUITE_P(Groups, EnemyFight, testing::ValuesIn(GroupFights()), kByName);

struct Enemies : BattleTest {
    // What the enemy announces for its next action, worked out anew from its present statuses
    // instead of read from the balloon.
    static Telling Intent(int index = 0) {
        const EnemyAction& action = EnemyAt(index)->GetNextAction();
        return action.Intention->Tell(action, EnemyAt(index)->statusHolderGraphics);
    }
};

TEST_F(Enemies, OverlappingHitsKillOnce) {
    Start({.enemies = {Foe(5), Foe(20, {kIdle}, {Passive("ally_killed", {Attack(4)})})}});
    const auto manager = Get<IEnemyManager>();
    // Both hits are started without waiting. Neither kills alone, as 3 is less than 5, but
    // together they do while both are still under way.
    for (int hit = 0; hit < 2; ++hit)
        StartBattleCoroutine(CoroutineFlag::None,
                             manager->ApplyDamageOnDesiredEnemy(EnemyAt().get(), 3, DamageType::HitDamage));
    RunUntil([&] { return manager->IsThereAnEnemyDying(); });
    Advance(5);
    // The survivor struck back once for 4. Had the death counted twice, the hero would be at 42.
    EXPECT_EQ(Field(), "46 | 20");
    EXPECT_FALSE(manager->IsThereAnEnemyDying());
}

// The hit that killed it was cut short, so it is still on the field.
TEST_F(Enemies, OneThatLiesDeadIsNeitherHealedNorGivenATurn) {
    Start({.deck = {'[' + Do("HealEnemyBehaviour", 5) + ']'},
           .enemies = {Foe(10, {Act({Do("ApplyBlindOnPlayerBehaviour")})}), Foe(30, {Act({Attack(1)})})}});
    // Goes straight to the character behind the view and past the manager, so the enemy reaches 0
    // hit points without being taken off the field.
    Await(EnemyAt(0)->Enemy->ApplyDamage(10, DamageType::TrueDamage));
    Play();
    EXPECT_EQ(EnemyHp(0), 0);
    EndTurn();
    // The dead enemy applied no Blind and is gone after the turn. The other one attacked for 1.
    EXPECT_EQ(Field(), "49 | 30");
}

TEST_F(Enemies, HitsQuickenAndANewBattleStartsAfresh) {
    Start({.deck = {kStrike}, .enemies = {Foe(6)}});
    const auto manager = Get<IEnemyManager>();
    // Asking for the delay also shortens it for the next call, by 0.05 down to a floor of 0.15.
    // The loop therefore needs five separate calls.
    for (const float delay : {0.3F, 0.25F, 0.2F, 0.15F, 0.15F}) EXPECT_NEAR(manager->GetAttackDelay(), delay, 1e-6);
    Play();
    ASSERT_TRUE(IsOver());
    // Loads the same encounter again after the win. The hit delay must be back at 0.3 and the
    // numbering of enemies back at 1.
    manager->LoadEnemies(*BundleResources::LoadAsset<EncounterConfig>("test-battle", "fight"));
    EXPECT_FALSE(manager->IsThereAnEnemyDying());
    EXPECT_NEAR(manager->GetAttackDelay(), 0.3, 1e-6);
    EXPECT_EQ(EnemyAt()->Enemy->EnemyID, 1);
}

TEST_F(Enemies, ARunContinuedAtThePathChoiceHasNone) {
    Start(BattleSetup{});
    // Stands for a run with no battle chosen yet. It is set before the new manager's Setup, which
    // must then leave the field empty and hide the arrows.
    Get<IProgressionManager>()->GetCurrentRunProgression().CurrentBattleVariationIndex = -1;
    const auto manager = std::make_shared<EnemyManager>();
    const auto arrow = LoadQml<Button>("Button {}");
    Await(manager->Setup(arrow.get(), arrow.get(), nullptr));
    EXPECT_FALSE(manager->CheckForAliveEnemies());
    EXPECT_FALSE(arrow->isVisible());
}

TEST_F(Enemies, BleedMayBeCuredAsItArrives) {
    Start({.enemies = {Foe(30, {Act({Do("BleedAttackBehaviour", 2, R"("AttackDamage": 4)")})})}});
    const Lifetime curing;
    // Removes Bleed at every combat moment, so the status can disappear while the attack that
    // brings it is still running. The hit of 4 must count all the same.
    Get<ICombatTriggerService>()->OnMoment.Subscribe(
        curing, [] { Get<IStatusHolderGraphics>()->DeactivateStatus(SpecialStatus::Bleed); });
    EndTurn();
    EXPECT_EQ(Field(), "46 | 30");
}

TEST_F(Enemies, CursesLastForTheBattleOrTheRun) {
    // The card behind both steps. Two copies are added as Temporary and one as Run.
    const QString curse =
        R"({"curse": {"type": "CardConfig", "CardId": 1, "CardType": "Curse", "Image": "ui/icons/sword"}})";
    const QString add =
        R"("cardLoader": "test-battle/curse", "pile": "Discard", "visualEffect": "Charm", "addMode": "%1")";
    Start({.deckSize = 12,
           .enemies = {Foe(30, {Act({Do("AddCardBehaviour", 2, add.arg("Temporary")),
                                     Do("AddCardBehaviour", 1, add.arg("Run"))})})},
           .assets = curse});
    PressEndTurn();
    // Moves on half a second at a time and taps, until the hero can act again or twenty seconds
    // have passed. The first round always runs, because the hero may still be able to act just
    // after the button is pressed.
    for (int tap = 0; tap < 40 && (tap == 0 || !CanAct()); ++tap) {
        Advance(0.5);
        TapAt({270, 130});
    }
    const auto curses = [](const CardList& cards) {
        return std::ranges::count(cards, CardType::Curse, &Card::CardType);
    };
    EXPECT_TRUE(CanAct());
    // Both modes put their cards into this battle's discard pile, 2 + 1. The hero's own deck
    // receives only the one added for the run.
    EXPECT_EQ(curses(Get<ICardManager>()->GetDiscardPileCards()), 3);
    EXPECT_EQ(curses(Get<CombatPlayerCharacter>()->Deck->Cards), 1);
}

TEST_F(Enemies, OneThatCanTransformSaysSoEvenWithoutAnIcon) {
    QString transforms = TransformsAfterHits("enemy0", 2);
    // The text must match the one in TransformsAfterHits character for character. Otherwise
    // nothing is removed, and the test would pass without covering the missing icon.
    transforms.remove(R"("TransformationIcon": "enemy/intentions/icon_transform",)");
    Start({.enemies = {Foe(30, {kIdle}, {}, transforms)}, .assets = kImp});
    EXPECT_EQ(EnemyAt()->passiveHolderGraphics->holder->childItems().size(), 1);
}

TEST_F(Enemies, CardsGivenInAWayThatIsNotKnownReachNoPile) {
    Start({.enemies = {Foe(30)},
           .assets =
               R"({"curse": {"type": "CardConfig", "CardId": 1, "CardType": "Curse", "Image": "ui/icons/sword"}})"});
    AddCardBehaviour step;
    step.cardLoader = {.bundle = "test-battle", .name = "curse"};
    step.pile = CardPile::Discard;
    const auto discarded = [] { return Get<ICardManager>()->GetDiscardPileCards().size(); };
    // One unknown value at a time, first the mode and then the look, so each has to be rejected by
    // itself.
    for (const auto& [mode, look] :
         {std::pair(AddMode{7}, AddCardVisualEffect::None), std::pair(AddMode::Temporary, AddCardVisualEffect{7})}) {
        step.addMode = mode;
        step.visualEffect = look;
        const std::size_t before = discarded();
        EXPECT_THROW(Await(step.Execute(EnemyAt(), 2)), Error);
        // The step must fail before it hands out a card, not halfway through the two it was asked
        // for.
        EXPECT_EQ(discarded(), before);
    }
}

TEST_F(Enemies, EachSpeechIsSpokenOnceAtItsMoment) {
    // The first line is due after two hits. The second is due after one hit but also waits for the
    // moment before the enemy acts.
    const QString speeches = QString(R"("EnemySpeeches": [{"Id": 1, "SpeechText": "ui.yes", "SpeechConditions": %1},
        {"Id": 2, "SpeechText": "ui.no", "SpeechMoment": "BeforeEnemyAction", "SpeechConditions": %2}])")
                                 .arg(Hits("enemy0", 2), Hits("enemy0", 1));
    Start({.deck = QStringList(8, kStrike), .enemies = {Foe(90, {kIdle}, {}, speeches)}});
    Label* said = EnemyAt()->speechGraphics->speechTextField;
    // Reads the line and clears it, so each check sees only what was said since the one before.
    const auto heard = [said] {
        const QString text = said->Text();
        said->SetText({});
        return text;
    };
    Play();
    // One hit meets the second line's condition, but its moment has not come.
    EXPECT_EQ(heard(), "");
    Play();
    EXPECT_EQ(heard(), Localize("ui.yes"));
    EndTurn();
    EXPECT_EQ(heard(), Localize("ui.no"));
    Play();
    EndTurn();
    // Another hit and another turn meet both conditions again, yet neither line may be repeated.
    EXPECT_EQ(heard(), "");
}

TEST_F(Enemies, SceneryChangesTheBackdropAndLaysEffectsOverIt) {
    const QString mist = R"("effectPrefabLoader": "screen-effects/common/Mist", )";
    const QString backdrop = "run/backgrounds/world-1/toadstool_hollow";
    // The encounter itself starts the mist under a key. During its turn the enemy changes the
    // backdrop with an effect of its own, stops the keyed mist and switches the music.
    Start({.enemies = {Foe(
               30,
               {Act({Do("SetBackgroundBehaviour", 1,
                        mist + QString(R"("effectTiming": "StartChangeStop", "backgroundLoader": "%1")").arg(backdrop)),
                     Do("StopScreenEffectBehaviour", 1, R"("effectKey": "mist")"), Do("PlayAnimationBehaviour"),
                     Do("ChangeBGMBehaviour", 1, R"("bgm": "BGMBoss")")})})},
           .encounter = R"({"EnemyBehaviours": [)" +
                        Do("StartScreenEffectBehaviour", 1,
                           mist + R"("mode": "Start", "effectKey": "mist", "startInParallel": true, "delay": 0.2)") +
                        "]}"});
    EXPECT_EQ(FindAll<FullScreenEffect>().size(), 1);
    EndTurn();
    // Neither the keyed mist nor the effect that came with the change of backdrop may remain.
    EXPECT_EQ(FindAll<FullScreenEffect>().size(), 0);
    EXPECT_TRUE(
        std::ranges::any_of(VisibleItems(), [&](QQuickItem* item) { return item->property("source") == backdrop; }));
    EXPECT_EQ(Preferences::GetString(SoundConstants::CurrentBGMName), "BGMBoss");
}

TEST_F(Enemies, TheTurnGoesOnWhenItsMusicCannotBeLoaded) {
    // Announced before the battle starts, since the error is expected here. The attack after the
    // failed music step must still take 4.
    ExpectError("has no sound");
    Start({.enemies = {Foe(30, {Act({Do("ChangeBGMBehaviour", 1, R"("bgm": "BGMWorld4Song3Wind")"), Attack(4)})})}});
    EndTurn();
    EXPECT_EQ(HeroHp(), 46);
}

TEST_F(Enemies, IntentsShowWhatWillReallyHappen) {
    const QString unleash = Do("EnemyDoActionBasedOnStatusChargeBehaviour", 3,
                               R"("desiredStatus": "RedCharge", "behaviour": {"type": "AttackPlayerBehavior"})");
    // Both statuses raise the attack by half from the start: 4 becomes 6 and then 9. The balloon
    // shows this as 9×2 for the two attacks.
    const QString prepare = Passive("birth", {Do("PowerUpSelfBehavior"), Do("ApplyRustOnPlayerBehaviour")});
    Start({.enemies = {Foe(30, {Act({Attack(4), Attack(4)}, "attack_x2")}, {prepare}),
                       Foe(30, {Act({unleash}, "unleash_red_attack")},
                           {Passive("birth", {Do("ActivateChargeStatusBehaviour", 1, R"("cardType": "Red")")})}),
                       Foe(30, {Act({Do("SkipTurnBehaviour")}, "wait")})}});
    EXPECT_EQ(Intent(0).Value, 9);
    EXPECT_EQ(EnemyAt(0)->tellingBalloonGraphics->valueLabel->Text(), "9×2");
    EXPECT_EQ(Intent(0).IdleAnimation, TellingStates::TellingBuffs);
    // No charge has been gathered yet, so the attack is announced as 0. Waiting has no number at
    // all, which is a different answer from 0.
    EXPECT_EQ(Intent(1).Value, 0);
    EXPECT_EQ(Intent(2).Value, std::nullopt);
    Play();
    Play();
    // The two cards played have charged the second enemy, and its announcement follows at once,
    // without a turn in between.
    EXPECT_EQ(Intent(1).Value, 6);
}

// A hit can be weakened below nothing, and then does nothing; the balloon and its tooltip say 0, not a negative.
TEST_F(Enemies, AnAttackWeakenedBelowNothingIsAnnouncedAsNothing) {
    Start({.enemies = {Foe(30, {Act({Attack(8)}, "attack")})}});
    const auto statuses = Get<IStatusService>();
    const_cast<StatusLibraryEntry&>(*statuses->GetStatusEntry(SpecialStatus::Weak, StatusOwner::Player)).EffectValue =
        2;
    Await(statuses->ApplyBehaviourStatus(SpecialStatus::Weak, StatusOwner::Enemy, 1, 0, true));
    // Stops the test if the changed Weak value does not push 8 below 0, for then the checks for 0
    // would prove nothing.
    ASSERT_LT(statuses->GetAttackStatConsideringStatus(EnemyAt()->statusHolderGraphics, StatusOwner::Enemy, 8), 0);
    EXPECT_EQ(Intent().Value, 0);
    const EnemyAction& action = EnemyAt()->GetNextAction();
    EXPECT_EQ(action.Intention->GetActionTellingTooltipDescription(action, EnemyAt()->statusHolderGraphics),
              "Will hit you for 0 damage.");
    EndTurn();
    EXPECT_EQ(HeroHp(), 50);
}

TEST_F(Enemies, EverySharedTooltipIsFilledIn) {
    // One action with an attack, thorns, armor and a card, so that tooltips about different kinds
    // of step find their values in it.
    const QString everything =
        Act({Attack(4), Do("ActivateThornsBehaviour", 1, R"("damage": 2)"), Do("ActivateArmoredBehaviour"),
             Do("AddCardBehaviour", 1, R"("cardLoader": "test-battle/card0")")});
    Start({.enemies = {Foe(30, {everything})}});
    const auto intentions = BundleResources::LoadAllAssets<EnemyActionIntention>("enemy/intentions");
    // With no intentions loaded the loop would check nothing and still pass.
    ASSERT_FALSE(intentions.empty());
    for (const auto& intention : intentions) {
        const QString text =
            intention->GetActionTellingTooltipDescription(EnemyAt()->GetNextAction(), EnemyAt()->statusHolderGraphics);
        // A brace that is left over means a placeholder was not replaced.
        EXPECT_FALSE(text.isEmpty() || text.contains('{')) << intention->AssetName().toStdString();
    }
}

}  // namespace
}  // namespace vellmoor
