/*
 * Tests statuses from the bottom up: how charges and strengths merge, how the library and the
 * tables answer lookups, and how statuses play out in real battles. The battle tests share one
 * fixture that fixes the hero, the enemies and the strengths, so expected hit points can be worked
 * out by hand. Most follow one path: begin, apply statuses through the service, play cards, end
 * the turn, and read the result at the start of the next one. Two parameterised suites cover the
 * effects case by case, and the tests after them look at resources, slots, moments and texts.
 */
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/enemy_log_info.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/mana_resource.h"
#include "combat/hero/combat_player_character.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "combat/statuses/status_graphics.h"
#include "combat/statuses/status_holder_graphics.h"
#include "combat/statuses/status_library.h"
#include "combat/statuses/status_tables.h"
#include "core/game_services.h"
#include "support/battle_test.h"
#include "support/provide_assets.h"

namespace vellmoor {
namespace {

using enum SpecialStatus;
constexpr auto kHero = StatusOwner::Player;
constexpr auto kEnemy = StatusOwner::Enemy;

// Charges and strength start from the same number and get the same update, so one expected value
// serves both.
TEST(StatusNumbers, StackByTheirMethod) {
    using enum StatusStackMethod;
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        StatusStackMethod method;
        bool canStack;
        int first, second, merged;
    } cases[] = {{Additive, true, 3, 2, 5},           {Additive, false, 3, 2, 3},
                 {Additive, false, 0, 2, 2},          {Additive, true, kMax, 5, kMax},
                 {Substitute, true, 3, 2, 2},         {SubstituteIfHigher, true, 3, 2, 3},
                 {SubstituteIfHigher, true, 3, 4, 4}, {SubstituteIfHigher, false, 3, 4, 3}};
    for (const auto& [method, canStack, first, second, merged] : cases) {
        StatusGraphicsData data({.Charges = first, .EffectValue = first, .StatusStackMethodType = method}, {}, false,
                                true);
        data.UpdateCharges(second, canStack);
        data.UpdateEffectValue(second, canStack);
        EXPECT_EQ(data.Charges(), merged) << qPrintable(EnumName(method)) << ' ' << first << ' ' << second;
        EXPECT_EQ(data.EffectValue(), merged) << qPrintable(EnumName(method)) << ' ' << first << ' ' << second;
    }

    StatusGraphicsData perCharge(
        {.Charges = 3, .EffectValue = 2, .EffectValueMethodType = StatusEffectValueMethod::MultiplyByCharges}, {},
        false, false);
    // The strength is 2 for each charge, so it falls from 6 to 2 * 2 = 4 along with the charges.
    // With the greatest number of charges the product is held at the int limit.
    perCharge.ConsumeCharges(1);
    EXPECT_EQ(perCharge.EffectValue(), 4);
    perCharge.SetCharges(kMax);
    EXPECT_EQ(perCharge.EffectValue(), kMax);
}

// Each side's statuses are found in its own list; a side that is neither is refused rather than read as the enemies'.
TEST(StatusLibraryLookups, SearchOnlyTheirSidesListAndRefuseAnyOtherSide) {
    StatusLibrary library;
    const auto poison = std::make_shared<StatusLibraryEntry>();
    poison->Status = Poison;
    library.enemyLibrary = {poison};
    EXPECT_EQ(library.GetStatusLibraryEntry(kEnemy, Poison), poison);
    EXPECT_EQ(library.GetStatusLibraryEntry(kHero, Poison), nullptr);
    // Neither number is a named side. Both forms of the lookup, with and without a priority, must
    // throw an error that names the parameter.
    for (const StatusOwner stray : {StatusOwner{2}, StatusOwner{-1}}) {
        EXPECT_THAT([&] { library.GetStatusLibraryEntry(stray, Poison); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("statusOwner")));
        EXPECT_THAT([&] { library.GetStatusLibraryEntry(stray, Poison, StatusImplicationsPriority::NoPriority); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("statusOwner")));
    }
}

using StatusTables = EngineTest;

TEST_F(StatusTables, AnswerFromTheirRowsAndFillTheGaps) {
    // Poison and Burning each appear twice with different content, to show that the first row
    // wins. Poison also has no stacked icon and Bleed no calculation type, to show the fallbacks.
    ProvideAssets("status/tables", R"({
        "Display": {"type": "StatusDisplayDataConfig", "iconBundleName": "status/icons", "displayDatas": [
            {"Type": "Poison", "Title": "Poison", "Description": "Hurts", "DefaultIcon": "status/icons/poison"},
            {"Type": "Rust", "Title": "Rust", "Description": "Weakens", "DefaultIcon": "status/icons/rust",
             "stackedIcon": "status/icons/weak"},
            {"Type": "Poison", "Title": "Second poison"}]},
        "Values": {"type": "StatusEffectsValueConfig", "StatusEffectValueEntries": [
            {"Status": "Burning", "EffectValue": 0.25, "EffectCalcType": "Additive"},
            {"Status": "Bleed", "EffectValue": 1.5},
            {"Status": "Burning", "EffectValue": 9, "EffectCalcType": "Substitute"}]}})");
    const auto display = Archives::Load<StatusDisplayDataConfig>("status/tables/Display");
    const auto values = Archives::Load<StatusEffectsValueConfig>("status/tables/Values");

