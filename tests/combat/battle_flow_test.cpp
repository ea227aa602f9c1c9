/*
 * Plays whole battles through the game's own services and checks turn order, saved progress, sent
 * reports, revival, retry and clean-up. Start deals a battle from a small description. Play,
 * EndTurn and the taps drive it, and RunUntil, Advance and Settle let game time pass before the
 * checks. Taking the recorded moments also empties the record, so each check sees just what came
 * after the previous one. A hero begins with 50 HP unless a test says otherwise, and the expected
 * figures rest on that. The last test needs no battle and feeds events straight to a condition
 * service.
 */
#include "cards/card_config.h"
#include "combat/combos/i_combo_manager.h"
#include "combat/enemies/enemy_config.h"
#include "combat/enemies/i_enemy_manager.h"
#include "combat/enemies/views/speech_service.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/engine/conditions.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/engine/mana_resource.h"
#include "combat/engine/statistic_service.h"
#include "combat/hand/card_animation_service.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_character.h"
#include "combat/hero/combat_player_character.h"
#include "combat/hero/in_combat_player_character_graphics.h"
#include "combat/presentation/i_screen_effects_service.h"
#include "combat/statuses/i_status_holder_graphics.h"
#include "combat/statuses/i_status_service.h"
#include "content/archives/bundle_resources.h"
#include "core/async/coroutine_manager.h"
#include "heroes/character_config.h"
#include "heroes/i_player_info_service.h"
#include "platform/assets/asset_types.h"
#include "platform/async/time.h"
#include "platform/services/preferences.h"
#include "run/adventure_points/i_adventure_points_tracker_service.h"
#include "run/i_progression_manager.h"
#include "run/map/i_pit_stop_service.h"
#include "run/world_progression_config.h"
#include "support/battle_test.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TriggerExecutionMoment;

// One strike is enough for an enemy of 6 HP, which is why the tests that must win in a single card
// use Attacker(4, 6).
const QString kStrike = R"(["@cards/steps/hit"])";
const QString kBlock = R"(["@cards/steps/block"])";

// The first placeholder takes the HP and the second the damage, the reverse of the parameter
// order: Attacker(4, 6) hits for 4 and has 6 HP. The default of 100 HP keeps the enemy alive in
// tests that are about its blow.
QString Attacker(int damage, int hp = 100) {
    return QString(R"({"StartingHP": %1, "ActionsQueue": [{"Intention": "@enemy/intentions/attack",
        "Behaviours": [{"type": "AttackPlayerBehavior", "Modifier": %2}]}]})")
        .arg(hp)
        .arg(damage);
}

class Battle : public BattleTest {
protected:
    // Only those that the turn loop itself calls.
    std::vector<TriggerExecutionMoment> TakeTurnMoments() {
        // Blows raise moments of their own in the middle of a turn, so those with "Hit" in their
        // name are dropped. The whole record is emptied all the same, the dropped ones included.
        std::vector<TriggerExecutionMoment> moments = TakeMoments();
        std::erase_if(moments, [](TriggerExecutionMoment moment) { return EnumName(moment).contains("Hit"); });
        return moments;
    }

    void CloseThePopups() {
        while (Get<IScreenFlowController>()->GetPopupCount() > 0) Await(Get<IScreenFlowController>()->PopTopPopup());
    }

    // Settles the path by taking variation 0, set before the encounter config is asked for. It
    // returns before the cards are dealt, so callers wait for CanAct before they play.
    void GoOnToTheNextBattle() {
        CloseThePopups();
        Await(Get<IProgressionManager>()->SetCurrentEncounterVariationIndex(0));
        Get<ICombatInitializer>()->NextCombat(Await(Get<IProgressionManager>()->GetCurrentEncounterConfig()));
    }
};

