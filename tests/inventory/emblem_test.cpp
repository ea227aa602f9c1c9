/*
 * Plays short battles with chosen emblem behaviours and checks what they changed. A row of the
 * case table gives JSON behaviours, a battle setup, moves and an expected text; StartWith puts the
 * behaviours into the library before the battle starts, and Changes afterwards gathers every
 * deviation it tracks into one sorted line. The shipped emblems then go through battles in groups,
 * where it counts that they act and leave the battle playable. The remaining tests cover levels,
 * counters, tooltips, spent revives, chances and the rounding of coins.
 */
#include "cards/deck.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/enemy_graphics.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/engine/mana_resource.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/statuses/status_holder_graphics.h"
#include "combat/tooltips/combat_tooltip_graphics.h"
#include "content/archives/bundle_resources.h"
#include "economy/i_credits.h"
#include "inventory/emblems/compound_behaviours.h"
#include "inventory/emblems/emblem_behaviour.h"
#include "inventory/emblems/emblem_graphics.h"
#include "inventory/emblems/emblem_library.h"
#include "inventory/emblems/equipment_emblem_graphics.h"
#include "inventory/emblems/i_equipment_emblem_service.h"
#include "run/i_progression_manager.h"
#include "support/battle_test.h"
#include "support/emblems.h"
#include "support/sent_events.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum EmblemType;

// The default destination puts the played card on the discard pile, so the total in Changes stays
// at 8. With "exile" the card leaves the three piles counted there, and three such plays give
// cards=5.
QString CardOf(const QString& colour, const QString& destination = "discard") {
    return QString(R"({"CardType": "%1", "CardBehaviour": ["@cards/steps/%2"]})").arg(colour, destination);
}

// With a single action in its queue the enemy makes the same attack whenever its turn comes, so
// the damage of a case is a plain multiple: an Attacker(20) takes 50 hp to 30 in one turn.
QString Attacker(int damage) {
    return QString(R"({"ActionsQueue": [{"Intention": "@enemy/intentions/attack",
                       "Behaviours": [{"type": "AttackPlayerBehavior", "Modifier": %1}]}]})")
        .arg(damage);
}

// Its value is that of level 2; the other levels hold numbers that no case expects.
QString Emblem(QString type, const QString& moment, int value, const QString& fields = {},
               const QString& activation = "Encounter") {
    // Short names get the usual ending, so "Swift" becomes "SwiftEmblemBehaviour". The test stops
    // before the last letters because both spellings occur: "ThornsEmblemBehavior" and
    // "ChanceToCallSubBehaviourBehaviour" have to pass unchanged.
    if (!type.contains("Behavio")) type += "EmblemBehaviour";
    // The comma before the extra fields is added just when there are some, as a trailing comma
    // would make the JSON invalid. The value goes in as text because this form of arg() takes
    // strings and fills all five places in one pass.
    return QString(R"({"type": "%1", "WhenToHappen": "%2", "ActivationType": "%3",
                       "BonusBreakdownByLevel": [77, %4, 99] %5})")
        .arg(type, moment, activation, QString::number(value), fields.isEmpty() ? fields : ',' + fields);
}

// The behaviours take the places of the first emblem types, and are worn at level 2.
void StartWith(BattleHarness& game, const QStringList& behaviours, BattleSetup setup) {
    // The list must hold one or two behaviours. With one, both assets hold the same text and the
    // loop below reads the first; a third would get the second one's asset.
    setup.assets = QString(R"({"first_emblem": %1, "second_emblem": %2})").arg(behaviours.first(), behaviours.last());
    // The lambda refers to the parameters of StartWith, so it has to run before this function
    // returns, as part of game.Start(setup).
    setup.prepare = [&] {
        std::vector<EmblemType> grants;
        for (int index = 0; index < behaviours.size(); ++index) {
            // Types count from 1 here: behaviour 0 replaces that of type 1 and behaviour 1 that of
            // type 2. An event with emblem_info=02-2 therefore speaks of the second behaviour at
            // level 2.
            const auto type = static_cast<EmblemType>(index + 1);
            BundleResources::LoadAsset<EmblemLibraryEntry>("equipment-emblem-config", EnumName(type))->behaviour =
                BundleResources::LoadAsset<EmblemBehaviour>("test-battle", index ? "second_emblem" : "first_emblem");
            // Two grants of one type add up to level 2, which picks the middle number of
            // BonusBreakdownByLevel.
            grants.insert(grants.end(), 2, type);
        }
        // The behaviours are exchanged first, so that whatever wearing the emblems reads from the
        // library is already the test's own.
        WearEmblems(game, grants);
    };
    game.Start(setup);
}