    EXPECT_EQ(display->TryGetData(Poison).Title, "Poison");
    // Without a stacked icon of its own, a row answers with its default icon.
    EXPECT_EQ(display->TryGetData(Poison).StackedIcon(), "status/icons/poison");
    EXPECT_EQ(display->TryGetData(Rust).StackedIcon(), "status/icons/weak");
    EXPECT_THAT(Logged("not found in Config"), testing::IsEmpty());
    // A status without a row yields the dummy, and the error is logged on each call rather than
    // once: one line after the first, two after the second.
    for (int call = 1; call <= 2; ++call) {
        const StatusDisplayData dummy = display->TryGetData(Weak);
        EXPECT_EQ(dummy.Type, None);
        EXPECT_EQ(dummy.Title, "DUMMY");
        EXPECT_EQ(dummy.Description, "DUMMY DESCRIPTION");
        EXPECT_TRUE(dummy.DefaultIcon.isEmpty() && dummy.StackedIcon().isEmpty());
        EXPECT_THAT(Logged("StatusDisplayData for Weak not found in Config, passing Dummy Data"),
                    testing::SizeIs(call));
    }

    // Adds a placeholder row for each status that has none, in the order of the enum and behind
    // the existing rows. Existing rows stay untouched, the duplicate included, and None gets no
    // row. A second call adds nothing.
    display->TryCreateAllEntries();
    std::vector<SpecialStatus> rows;
    for (const StatusDisplayData& row : display->displayDatas) rows.push_back(row.Type);
    std::vector<SpecialStatus> expected{Poison, Rust, Poison};
    for (const SpecialStatus status : EnumValues<SpecialStatus>()) {
        if (status != None && status != Poison && status != Rust) expected.push_back(status);
    }
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(display->displayDatas[0].Description, "Hurts");
    EXPECT_EQ(display->TryGetData(Weak).Title, "PLACEHOLDER TITLE");
    EXPECT_EQ(display->TryGetData(Weak).Description, "PLACEHOLDER DESCRIPTION");
    display->TryCreateAllEntries();
    EXPECT_EQ(display->displayDatas.size(), expected.size());

    EXPECT_EQ(values->GetStatusEffectValue(Burning), 0.25);
    EXPECT_EQ(values->GetStatusEffectCalcType(Burning), StatusStackMethod::Additive);
    EXPECT_EQ(values->GetStatusEffectValue(Bleed), 1.5);
    // SubstituteIfHigher is the answer both for a row that names no type and for a status with no
    // row, whose value is then 0.
    EXPECT_EQ(values->GetStatusEffectCalcType(Bleed), StatusStackMethod::SubstituteIfHigher);
    EXPECT_EQ(values->GetStatusEffectValue(Poison), 0);
    EXPECT_EQ(values->GetStatusEffectCalcType(Poison), StatusStackMethod::SubstituteIfHigher);
}