// The enemy's 8 damage meets the armor of one block card: 5 is absorbed and 3 goes through, so 50
// HP becomes 47. Armor is 0 again once the next player turn has begun.
TEST_F(Battle, ARoundCallsItsMomentsInOrderAndArmorLastsUntilTheEnemiesHaveActed) {
    Start({.deck = {kBlock}, .enemies = {Attacker(8)}});
    EXPECT_THAT(TakeMoments(), ElementsAre(StartOfRun, StartOfRunExceptContinue, StartOfCombat, OnStartOfPlayerTurn));
    Play(0);
    EXPECT_THAT(TakeMoments(), ElementsAre(OnCardPlay, OnRedCardPlayed));
    EXPECT_EQ(ActionPoints(), 2);
    EXPECT_EQ(Get<IStatisticService>()->GetCardPlayedQuantityByType(CardType::Red, StatisticEventType::TurnEvent), 1);

    PressEndTurn();
    // A further tap straight after the turn was ended must not end another one. The single set of
    // moments and the turn count of 2 below would both show it.
    TapAt({446, 905});
    Settle();
    EXPECT_THAT(TakeTurnMoments(), ElementsAre(OnEndOfPlayerTurn, OnEndOfEnemyTurn, OnEndOfRound, OnStartOfPlayerTurn));
    EXPECT_EQ(HeroHp(), 47);
    EXPECT_EQ(HeroArmor(), 0);
    EXPECT_EQ(ActionPoints(), 3);
    EXPECT_EQ(Get<ICombatInitializer>()->Turns(), 2);
    // The count for the turn starts again with the new turn, while the count for the battle keeps
    // the card played before.
    EXPECT_EQ(Get<IStatisticService>()->GetCardPlayedQuantityByType(CardType::Red, StatisticEventType::TurnEvent), 0);
    EXPECT_EQ(Get<IStatisticService>()->GetCardPlayedQuantityByType(CardType::Red, StatisticEventType::BattleEvent), 1);
}

// The win comes on the second turn, so the enemy has struck once: 50 - 4 = 46. The figures are
// read back from the saved data, not from the running battle.
TEST_F(Battle, AWinIsSavedAndTheNextBattleCannotBeEndedBeforeItIsDealt) {
    Start({.hero = Character::Witch, .deck = {"[]", "[]", "[]", kStrike}, .enemies = {Attacker(4, 6)}, .mana = 4});
    EndTurn();
    Play(0);
    const ProgressionDao saved = Await(ProgressionDao::GetProgressionData(CombatModeType::Standard));
    EXPECT_EQ(saved.CurrentPlayerHP, 46);
    EXPECT_EQ(saved.CurrentMaxMana, 4);
    EXPECT_EQ(saved.CurrentBattleIndex, 1);
    EXPECT_EQ(LastSent("battle_ended")["battle_result"].toInt(), 1);

    // Drops the moments of the battle just won, so that the check below lists the next battle's
    // alone.
    TakeMoments();
    GoOnToTheNextBattle();
    // Taps all through the deal, until the player may act. A tap that ended the turn would add
    // OnEndOfPlayerTurn to the moments. The limit keeps the test from hanging if the hand never
    // opens.
    for (int taps = 0; !CanAct() && taps < 1000; ++taps) TapAt({446, 905});
    EXPECT_THAT(TakeMoments(), ElementsAre(StartOfCombat, OnStartOfPlayerTurn));
    // The saved maximum of 4 has grown by one for the second battle.
    EXPECT_EQ(Mana(), 5);
}

// A run that is continued at its first path choice still stands at stage 0, with its first battle won.
TEST_F(Battle, TheWitchKeepsTheManaOfHerFirstWinWhenHerRunGoesOnAtItsFirstPathChoice) {
    Start({.hero = Character::Witch, .mana = 4});
    const auto progression = Get<IProgressionManager>();
    const Ref<CharacterConfig> witch = Await(Get<IPlayerInfoService>()->GetSelectedCharacterConfig());
    // Builds a new resource at each call, so the maximum can come only from the hero's config and
    // the progression, not from the battle in play.
    const auto maximumOnArrival = [&] {
        ManaResource mana;
        mana.StartRunSetup(*witch);
        return mana.MaxMana();
    };
    // The stage index is 0 both before and after the reset, so it cannot tell a fresh run from a
    // continued one. The encounter variation index does: with one set the hero gets 3, and once it
    // is reset the stored 6 counts.
    progression->UpdateCurrentMaxMana(6);
    ASSERT_EQ(progression->GetCurrentStageIndex(), 0);
    EXPECT_EQ(maximumOnArrival(), 3);
    Await(progression->ResetCurrentEncounterVariationIndex());
    EXPECT_EQ(maximumOnArrival(), 6);
}