// A status reads as name=charges, followed by x and its effect value when that is not zero. Poison
// with one charge and a value of 8 on the first enemy becomes "e0.Poison=1x8", while Weak without
// a value is "Weak=2".
QStringList Statuses(const QString& prefix, const IStatusHolderGraphics& holder) {
    QStringList words;
    for (const auto& status : holder.GetActiveStatuses()) {
        const StatusGraphicsData& data = status->Data();
        words << prefix + EnumName(data.StatusType) + '=' + QString::number(data.Charges()) +
                     (data.EffectValue() ? 'x' + QString::number(data.EffectValue()) : QString());
    }
    return words;
}

// All that an emblem can change, as far as it differs from the start of a battle without one.
QString Changes() {
    using Game = BattleHarness;
    QStringList words = Statuses("", *Get<IStatusHolderGraphics>());
    // The usual values below have to match what the battle setup gives a hero and enemies without
    // emblems. If one of them changes there, its word appears in the text of every case that
    // leaves it alone.
    const auto note = [&](const QString& name, int value, int usual) {
        if (value != usual) words << name + '=' + QString::number(value);
    };
    const auto cards = Get<ICardManager>();
    // With 50 hp the shares are easy to follow. In HealsRoundUp a hit of 20 leaves 30, then 15% is
    // 7.5 and heals 8, and 5% is 2.5 and heals 3, which makes 41. The second revive of 15%
    // likewise brings the hero back with 8.
    note("hp", Game::HeroHp(), 50);
    // A shield counts for five armor in the expected texts: three shields read armor=15, two read
    // armor=10. Ironclad shows both sides of it, since 10 armor cuts a hit of 20 to 10 and leaves
    // hp=40.
    note("armor", Game::HeroArmor(), 0);
    // Playing a card costs one action in these cases, so three plays without an emblem would read
    // actions=0.
    note("actions", Game::ActionPoints(), 3);
    note("ready", Get<IComboManager>()->IsComboActive(), false);
    // The deck is counted apart from the cards in battle, which tells a lasting gift from a
    // passing one. CardsForTheRun adds 2 and 1 to both and gives 11 twice; CardsForTheBattle adds
    // 2 to the piles alone.
    note("deck", Get<CombatPlayerCharacter>()->Deck->Cards.size(), 8);
    note("cards", cards->GetHand().size() + cards->GetDrawPileCards().size() + cards->GetDiscardPileCards().size(), 8);
    // A hero with mana is judged by mana and one without by the combo counter. A combo counter
    // that moves for a mana hero would therefore not show up in the text.
    if (const auto mana = ManaResource::OfHero()) {
        note("mana", mana->CurrentMana(), 4);
    } else {
        note("combo", Get<IComboManager>()->GetCounter(), 0);
    }
    // The index in the prefix tells who was hit. In VenomAndAStatusOnTheFront the words for e0
    // appear and none for e1, which proves that the second enemy was spared.
    for (int index = 0; index < Game::EnemyCount(); ++index) {
        const QString enemy = 'e' + QString::number(index);
        note(enemy, Game::EnemyHp(index), 100);
        words << Statuses(enemy + '.', *Game::EnemyAt(index)->statusHolderGraphics);
    }
    // Sorting frees the expected texts from the order in which effects arrive. It goes by
    // character code: capitals come before small letters, and "e0.Poison" before "e0=88" because
    // the dot precedes the equals sign.
    words.sort();
    return words.join(' ');
}

// The setup names what differs from the default battle, and changes must match the text of Changes
// exactly, so an unwanted side effect fails a case as surely as a missing effect.
struct Case {
    // It becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    QStringList emblems;
    BattleSetup setup;
    // A digit plays the card in that slot; "e" ends the turn.
    QString moves;
    QString changes;
};