// The hero has 100 hit points, an attack of 10 and a defense of 4, and holds red cards that hit once. Each enemy hits
// for 8 every turn. The library is the shipped one, with its strengths pinned.
class Statuses : public BattleTest {
protected:
    void Begin(std::vector<int> enemyHps = {100}, Character hero = Character::Swordsman) {
        BattleSetup setup{.hero = hero, .attack = 10, .defense = 4, .hp = 100};
        // Filling the deck with one kind of card means that whichever card is drawn, a play is one
        // hit for the attack value.
        setup.deck.fill(R"([{"type": "PrepareSingleAttackBehaviour"}])", setup.deckSize);
        setup.enemies.clear();
        for (const int hp : enemyHps) {
            setup.enemies.push_back(QString(R"({"StartingHP": %1, "ActionsQueue": [{
                "Intention": {"type": "EnemyActionIntention"},
                "Behaviours": [{"type": "AttackPlayerBehavior", "Modifier": 8}]}]})")
                                        .arg(hp));
        }
        Start(setup);
        // The pins go in once the battle has started and before a test applies anything, so the
        // expected numbers do not depend on the shipped strengths listed here.
        for (const auto& [status, value] : {std::pair{Powerup, 0.5}, {Weak, 0.25}, {Archon, 0.75}, {Burning, 0.25}}) {
            Entry(kHero, status).EffectValue = value;
        }
        Entry(kEnemy, Burning).EffectValue = 0.25;
        Entry(kEnemy, Rust).EffectValue = 1.5;
        Entry(kEnemy, Blind).EffectValue = 2;
    }

    static StatusLibraryEntry& Entry(StatusOwner side, SpecialStatus status) {
        // The service hands out its entries as const. Casting that away changes the entry the
        // battle itself uses, not a copy.
        return const_cast<StatusLibraryEntry&>(*Get<IStatusService>()->GetStatusEntry(status, side));
    }
    // With a value of 0 the library's strength counts, as in the cases for Powerup and Weak.
    // Another value is the strength of this one application.
    void Apply(StatusOwner side, SpecialStatus status, int charges, int value = 0) {
        Await(Get<IStatusService>()->ApplyBehaviourStatus(status, side, charges, value, true));
    }
    static IStatusHolderGraphics& Holder(StatusOwner side) {
        // The enemy side means whoever EnemyAt() returns at that moment, so after a death this
        // leads to a survivor. Fetch it again instead of keeping the reference across a turn.
        return side == kHero ? *Get<IStatusHolderGraphics>() : *EnemyAt()->statusHolderGraphics;
    }
    // Gives the names in slot order, joined by spaces, which lets a test check both which statuses
    // are active and where they stand.
    static std::string Listed(StatusOwner side) {
        QStringList names;
        for (const auto& status : Holder(side).GetActiveStatuses()) names << EnumName(status->Data().StatusType);
        return names.join(' ').toStdString();
    }
};

struct Given {
    StatusOwner side;
    SpecialStatus status;
    int charges;
    int value = 0;
};

// This text also becomes the name of the test, so two entries of one suite must not share a
// status.
void PrintTo(const Given& given, std::ostream* out) {
    *out << qPrintable(EnumName(given.status));
}

// The hero gains `armor` tokens, plays `hits` cards and ends the turn. The rest is how the next turn starts.
struct Round {
    int hits = 0;
    int armor = 0;
    // Hit points are totals at that point and not the change in the round, so each row builds on
    // the one before.
    int heroHp;
    int enemyHp;
    int heroArmor = 0;
    int enemyArmor = 0;
};

struct StatusCase {
    // Becomes part of the test's name: keep it unique and made of letters, digits or underscores.
    const char* name;
    std::vector<Given> given;
    std::vector<Round> rounds;
};

void PrintTo(const StatusCase& statusCase, std::ostream* out) {
    *out << statusCase.name;
}