// The save must not wait for the player to collect, or closing the game at the rewards would lose
// the win. HP is still 50 because the enemy never got a turn.
TEST_F(Battle, AWinIsSavedWhileItsRewardsAreStillOnShow) {
    Start({.deck = {kStrike}, .enemies = {Attacker(4, 6)}, .paysFirstWin = true});
    Play(0);
    Advance(2);
    EXPECT_EQ(Get<IScreenFlowController>()->GetTopPopupName(), Screens::GenericRewardsPopup);
    const ProgressionDao saved = Await(ProgressionDao::GetProgressionData(CombatModeType::Standard));
    EXPECT_EQ(saved.CurrentBattleIndex, 1);
    EXPECT_EQ(saved.CurrentPlayerHP, 50);
    Tap("collectRewards");
    RunUntil([] { return Get<IScreenFlowController>()->GetTopPopupName() == Screens::WinRewardPopup; });
}

// Its points reach a key by the first world's target and not by the second's, which its win unlocks.
TEST_F(Battle, TheLastBattleOfAWorldPaysByTheBestWorldBeforeItsWin) {
    const auto keys = [] { return Get<IAdventurePointsTrackerService>()->GetPoints("swordsman_keys"); };
    Start({.deck = {kStrike},
           .enemies = {Attacker(4, 6)},
           .encounter = R"({"AdventurePointsForGenericReward": [
               {"AdventurePointsConfig": "@adventure-points/SwordsmanKeys", "Amount": 60}]})",
           .prepare = [] {
               // The 60 points exactly fill the first world's target of 60, which turns them into
               // a key and leaves 0. Against the second world's 100 they would stay at 60, so the
               // check for 0 tells the two targets apart.
               for (const auto& counter : Get<IAdventurePointsTrackerService>()->AdventurePointsConfigs())
                   counter->WorldPointsInfos = {{1, 60, 1, 1}, {2, 100, 1, 1}};
           }});
    const auto progression = Get<IProgressionManager>();
    // Moves to the last stage, so that this one win completes the world.
    SetCurrentStage(*progression, progression->GetTotalStagesCount() - 1);
    Play(0);
    RunUntil([this] { return CanTap("collectRewards") || CanTap("collectButton"); });
    EXPECT_EQ(keys(), 0);
    // Shows that the win did raise the reached world to 2, without which the check on the points
    // would prove little.
    EXPECT_EQ(Await(progression->GetCharacterRunHighscore(Character::Swordsman)).ReachedWorld, 2);
}

TEST_F(Battle, AWonRunReportsWhatItHadUsedBeforeItWasCleared) {
    Start({.deck = {kStrike}, .enemies = {Attacker(4, 6)}});
    // Gives the run one upgrade to report. The report has to be gathered before the run's data is
    // cleared, and the last check shows that the run is gone by then.
    Get<IProgressionManager>()->IncrementCurrentNumberOfPacksUpgraded();
    for (int battle = 0; battle < 3; ++battle) {
        if (battle > 0) GoOnToTheNextBattle();
        RunUntil(CanAct);
        Play(0);
    }
    const QVariantMap ended = LastSent("run_ended");
    EXPECT_EQ(ended["run_result"].toInt(), 1);
    EXPECT_EQ(ended["battle_id"].toString(), "03");
    EXPECT_EQ(ended["reward_improvements"].toInt(), 1);
    EXPECT_FALSE(Get<IProgressionManager>()->HasStandardRunActive());
}