// Rows with this moment need no moves, as their effect is already there when the battle has
// started.
const QString kStart = "StartOfCombat";
const QString kTurn = "OnStartOfPlayerTurn";
const QString kGift = "StartOfRunExceptContinue";
// The inner behaviour has no numbers of its own and works with the value of the outer one. In
// EveryXCardsPassesXOn the 2 is both the count and the gain: three plays take 3 actions to 0, the
// second play gives 2 back, and the case ends at actions=2.
const QString kGainAction = R"("behaviourToCall": {"type": "GainActionEmblemBehaviour"})";
// The second enemy is there to show whether an effect reaches everyone, as with the Blind on e0
// and e1, or stops at the front.
const BattleSetup kTwoEnemies{.enemies = {"{}", "{}"}};
const BattleSetup kAttacked{.enemies = {Attacker(20)}};

const Case kCases[] = {
    {"EveryXCardsPassesXOn",
     {Emblem("DoActionEveryXCardsPlayed", "OnCardPlay", 2, kGainAction, "Counter")},
     {.deck = {CardOf("Blue"), CardOf("Green")}},
     "012",
     "actions=2"},
    {"EveryXCardsOfOneColour",
     {Emblem("DoActionEveryXCardsPlayed", "OnGreenCardPlayed", 2, kGainAction + R"(, "cardTypeToCheck": "Green")")},
     {.deck = {CardOf("Green"), CardOf("Blue"), CardOf("Green")}},
     "012",
     "actions=2"},
    {"ChanceOf101AlwaysAndOf1Never",
     {Emblem("ChanceToCallSubBehaviourBehaviour", kStart, 2, kGainAction + R"(, "chanceToCall": 101)"),
      Emblem("ChanceToCallSubBehaviourBehaviour", kStart, 5, kGainAction + R"(, "chanceToCall": 1)")},
     {},
     "",
     "actions=5"},
    {"OneStatusAmongOthersTriggers",
     {Emblem("DoMultipleActions", kStart, 2, R"("behaviourToCallList": [
          {"behaviourToCall": {"type": "ApplyStatusEmblemBehaviour", "statusToApply": "Weak"}},
          {"behaviourToCall": {"type": "ApplySpecialLockedOnPlayerEmblemBehaviour"}, "overrideBonusValue": 5}])"),
      Emblem("DoActionIfStatusApplied", "OnStatusAppliedOnPlayer", 4, kGainAction + R"(, "statusToCheck": "Weak")")},
     {},
     "",
     "SpecialLocked=5 Weak=2 actions=7"},
    {"AggressiveAndResourcefulCountTheirColour",
     {Emblem("Aggressive", "OnBlueCardPlayed", 2), Emblem("Resourceful", "OnGreenCardPlayed", 1)},
     {.deck = {CardOf("Blue"), CardOf("Green"), CardOf("Blue")}},
     "012",
     "actions=1 e0=94"},
    {"Protected",
     {Emblem("Protected", "OnRedCardPlayed", 2, R"("numberOfShields": 3)")},
     {},
     "012",
     "actions=0 armor=15"},
    {"ACounterOfZeroIsNeverDue", {Emblem("Protected", "OnRedCardPlayed", 0)}, {}, "0", "actions=2"},
    {"Exiled",
     {Emblem("Exiled", "OnCardExile", 2, R"("numberOfEnergyRestored": 4)")},
     {.deck = QStringList(3, CardOf("Green", "exile"))},
     "012",
     "actions=4 cards=5"},

    {"HasteAndSwift",
     {Emblem("ActivateHasteOnPlayer", kStart, 2, R"("energyGain": 2)"), Emblem("Swift", kStart, 3)},
     {},
     "e",
     "Haste=3x2 actions=5"},
    {"BrawlerAndFlash",
     {Emblem("Brawler", kStart, 2), Emblem("Flash", kStart, 3)},
     kTwoEnemies,
     "",
     "Powerup=2 e0.Blind=3 e1.Blind=3"},
    {"VenomAndAStatusOnTheFront",
     {Emblem("Venomous", kStart, 2),
      Emblem("ApplyStatus", kStart, 3, R"("target": "Enemy", "statusToApply": "Bleed", "modifierValue": 4,
                                          "applyToAllEnemies": false)")},
     kTwoEnemies,
     "e",
     "e0.Bleed=2x4 e0.Poison=1x8 e0=88"},
    {"RandomStatusesDifferAndRunOut",
     {Emblem("ApplyRandomStatus", kStart, 3, R"("minStatusCharges": 2, "maxStatusCharges": 2,
          "possibleStatusList": [{"Status": "Deflect"}, {"Status": "Thorns", "OptionalModifier": 30}])")},
     {},
     "",
     "Deflect=2 Thorns=2x30"},
    {"Enraged", {Emblem("FuriousStatusVersion", kStart, 2)}, kAttacked, "e", "Enraged=2x2 combo=2 hp=30"},
    {"Ironclad",
     {Emblem("Ironclad", kStart, 3, R"("numberOfShieldsGiven": 2)")},
     kAttacked,
     "e",
     "Armored=2x2 armor=10 hp=40"},
    {"ThornsTruncateTheirShare",
     {Emblem("ThornsEmblemBehavior", kStart, 3, R"("damagePercentage": [0.25, 0.29, 0.5])")},
     kAttacked,
     "e",
     "Thorns=2x28 e0=98 hp=30"},
    {"RemoveCharges",
     {Emblem("Brawler", kStart, 5),
      Emblem("RemoveStatus", kStart, 1,
             R"("status": "Powerup", "onlyRemoveChargeQuantity": true, "chargesToRemove": 2)")},
     {},
     "",
     "Powerup=3"},
    {"AStatusRemovedAsItArrives",
     {Emblem("FuriousStatusVersion", kStart, 2),
      Emblem("RemoveStatus", "OnBuffAppliedOnPlayer", 1, R"("status": "Enraged")")},
     {},
     "",
     ""},

    {"Actions",
     {Emblem("Agilist", kStart, 2), Emblem("GainAction", kStart, 9, R"("overrideActionGain": 1)")},
     {},
     "",
     "actions=6"},
    {"UnusedActionsAreCapped", {Emblem("GainUnusedActions", kTurn, 2)}, {}, "e", "actions=5"},
    {"UnusedActionsBelowTheCap", {Emblem("GainUnusedActions", kTurn, 2)}, {}, "01e", "actions=4"},
    {"MaximumMana", {Emblem("Manalicious", "StartOfRun", 2)}, {.hero = Character::Witch}, "", "mana=6"},
    {"GainMana",
     {Emblem("Manalicious", "OnCardPlay", 5), Emblem("GainMana", "OnCardPlay", 9, R"("manaToGain": 3)")},
     {.hero = Character::Witch},
     "0",
     "actions=2 mana=7"},
    {"ManaDoesNothingForTheSwordsman",
     {Emblem("Manalicious", kStart, 5), Emblem("GainMana", kStart, 9, R"("manaToGain": 3)")},
     {},
     "",
     ""},
    {"HealsRoundUp",
     {Emblem("HealByPercentage", "OnEndOfRound", 15), Emblem("Healer", "OnEndOfRound", 5)},
     kAttacked,
     "e",
     "hp=41"},
    {"TwoRevivesAreSpentOneAtATime",
     {Emblem("Undead", "OnDeath", 30, {}, "Adventure"), Emblem("Undead", "OnDeath", 15, {}, "Adventure")},
     {.enemies = {Attacker(60)}},
     "ee",
     "hp=8"},
    {"Combo",
     {Emblem("Furious", kStart, 2), Emblem("AddSpecialPowerAndFulfillCombo", kStart, 4)},
     {.deck = {CardOf("Blue")}},
     "",
     "combo=7 ready=1"},
    {"CardsForTheRun",
     {Emblem("AddCardsToDeck", kGift, 2, R"("cardToAdd": "cards/config/neutral/bumblebee")"),
      Emblem("AddCardToDeckBasedOnLevel", kGift, 5, R"("cardToAddLevel2": "cards/config/neutral/hawk")")},
     {},
     "",
     "cards=11 deck=11"},
    {"CardsForTheBattle", {Emblem("Chaotic", kStart, 2)}, {}, "", "cards=10"},
};

using EmblemEffects = BattleTable<Case>;

TEST_P(EmblemEffects, Change) {
    StartWith(*this, GetParam().emblems, GetParam().setup);
    // Moves run strictly in order, so "01e" plays slots 0 and 1 before the turn ends, leaving one
    // of three actions unused.
    for (const QChar move : GetParam().moves) move == 'e' ? EndTurn() : Play(move.digitValue());
    EXPECT_EQ(Changes(), GetParam().changes);
}

// Without a prefix and with the row's name as suffix, a case can be picked by a filter such as
// EmblemEffects.Change/Protected.
INSTANTIATE_TEST_SUITE_P(, EmblemEffects, testing::ValuesIn(kCases), [](const auto& info) { return info.param.name; });

using EmblemRevive = BattleTest;

TEST_F(EmblemRevive, ASecondDeathBeforeTheTurnOpensLosesTheBattleOnce) {
    // A share of 1 takes all the hp the hero has at that moment, so the draw kills whatever amount
    // the revive restored.
    const QString fatalDraw = R"({"CardBehaviour": ["@cards/steps/discard"],
        "OnDrawCardBehaviour": [{"type": "DamagePlayerBasedOnActualHPBehaviour", "hpPercentage": 1}]})";
    // Five harmless cards come first to keep the fatal one out of the opening hand. The hit of 60
    // then uses up the single revive, and the draw for the next turn brings the second death.
    StartWith(*this, {Emblem("Undead", "OnDeath", 30, {}, "Adventure")},
              {.deck = {"[]", "[]", "[]", "[]", "[]", fatalDraw}, .enemies = {Attacker(60)}});
    PressEndTurn();
    // Time runs on before the count, because a second event that came late would otherwise go
    // unseen.
    Advance(12);
    EXPECT_EQ(SentEvents("battle_ended").size(), 1);
}