class StatusBattles : public Statuses, public testing::WithParamInterface<StatusCase> {};

TEST_P(StatusBattles, PlayOut) {
    Begin();
    for (const auto& [side, status, charges, value] : GetParam().given) Apply(side, status, charges, value);
    const auto hero = Get<CombatPlayerCharacter>();
    for (int number = 1; const Round& round : GetParam().rounds) {
        SCOPED_TRACE("round " + std::to_string(number++));
        // The number is in tokens, each worth the defense of 4: 5 tokens make 20 armor. A round
        // without armor gains 0.
        hero->GainArmor(round.armor);
        for (int hit = 0; hit < round.hits; ++hit) Play(0);
        // Carries the battle through the enemy's turn to the start of the hero's next one, so
        // damage over time, the hit for 8 and the wearing off of charges are all included in the
        // numbers below.
        EndTurn();
        EXPECT_EQ(HeroHp(), round.heroHp);
        EXPECT_EQ(EnemyHp(0), round.enemyHp);
        EXPECT_EQ(HeroArmor(), round.heroArmor);
        EXPECT_EQ(EnemyArmor(), round.enemyArmor);
    }
}

// The last round of a case shows that the status has worn off.
const StatusCase kCases[] = {
    {"Powerup", {{kHero, Powerup, 2}}, {{1, 0, 92, 85}, {1, 0, 84, 70}, {1, 0, 76, 60}}},
    {"WeakRoundsAgainstTheHero", {{kHero, Weak, 1}}, {{1, 0, 92, 93}, {1, 0, 84, 83}}},
    {"SharesOfTheBaseAddUp", {{kHero, Weak, 1}, {kHero, Powerup, 1}, {kHero, Archon, 99}}, {{1, 0, 92, 80}}},
    {"FearHasTheLastWord", {{kHero, Fear, 1}, {kHero, Powerup, 2}}, {{1, 0, 92, 100}, {1, 0, 84, 85}}},
    {"BlindHeroStillBleedsOthers",
     {{kHero, Blind, 2}, {kEnemy, Bleed, 1, 3}},
     {{1, 0, 92, 97}, {1, 0, 84, 97}, {1, 0, 76, 87}}},
    {"RustOnTheHeroSkipsItsFirstTick", {{kHero, Rust, 1}}, {{0, 0, 88, 100}, {0, 0, 76, 100}, {0, 0, 68, 100}}},
    {"BleedAndPoisonPassArmor",
     {{kHero, Bleed, 1, 3}, {kHero, Poison, 2, 5}},
     {{0, 5, 92, 100}, {0, 5, 87, 100}, {0, 5, 87, 100}}},
    {"Brittle", {{kHero, Brittle, 1}}, {{0, 2, 92, 100}, {0, 2, 92, 100}}},
    {"ArchonNeverWearsOff", {{kHero, Archon, 1}}, {{1, 2, 92, 82}, {1, 2, 84, 64}}},
    {"Entrenched", {{kHero, Entrenched, 1}}, {{0, 5, 100, 100, 12}, {0, 0, 100, 100, 0}}},
    {"ArmoredKeepsItsFirstStrength",
     {{kHero, Armored, 1, 1}, {kHero, Armored, 1, 3}},
     {{0, 0, 92, 100, 4}, {0, 0, 88, 100, 4}, {0, 0, 84, 100, 0}}},
    {"Balanced", {{kHero, Balanced, 1, 1}}, {{2, 0, 100, 80}, {1, 0, 92, 70}}},
    {"ThornsRoundExactly", {{kHero, Thorns, 2, 30}}, {{0, 0, 92, 97}, {0, 2, 92, 94}, {0, 0, 84, 94}}},
    {"DeflectNeedsArmor", {{kHero, Deflect, 2}}, {{0, 0, 92, 100}, {0, 1, 88, 90}, {0, 1, 84, 90}}},
    {"FirewallAddsToTheBurn",
     {{kHero, Firewall, 2, 4}},
     {{0, 0, 92, 100}, {0, 0, 84, 90}, {0, 0, 76, 75}, {0, 0, 68, 67}}},
    {"BurningHalves",
     {{kEnemy, Burning, 7}},
     {{0, 0, 92, 82}, {0, 0, 84, 72}, {0, 0, 76, 67}, {0, 0, 68, 64}, {0, 0, 60, 64}}},
    {"BurningFollowsTheAttack", {{kEnemy, Burning, 4}, {kHero, Powerup, 1}}, {{0, 0, 92, 85}, {0, 0, 84, 80}}},
    {"WoundsAddUpButPoisonOnlyLasts",
     {{kEnemy, Bleed, 1, 3}, {kEnemy, Bleed, 1, 3}, {kEnemy, Poison, 1, 10}, {kEnemy, Poison, 1, 10}},
     {{0, 0, 92, 84}, {0, 0, 84, 68}, {0, 0, 76, 68}}},
    {"RustOnlyAddsToHits", {{kEnemy, Rust, 1}, {kEnemy, Poison, 1, 7}}, {{1, 0, 92, 78}, {1, 0, 84, 68}}},
    {"BlastsAddTheirHits",
     {{kEnemy, ImminentBlast, 2, 2}, {kEnemy, ImminentBlast, 3, 1}},
     {{0, 0, 92, 70}, {0, 0, 84, 70}}},
    {"EnemyPowerup", {{kEnemy, Powerup, 1}}, {{0, 0, 88, 100}, {0, 0, 76, 100}, {0, 0, 68, 100}}},
    {"EnemyWeak", {{kEnemy, Weak, 1}}, {{0, 0, 94, 100}, {0, 0, 86, 100}}},
    {"EnemyFearThenBlind",
     {{kEnemy, Fear, 1}, {kEnemy, Blind, 2}},
     {{0, 0, 100, 100}, {0, 0, 100, 100}, {0, 0, 92, 100}}},
    {"EnemyThornsAnswerHitsOnly", {{kEnemy, Thorns, 1, 3}, {kEnemy, Bleed, 1, 1}}, {{2, 0, 86, 79}, {1, 0, 78, 69}}},
    {"EnemyArmoredUnlessBrittle",
     {{kEnemy, Armored, 2, 6}, {kEnemy, Brittle, 1}},
     {{0, 0, 92, 100, 0, 0}, {0, 0, 84, 100, 0, 6}, {1, 0, 76, 96, 0, 0}}},
    {"WebFrays",
     {{kEnemy, WebArmored, 5, 2}},
     {{0, 0, 92, 100, 0, 10}, {0, 0, 84, 100, 0, 6}, {0, 0, 76, 100, 0, 4}, {0, 0, 68, 100, 0, 2}, {0, 0, 60, 100}}},
};