// The blow of 60 kills the hero of 50 HP, and the winning end is then started by hand in the same
// turn. One report may go out, and it must be the loss, with result 0.
TEST_F(Battle, ADeadHeroDoesNotWinWhenTheLastEnemyFallsAfterHim) {
    Start({.enemies = {Attacker(60)}});
    PressEndTurn();
    RunUntil([] { return HeroHp() <= 0; });
    StartBattleCoroutine(CoroutineFlag::EndCombat, Get<ICombatInitializer>()->EndCombatProcedure(true));
    Settle();
    EXPECT_THAT(SentEvents("battle_ended"),
                ElementsAre(testing::ResultOf([](const QString& e) { return e.startsWith("battle_result=0"); }, true)));
}

// Half of 75 is 37.5, which arrives as 38. Playing a card afterwards, for 1 of 3 action points,
// proves that the turn is really open.
TEST_F(Battle, ALastBreathRestoresHalfAndOpensATurn) {
    Start({.enemies = {Attacker(90)}, .hp = 75});
    EndTurn();
    ASSERT_TRUE(IsOver());
    Advance(1);
    CloseThePopups();
    Get<ICombatInitializer>()->ExecuteLastBreath();
    RunUntil(CanAct);
    EXPECT_EQ(HeroHp(), 38);
    Play(0);
    EXPECT_EQ(ActionPoints(), 2);
}

TEST_F(Battle, ACardThatKillsBothSidesIsALossUntilTheHeroIsRevived) {
    // The steps run in order: the hero loses all his HP first, and the strike then still fells the
    // last enemy.
    Start({.deck = {R"([{"type": "DamagePlayerBasedOnActualHPBehaviour", "hpPercentage": 1}, "@cards/steps/hit"])"},
           .enemies = {Attacker(4, 6)}});
    Play(0);
    ASSERT_EQ(EnemyCount(), 0);
    // The card has to finish even though its own first step ended the battle.
    EXPECT_FALSE(IsPlayingACard(*Get<ICardManager>()));
    EXPECT_EQ(LastSent("battle_ended")["battle_result"].toInt(), 0);

    CloseThePopups();
    Get<ICombatInitializer>()->ExecuteLastBreath();
    // With no enemy left, the revival turns the loss into a win without another card. The HP of 25
    // is half of 50.
    Advance(5);
    EXPECT_EQ(LastSent("battle_ended")["battle_result"].toInt(), 1);
    EXPECT_EQ(Get<IProgressionManager>()->GetCurrentPlayerHp(), 25);
}

TEST_F(Battle, TheHandOpensOnlyAfterTheFightsOpeningSteps) {
    Start({.encounter = R"({"EnemyBehaviours": [{"type": "ApplyBlindOnPlayerBehaviour"}]})"});
    StartBattleCoroutine(CoroutineFlag::EndCombat, Get<ICombatInitializer>()->EndCombatProcedure(true));
    Settle();
    GoOnToTheNextBattle();
    // Stops at the first sign that the hand, the end button or the pile takes input. If one of
    // them opened before the rest, CanAct would still be false here.
    RunUntil([this] { return Get<ICardManager>()->CanInteract() || CanTap("endTurn") || CanTap("pileButton"); });
    EXPECT_TRUE(CanAct());
}

// The speed is changed after the first battle began, so the new screen must read it again. HP and
// mana return to their starting figures, and the retry reports a second run_started.
TEST_F(Battle, ARetryStartsAfreshOnANewScreenAtTheChosenSpeed) {
    Start({.hero = Character::Witch, .enemies = {Attacker(60)}, .mana = 4});
    Preferences::SetFloat("GameSpeed", 2);
    EndTurn();
    CloseThePopups();
    Await(Get<ICombatInitializer>()->RetryCombat());
    RunUntil(CanAct);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(HeroHp(), 50);
    EXPECT_EQ(Mana(), 4);
    EXPECT_EQ(SentEvents("run_started").size(), 2);
    // The same blow of 60 kills again, so the retried battle runs to its end like the first.
    EndTurn();
    EXPECT_TRUE(IsOver());
}