// Every shipped emblem is worn at level 3 in one of these battles, beside up to four others.
constexpr int kShippedBattles = 12;
using ShippedEmblems = BattleTable<int>;

TEST_P(ShippedEmblems, LastThroughABattle) {
    std::vector<EmblemType> worn;
    for (const EmblemType type : EnumValues<EmblemType>()) {
        // The remainder deals the types out evenly: type 14 joins type 2 in battle 2, as 14 % 12
        // is 2. The value None is no emblem and is left out.
        if (type != None && static_cast<int>(type) % kShippedBattles == GetParam()) worn.push_back(type);
    }
    // When new types push a group beyond five, kShippedBattles has to grow.
    ASSERT_LE(worn.size(), 5);
    // One emblem that needs mana decides the hero for its whole group, since the mana effects do
    // nothing for the Swordsman.
    const auto usesMana = [](EmblemType type) { return type == Magical || EnumName(type).startsWith("Mana"); };
    // Several colours, a curse and an exiled card give many kinds of emblem their occasion. Two
    // attackers of 5 take 20 hp in two turns, so the hero with 50 outlives them without help.
    Start({.hero = std::ranges::any_of(worn, usesMana) ? Character::Witch : Character::Swordsman,
           .deck = {CardOf("Blue"), CardOf("Green", "exile"), CardOf("Curse"), CardOf("Green"), CardOf("Blue")},
           .enemies = {Attacker(5), Attacker(5)},
           .prepare = [&] {
               // Each slot grants the whole group once, and the grants add up to the level 3 that
               // hasActed looks for.
               for (const AttributeType slot : EnumValues<AttributeType>()) WearEmblems(*this, worn, slot);
           }});
    for (int turn = 0; turn < 2; ++turn) {
        for (int slot = 0; slot < 3; ++slot) Play(slot);
        EndTurn();
    }

    for (const EmblemType type : worn) {
        // Type 7 is searched for as "=07-3". The equals sign marks the start of the number, so a
        // longer number that ends in the same digits cannot match.
        const auto hasActed = [&] {
            return SentEvents("emblem_activated")
                .join(' ')
                .contains(QString::asprintf("=%02d-3", static_cast<int>(type)));
        };
        const auto service = Get<IEquipmentEmblemService>();
        // A revive needs a death, so the hero is struck for far more than his hp and the test
        // waits for the emblem's event before it goes on.
        if (service->GetEventTime(type) == TriggerExecutionMoment::OnDeath) {
            Await(Get<InCombatPlayerCharacterGraphics>()->ApplyDamageOnPlayer(999, DamageType::SelfInflicted));
            RunUntil(hasActed, "the revive");
        } else if (!hasActed()) {
            // Its occasion was too rare for two turns.
            Await(service->ExecuteEquipmentBonus(type, 3, 1));
        }
        Settle();
        // Acting is not enough: the battle must also take the player's moves again, or an emblem
        // that hangs the turn would pass.
        EXPECT_TRUE(hasActed() && CanAct()) << EnumName(type).toStdString();
    }
    // The damage is started without being awaited, and IsOver tells when the win has come.
    Get<IEnemyManager>()->ApplyDamageOnAllEnemies(999, DamageType::TrueDamage).Start();
    RunUntil(IsOver, "the win");
    Advance(3);
}