// Shares of the attack are added before they are applied: Weak, Powerup and Archon give -0.25 +
// 0.5 + 0.75 = 1, so a hit does 10 * 2 = 20. Burning costs 0.25 * 10 per charge, rounded up as a
// total: 7 charges take 17.5, thus 18, and then 4, 2 and 1 charges take 10, 5 and 3. Thorns on the
// hero are a percentage of the attack, 30 giving 3, while on an enemy they are a plain number.
INSTANTIATE_TEST_SUITE_P(Library, StatusBattles, testing::ValuesIn(kCases), testing::PrintToStringParamName());

class StatusFinishes : public Statuses, public testing::WithParamInterface<Given> {};

// The enemy has 10 hit points and each status is strong enough to end the battle by itself: 4
// charges of Burning take 4 * 2.5 = 10, and Thorns at 100 return the hero's full attack of 10. The
// Poison of 100 matches the hero's hit points and is the one defeat.
TEST_P(StatusFinishes, TheBattleOnce) {
    const auto& [side, status, charges, value] = GetParam();
    Begin({10});
    Apply(side, status, charges, value);
    EndTurn();
    // Leaves time for a second ending to show up, as the counts below must be exactly one for the
    // right outcome and none for the other.
    Advance(3);
    const bool isLoss = status == Poison;
    const auto moments = TakeMoments();
    EXPECT_TRUE(IsOver());
    EXPECT_EQ(std::ranges::count(moments, TriggerExecutionMoment::OnDeath), isLoss);
    EXPECT_EQ(std::ranges::count(moments, TriggerExecutionMoment::OnCombatWin), !isLoss);
}