// All but the status service, which stays until the next battle's set-up replaces it.
TEST_F(Battle, EveryServiceOfTheBattleGoesWithItsScreen) {
    Start({.enemies = {Attacker(60)}});
    // The null tuple pointer carries just the list of types. The fold looks each service up and
    // notes the name of those found, so a failure names what was left behind.
    const auto registered = []<class... Services>(std::tuple<Services...>*) {
        QStringList found;
        ((GameServices::GetService<Services>() ? found << typeid(Services).name() : found), ...);
        return found;
    };
    using OfTheBattle = std::tuple<ICombatInitializer, IActionCounter, IComboManager, ICardManager, IEnemyManager,
                                   InCombatPlayerCharacterGraphics, IStatusHolderGraphics, ICombatTriggerService,
                                   IConditionService, CombatPlayerCharacter, ICardAnimationService, ISpeechService,
                                   IScreenEffectsService, IStatisticService, IPitStopService>;
    // Proves that all of them were there to begin with; otherwise the empty list further down
    // could pass for nothing.
    EXPECT_EQ(registered(static_cast<OfTheBattle*>(nullptr)).size(), std::tuple_size_v<OfTheBattle>);
    const Ref<IStatusService> statuses = Get<IStatusService>();
    Await(Get<IScreenFlowController>()->PushScreen("EmptyTransition"));
    Advance(1);
    EXPECT_THAT(registered(static_cast<OfTheBattle*>(nullptr)), IsEmpty());
    EXPECT_EQ(GameServices::GetService<IStatusService>(), statuses);

    StartNewAdventure(1, BundleResources::LoadAsset<WorldProgressionConfig>("test-battle", "world"),
                      CombatModeType::Standard);
    // The status service is compared by identity, so a new one must have taken its place.
    RunUntil([&] { return GameServices::GetService<IStatusService>() != statuses; }, "the next battle's own");
}

TEST_F(Battle, GivingUpDuringTheEnemiesTurnSettlesTheRunOnce) {
    Start({.enemies = {Attacker(60)}});
    PressEndTurn();
    Advance(1);
    Get<ICombatInitializer>()->GiveRunUp();
    // Leaves time for the deadly blow already under way, which could otherwise settle the run a
    // second time as a defeat.
    Advance(10);
    EXPECT_EQ(SentEvents("battle_ended").size(), 1);
    ASSERT_EQ(SentEvents("run_ended").size(), 1);
    EXPECT_EQ(LastSent("run_ended")["run_result"].toInt(), 2);
}

// By the back key and the pause's own button, while the blow that would end the battle is on its way.
TEST_F(Battle, GivingUpFromThePauseInTheEnemiesTurnSettlesTheRunOnce) {
    Start({.enemies = {Attacker(60)}});
    PressEndTurn();
    Advance(1.2);
    Back();
    RunUntil([this] { return CanTap("giveUp"); }, "the pause");
    Tap("giveUp");
    Advance(10);
    EXPECT_EQ(SentEvents("battle_ended").size(), 1);
    ASSERT_EQ(SentEvents("run_ended").size(), 1);
    EXPECT_EQ(LastSent("run_ended")["run_result"].toInt(), 2);
    EXPECT_TRUE(Get<IScreenFlowController>()->IsPopupOpen(Screens::EndRunRewardsPopup));
}