// The upper end of Range is excluded, so the parameters 0 to 11 are exactly the possible
// remainders.
INSTANTIATE_TEST_SUITE_P(, ShippedEmblems, testing::Range(0, kShippedBattles));

using Emblems = BattleTest;

TEST_F(Emblems, GrantsAddUpToLevelsInTheOrderOfTheSlots) {
    Boot();
    WearEmblems(*this, {Flash, Greed, Greed}, AttributeType::Health);
    WearEmblems(*this, {Healer, Greed}, AttributeType::Defense);
    WearEmblems(*this, {Greed, Healer}, AttributeType::Attack);
    const auto row = LoadQml<EquipmentEmblemGraphics>("HeroEmblemRow {}");
    RunUntil([&] { return row->IsSetup(); });
    // The list is read in the order shown, which is part of what the test compares.
    const auto levels = [&] {
        std::vector<std::pair<EmblemType, int>> found;
        for (const auto& emblem : row->MyEmblemLogic->MyEmblems) found.emplace_back(emblem->Type, emblem->EmblemLevel);
        return found;
    };
    // Greed is granted four times yet stops at level 3. The order follows the slots and not the
    // calls: Attack comes first with Greed and Healer, and Flash from Health is last although it
    // was granted first.
    EXPECT_THAT(levels(), ElementsAre(Pair(Greed, 3), Pair(Healer, 2), Pair(Flash, 1)));
    EXPECT_EQ(FindAll<EmblemGraphics>().size(), 3 + 3);

    // Index 1 is Healer in the order checked above, and its level 2 is what the title calls
    // Silver.
    Tap(FindAll<EmblemGraphics>().at(1));
    RunUntil([&] { return CanTap("EmblemTooltipPopup/closeButton"); });
    EXPECT_EQ(Find<Label>("block/title")->Text(), Get<IEquipmentEmblemService>()->GetEmblemName(Healer) + " (Silver)");
    Tap("EmblemTooltipPopup/closeButton");
    RunUntil([&] { return !Find("EmblemTooltipPopup"); });

    // The first update is not awaited, so the second overlaps it. The row has to end with the
    // emblems of the hero asked for last, and the Witch has none.
    row->UpdateEmblems(Character::Swordsman);
    Await(row->UpdateEmblems(Character::Witch));
    Step(2);
    EXPECT_THAT(levels(), IsEmpty());
    EXPECT_EQ(FindAll<EmblemGraphics>().size(), 9);
}