INSTANTIATE_TEST_SUITE_P(Library, StatusFinishes,
                         testing::Values(Given{kEnemy, Burning, 4}, Given{kEnemy, ImminentBlast, 3, 3},
                                         Given{kHero, Thorns, 1, 100}, Given{kHero, Poison, 2, 100}),
                         testing::PrintToStringParamName());

TEST_F(Statuses, HasteAndFuryFeedTheSwordsman) {
    Begin();
    const int points = ActionPoints();
    const int strikes = Get<IComboManager>()->GetCounter();
    Apply(kHero, Haste, 1, 2);
    Apply(kHero, Enraged, 1, 3);
    // Haste has one charge, so the 2 extra points come in the next turn only. The 3 strikes from
    // Enraged are likewise added once and still stand a turn later.
    for (const int extraPoints : {2, 0}) {
        EndTurn();
        EXPECT_EQ(ActionPoints(), points + extraPoints);
        EXPECT_EQ(Get<IComboManager>()->GetCounter(), strikes + 3);
    }
}

TEST_F(Statuses, PathOfMagicAndArchonFeedTheWitch) {
    Begin({100}, Character::Witch);
    const auto mana = ManaResource::OfHero();
    // Raising the maximum keeps the gains below from being cut off by the cap, and spending
    // everything makes the count start at 0.
    mana->IncreaseMaxMana(20);
    Await(mana->SpendMana(mana->CurrentMana()));
    mana->ChangeManaRegen(1);
    Apply(kHero, PathOfMagic, 1, 2);
    Apply(kHero, Archon, 99, 7);
    Play(0);
    EXPECT_EQ(mana->CurrentMana(), 2);
    Get<CombatPlayerCharacter>()->GainASpecificNumberOfShield(5, DefenseType::Regular);
    Get<CombatPlayerCharacter>()->GainASpecificNumberOfShield(3, DefenseType::UnstoppableByArchon);
    EndTurn();
    // Under Archon the regular shield of 5 counts for nothing and only the unstoppable 3 holds, so
    // the hit costs 8 - 3 = 5.
    EXPECT_EQ(HeroHp(), 95);
    // The 2 from the card's Path of Magic, 7 from Archon and 1 from regeneration.
    EXPECT_EQ(mana->CurrentMana(), 10);
}

TEST_F(Statuses, AChargeCountsItsColourAndStaysWhenSpent) {
    Begin();
    // Charges of a colour are applied with 0 and then count the cards of their own colour. The two
    // red hits raise one and leave the other at 0.
    Apply(kEnemy, RedCharge, 0);
    Apply(kEnemy, BlueCharge, 0);
    Play(0);
    Play(0);
    EXPECT_EQ(ChargesOf(Holder(kEnemy), RedCharge), 2);
    EXPECT_EQ(ChargesOf(Holder(kEnemy), BlueCharge), 0);
    const auto red = Holder(kEnemy).GetActiveStatus(RedCharge)->StatusGraphics;
    // Qt Quick draws the last child on top of siblings with the same z, so the icon that changed
    // last is not hidden by its neighbours.
    EXPECT_EQ(red->parentItem()->childItems().last(), red.get());
    // Most statuses end at 0 charges; these must stay listed and show the 0.
    Holder(kEnemy).ConsumeStatusCharges(RedCharge, 2);
    EXPECT_EQ(Listed(kEnemy), "RedCharge BlueCharge");
    EXPECT_EQ(red->stack->Text(), "0");
    EXPECT_TRUE(red->stackHolder->isVisible());
}