TEST_F(Battle, ARunContinuedAtItsFirstPathChoiceDoesNotStartAgain) {
    Start({.hero = Character::Witch, .deck = {"kindle"}, .enemies = {Attacker(0, 1)}, .mana = 4});
    // Raises the maximum from 4 to 7. The battle after the continued run adds one more, which
    // gives the 8 checked at the end; a run started again would have lost it.
    ManaResource::OfHero()->IncreaseMaxMana(3);
    StartBattleCoroutine(CoroutineFlag::EndCombat, Get<ICombatInitializer>()->EndCombatProcedure(true));
    Settle();

    SetCurrentStage(*Get<IProgressionManager>(), 0);
    Get<IProgressionManager>()->GetCurrentRunProgression().CurrentDeck = "";
    Await(Get<IScreenFlowController>()->PushScreen("EmptyTransition"));
    Await(ContinueAdventure());
    Advance(3);
    std::vector<TriggerExecutionMoment> moments;
    // Leaving the screen took the old trigger service with it, so the moments are recorded anew
    // from the one that the continued run registered.
    Get<ICombatTriggerService>()->OnMoment.Subscribe(Owner::Forever(),
                                                     [&](TriggerExecutionMoment moment) { moments.push_back(moment); });
    GoOnToTheNextBattle();
    RunUntil(CanAct);
    EXPECT_THAT(moments, ElementsAre(StartOfCombat, OnStartOfPlayerTurn));
    EXPECT_EQ(Mana(), 8);
}

Routine WaitFor(double seconds) {
    co_await Seconds(seconds);
}

// Whatever the battle left on the routine host, in whichever group, goes with its screen.
TEST_F(Battle, LeavingTheScreenStopsTheBattlesRoutines) {
    Start({.enemies = {Attacker(8)}});
    PressEndTurn();
    Advance(0.5);
    // A wait of 100 seconds far outlasts the time that passes here, so these routines can end only
    // by being stopped.
    const RoutineHandle ungrouped = StartBattleCoroutine(CoroutineFlag::None, WaitFor(100));
    const RoutineHandle death = StartBattleCoroutine(CoroutineFlag::EnemyDeath, WaitFor(100));
    Await(Get<IScreenFlowController>()->PushScreen("EmptyTransition"));
    Advance(1);
    ASSERT_EQ(GameServices::GetService<ICombatInitializer>(), nullptr);
    EXPECT_TRUE(ungrouped.IsStopped());
    EXPECT_TRUE(death.IsStopped());
}

using Conditions = EngineTest;

// "hits" is added afresh three times and each time holds only after the third event, so nothing
// remains from an earlier appearance. "turns" stays registered through all nine events without
// being met, and the next event, with 2 as its second value, completes it.
TEST_F(Conditions, CountTheirOwnEventsAndCanComeBackAfterRemoval) {
    const auto read = [](const char* json) { return FromJsonText<Ref<CombatCountingCondition>>(json, {"test", true}); };
    const auto hits = read(R"({"type": "HitEnemyCondition", "hitEnemyName": "rat"})");
    const auto turns = read(R"({"type": "FirstHitEnemyOnTurnCondition", "hitEnemyName": "rat"})");
    EnemyConfig rat;
    // The conditions name their enemy as "rat", so the config in the events must bear that name.
    rat.Name = "rat";
    ConditionService service;
    service.AddCondition("turns", *turns, 2, 1);
    for (int appearance = 0; appearance < 3; ++appearance) {
        service.AddCondition("hits", *hits, 2, 1);
        CombatEvents::OnEnemyHit({&rat, 1, 1});
        CombatEvents::OnEnemyHit({&rat, 1, 2});
        EXPECT_FALSE(service.CheckCondition("hits"));
        CombatEvents::OnEnemyHit({&rat, 1, 1});
        EXPECT_TRUE(service.CheckCondition("hits"));
        service.RemoveCondition("hits");
        // Removing a condition that is already gone must do nothing; the check for unexpected
        // errors at the end covers it.
        service.RemoveCondition("hits");
    }
    EXPECT_FALSE(service.CheckCondition("turns"));
    CombatEvents::OnEnemyHit({&rat, 2, 2});
    EXPECT_TRUE(service.CheckCondition("turns"));
    EXPECT_THAT(UnexpectedErrors(), IsEmpty());
}

}  // namespace
}  // namespace vellmoor