TEST_F(Emblems, ACounterCountsDownAndAnEmblemExplainsItselfInBattle) {
    StartWith(*this, {Emblem("Protected", "OnRedCardPlayed", 3, {}, "Counter"), Emblem("Furious", kStart, 1)}, {});
    const auto views = FindAll<EmblemGraphics>();
    // Furious has acted at the start of the battle, so its view is already in the spent state
    // before a card is played.
    EXPECT_EQ(views[1]->animator->CurrentState(), "Emblem_deactived");
    QStringList shown{views[0]->counterText->Text()};
    for (int slot = 0; slot < 3; ++slot) {
        Play(slot);
        shown << views[0]->counterText->Text();
    }
    // The text shows how many red cards are still needed. The third play makes the emblem act and
    // the count starts again at 3.
    EXPECT_THAT(shown, ElementsAre("3", "2", "1", "3"));
    // Furious, as type 2, acts before any card is played, so its event precedes that of the
    // counter emblem.
    EXPECT_EQ(SentEvents("emblem_activated").first(),
              "run_id=001, combat_mode=0, world=01, battle_id=01, emblem_info=02-2");

    // During a battle the tap fills the battle's own tooltip and must not open the popup used
    // elsewhere. The value stands between markup tags in the description, hence the search for
    // ">3<".
    Tap(views[0]);
    Advance(1);
    EXPECT_THAT(Find<TooltipInfoHolderGraphics>("playerEmblem")->description->Text().toStdString(),
                testing::HasSubstr(">3<"));
    EXPECT_FALSE(Find("EmblemTooltipPopup"));
}