TEST_F(Statuses, TauntHoldsTheFocusForItsTurns) {
    Begin();
    Apply(kEnemy, Taunt, 1);
    EXPECT_FALSE(Get<IStatusService>()->AllowFocusChange(&Holder(kEnemy)));
    EndTurn();
    EXPECT_TRUE(Get<IStatusService>()->AllowFocusChange(&Holder(kEnemy)));
}

TEST_F(Statuses, NothingStrikesBackAtAnAttackerWhoHasDied) {
    // Deflect answers before the hit lands: it kills the two enemies with 10 hit points, and their
    // hits then do nothing and leave the 4 armor whole. The third loses 10 to Deflect and 5 to
    // Thorns, ending at 85, and costs the hero 8 - 4 = 4.
    Begin({10, 10, 100});
    Apply(kHero, Deflect, 1);
    Apply(kHero, Thorns, 1, 50);
    Apply(kHero, Firewall, 1, 2);
    Get<CombatPlayerCharacter>()->GainArmor(1);
    EndTurn();
    ASSERT_EQ(EnemyCount(), 1);
    EXPECT_EQ(HeroHp(), 96);
    EXPECT_EQ(EnemyHp(), 85);
    EXPECT_EQ(ChargesOf(Holder(kEnemy), Burning), 2);
}

TEST_F(Statuses, AnEnemyWhoBleedsToDeathNeitherBurnsNorActs) {
    // The numbers show that an enemy status reaches both enemies. Bleed kills the first at once,
    // while the second loses 5 to Bleed and 2 * 2.5 to Burning. Just one hit for 8 reaches the
    // hero.
    Begin({5, 100});
    Apply(kEnemy, Bleed, 2, 5);
    Apply(kEnemy, Burning, 2);
    EndTurn();
    ASSERT_EQ(EnemyCount(), 1);
    EXPECT_EQ(EnemyHp(), 90);
    EXPECT_EQ(HeroHp(), 92);
}

TEST_F(Statuses, ANewcomerTakesThePlaceThatWasFreedLast) {
    Begin();
    IStatusHolderGraphics& holder = Holder(kHero);
    for (const SpecialStatus status : {Haste, Weak, Archon}) Apply(kHero, status, 2);
    // Called with 1, this brings Weak from 2 charges to 1; called with 0, it ends the status. That
    // frees the middle place, which Rust then takes.
    Await(Get<IStatusService>()->RemoveBehaviourPlayerStatus(Weak, 1));
    EXPECT_EQ(ChargesOf(holder, Weak), 1);
    Await(Get<IStatusService>()->RemoveBehaviourPlayerStatus(Weak, 0));
    Apply(kHero, Rust, 1);
    EXPECT_EQ(Listed(kHero), "Haste Rust Archon");
    // Three statuses are active, yet one of them counts as neither a buff nor a debuff.
    EXPECT_EQ(holder.GetNumberOfBuffs(), 1);
    EXPECT_EQ(holder.GetNumberOfDebuffs(), 1);

    holder.ResetStatus();
    for (const SpecialStatus status : {Blind, Thorns, Fear}) Apply(kHero, status, 1);
    // The reset frees the places from first to last, and the one freed last is handed out first,
    // so the three newcomers fill them from the back.
    EXPECT_EQ(Listed(kHero), "Fear Thorns Blind");
    holder.RemoveStatusOfAClass(StatusClassification::Debuff);
    EXPECT_EQ(Listed(kHero), "Thorns");
    // The icons of ended statuses go at the frame's end, without an animation of their own.
    Step(2);
    EXPECT_EQ(FindAll<StatusGraphics>().size(), 1u);
}

TEST_F(Statuses, OverlappingRequestsStackAndEachRaisesItsMoments) {
    using enum TriggerExecutionMoment;
    Begin();
    TakeMoments();
    // Weak and Archon with 0 charges raise just the general moment, whereas Haste with a charge
    // raises the one for buffs.
    Apply(kHero, Weak, 0);
    Apply(kHero, Archon, 0);
    Apply(kHero, Haste, 1);
    EXPECT_EQ(TakeMoments(), (std::vector{OnStatusAppliedOnPlayer, OnStatusAppliedOnPlayer, OnBuffAppliedOnPlayer}));

    // Started without waiting, so the second request arrives while the first is under way. The
    // charges must add up to 2 + 3 and share one icon, yet each request raises its own moment.
    Holder(kHero).Start(Get<IStatusService>()->ApplyBehaviourStatus(Weak, kHero, 2, 0, false));
    Apply(kHero, Weak, 3);
    Advance(1);
    EXPECT_EQ(ChargesOf(Holder(kHero), Weak), 5);
    EXPECT_EQ(FindAll<StatusGraphics>().size(), 3u);
    EXPECT_EQ(std::ranges::count(TakeMoments(), OnDebuffAppliedOnPlayer), 2);
    // Taunt cannot be put on the hero, and the request fails with an error.
    EXPECT_THROW(Apply(kHero, Taunt, 1), Error);
}

TEST_F(Statuses, AStrengthMayCountOncePerCharge) {
    Begin();
    // Both settings have to be in the library before the status is applied. Three charges of 0.1
    // bring the attack of 10 to a hair over 13, which rounds up to 14.
    Entry(kHero, Powerup).EffectValueMethod = StatusEffectValueMethod::MultiplyByCharges;
    Entry(kHero, Powerup).EffectValue = 0.1;
    Apply(kHero, Powerup, 3);
    // Three tenths are a shade above 0.3 in double precision.
    EXPECT_EQ(Get<CombatPlayerCharacter>()->GetAttackAfterConsideringStatusesEffects(), 14);
    EXPECT_EQ(Get<CombatPlayerCharacter>()->GetAttackStat(), 14);
}

TEST_F(Statuses, IconsExplainThemselvesWithTheirNumbers) {
    Begin();
    // Powerup raises the attack to 15, which Burning follows: 3 * 0.25 * 15 = 11.25, shown as 12.
    // Thorns on the hero keep to the base attack, 65 percent of 10 shown as 7, and on the enemy
    // they show their plain 65. Armored multiplies by the defense, 3 * 4 = 12.
    Apply(kHero, Powerup, 1);
    const std::pair<Given, const char*> cases[] = {{{kHero, Armored, 2, 3}, ">12<"},
                                                   {{kHero, Thorns, 2, 65}, ">7<"},
                                                   {{kEnemy, Thorns, 2, 65}, ">65<"},
                                                   {{kEnemy, Burning, 3}, ">12<"},
                                                   {{kEnemy, GreenCharge, 0}, "<sprite=9>"}};
    for (const auto& [given, number] : cases) {
        Apply(given.side, given.status, given.charges, given.value);
        const QString text = Entry(given.side, given.status)
                                 .GetStatusDescription(Holder(given.side).GetActiveStatus(given.status)->Data());
        EXPECT_TRUE(text.contains(number)) << qPrintable(text);

        Tap((given.side == kHero ? "hero" : "enemy") + EnumName(given.status));
        Advance(0.6);
        EXPECT_TRUE(std::ranges::any_of(FindAll<Label>(), [&](Label* label) { return label->Text() == text; }));
        // Closes the explanation and waits, so that it neither catches the next tap nor supplies
        // the label the next pass looks for.
        Back();
        Advance(0.6);
    }
}

TEST_F(Statuses, AnEnemyIsDescribedForTheLog) {
    Begin({30});
    EnemyConfig& config = *EnemyAt()->Enemy->Config;
    config.Name = "newt";
    // Puts a second behaviour into the same action. The short text still counts one action, and
    // the long one lists both behaviours on a single line.
    config.ActionsQueue[0].Behaviours.push_back(config.ActionsQueue[0].Behaviours[0]);
    EXPECT_EQ(GetShortLogInfo(config), "newt. HP 30 | Actions 1");
    EXPECT_EQ(GetActionsLogInfo(config),
              "<color=#00FFFF>Name: newt</color>\nHP 30\n> AttackPlayerBehavior| AttackPlayerBehavior");
}

}  // namespace
}  // namespace vellmoor