TEST_F(Emblems, ASpentReviveStaysSpentWhenTheRunIsContinued) {
    StartWith(*this, {Emblem("Undead", "OnDeath", 30, {}, "Adventure")}, {.enemies = {Attacker(60)}});
    EndTurn();
    // A hit of 60 kills the hero, and 30% of 50 hp brings him back with 15.
    ASSERT_EQ(HeroHp(), 15);
    Await(Get<IProgressionManager>()->SaveInCombatEmblemState());

    // This new row is set up after the save, so the zero charges it shows have to come from the
    // stored state.
    const auto row = LoadQml<EquipmentEmblemGraphics>("EmblemRow {}");
    RunUntil([&] { return row->IsSetup(); });
    const auto& [emblem, view] = *row->MyEmblemLogic->MyEmblemGraphics.begin();
    EXPECT_EQ(emblem->Charges, 0);
    // The reset for a new battle must not make a spent emblem look ready again.
    view->StartOfCombatReset();
    EXPECT_EQ(view->animator->CurrentState(), "Emblem_deactived");

    // Another hit of 60 meets 15 hp and no revive, which ends the battle.
    EndTurn();
    EXPECT_TRUE(IsOver());
}

TEST(EmblemChance, ComesInBelowTheChanceOnADrawFrom1To100) {
    // An emblem fires when its draw lies below the chance. Draws start at 1, so a chance of 1
    // never fires, and 101 fires on all draws up to 100.
    for (const auto& [chance, fires] : {std::pair{1, 0}, std::pair{101, 1000}}) {
        ChanceToCallSubBehaviourBehaviour emblem;
        emblem.chanceToCall = chance;
        int fired = 0;
        for (int draw = 0; draw < 1000; ++draw) fired += emblem.CanExecute(1, 0) ? 1 : 0;
        EXPECT_EQ(fired, fires) << chance;
    }
    ChanceToCallSubBehaviourBehaviour emblem;
    emblem.chanceToCall = 100;
    int fired = 0;
    // A chance of 100 misses on one draw in a hundred. That 2000 draws hold no miss has a
    // probability of about two in a billion, so the test practically cannot fail by bad luck.
    for (int draw = 0; draw < 2000; ++draw) fired += emblem.CanExecute(1, 0) ? 1 : 0;
    EXPECT_LT(fired, 2000) << "100 misses on a draw of 100";
}

TEST_F(Emblems, GreedRoundsItsShareUp) {
    StartWith(*this, {Emblem("Greed", "MonetaryGainDuringRun", 10, {}, "OutOfCombat")}, {});
    const auto coins = [] { return Get<ICredits>()->GetCreditValue(Credits::SoftCurrency); };
    const auto before = coins();
    // The trigger is called directly, so the gain itself is not credited and the difference holds
    // the emblem's share alone: 10% of 33 is 3.3 and becomes 4, while a gain of 0 adds nothing.
    for (const int gain : {33, 0}) Await(CallTriggerEvents(TriggerExecutionMoment::MonetaryGainDuringRun, gain));
    EXPECT_EQ(coins() - before, 4);
}

}  // namespace
}  // namespace vellmoor
