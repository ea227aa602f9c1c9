/*
 * Plays the game through the popups that follow a won or lost battle, then compares the wallet,
 * the deck, the run's progression and the sent events with what one passage should leave behind.
 * The first tests run inside a single game: helpers bring a popup up, taps and back key presses go
 * through it, and services reached by Get are read before and after. Later ones quit or kill the
 * game at a chosen moment and start it again on the same folder; only what was written to disk, by
 * the game or by the test's own notes, links the launches. Amounts therefore have to be read
 * before the win and compared after it.
 */
#include <QSettings>

#include "cards/card_pack.h"
#include "cards/deck.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/hero/combat_player_character.h"
#include "content/archives/bundle_resources.h"
#include "content/dlc/i_dlc_service.h"
#include "core/async/coroutine_manager.h"
#include "core/audio/i_audio_service.h"
#include "core/audio/sound_names.h"
#include "economy/i_credits.h"
#include "economy/loot/i_loot_acquired_service.h"
#include "idle/patrol_events.h"
#include "offers/ads/i_ads_service.h"
#include "offers/i_iap_service.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "platform/services/outside_services.h"
#include "platform/system/diagnostics.h"
#include "platform/text/label.h"
#include "run/adventure_points/i_adventure_points_tracker_service.h"
#include "run/encounter_config.h"
#include "run/encounter_stage_config.h"
#include "run/i_encounter_tries_service.h"
#include "run/i_progression_manager.h"
#include "run/popups/end_run_rewards_screen_graphics.h"
#include "run/popups/popup_choose_card_graphics.h"
#include "run/popups/popup_defeat_graphics.h"
#include "run/popups/pre_boss_popup_graphics.h"
#include "run/progression_config.h"
#include "run/run_choice_events.h"
#include "run/world_progression_config.h"
#include "store/store_types.h"
#include "support/battle_test.h"
#include "support/emblems.h"
#include "support/game_test.h"
#include "support/kill_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "support/sounds.h"
#include "ui/hud/currency_holder_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"
#include "ui/widgets/hud_widgets.h"

namespace vellmoor {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// With this factor the win reward comes to about 100 coins; the first test allows 90 to 110, so
// the others work with the amount that Win gives back and not with a fixed 100.
constexpr auto kPaysAHundred = R"({"rewardedSoftCurrencyKFactor": 100})";
// One attack with a modifier of 999 against a hero of 51 health, so ending a single turn is enough
// to bring him down.
constexpr auto kKiller = R"({"ActionsQueue": [{"Intention": "@enemy/intentions/attack",
                                              "Behaviours": [{"type": "AttackPlayerBehavior", "Modifier": 999}]}]})";

Ref<IProgressionManager> Progression() {
    return Get<IProgressionManager>();
}

// Narrowed to int so that it compares directly with a popup's reward and with the numbers that are
// noted between launches.
int Coins() {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency));
}

int DeckSize() {
    return static_cast<int>(Get<CombatPlayerCharacter>()->Deck->Cards.size());
}

// Adds one to whatever the player owns, unlike Die below, which sets the number of gifts outright.
void Give(Credits credit) {
    Get<ICredits>()->AddCredits(credit, 1, "test");
}

void WaitFor(Harness& game, const QString& button) {
    // Waits until the button can be tapped, not just until it exists, since a popup that is still
    // opening already has its buttons. The name doubles as the description of the wait.
    game.RunUntil([&] { return game.CanTap(button); }, button);
}

void WaitForScreen(Harness& game, const QString& name) {
    const auto flow = Get<IScreenFlowController>();
    // The name alone is not enough: the change of screen has to be over as well before the test
    // goes on.
    game.RunUntil([&] { return flow->GetCurrentScreenName() == name && !flow->IsInTransition(); }, name);
}

// Gives the coins that the reward shows.
int Win(Harness& game) {
    // Ends the battle as won without playing it. The procedure is started and not awaited, because
    // it goes on through popups that the test itself has to tap.
    StartBattleCoroutine(CoroutineFlag::EndCombat, Get<ICombatInitializer>()->EndCombatProcedure(true));
    CollectUpToTheWinReward(game);
    // The single reward, before any doubling. It is in the wallet by now, although nothing has
    // been collected, so a caller that wants the balance from before the win has to read it before
    // calling this.
    return game.Find<SoftCurrencyRewardGraphics>("WinRewardPopup/coins")->BaseReward();
}

// Presses the back key, and taps where the button is, for two seconds.
void Mash(Harness& game, const QString& button) {
    // The place is worked out once, while the button is there. The taps then go to the point and
    // not to the item, so they also land on whatever comes to lie there when the button stops
    // responding.
    QQuickItem* item = game.Find(button);
    const QPointF point = item->mapToItem(game.Find("CombatScene"), item->boundingRect().center());
    // Each round counts as four frames, which makes 30 rounds at most; the loop ends sooner if the
    // button disappears.
    for (int frame = 0; frame < 120 && game.Find(button); frame += 4) {
        game.Back();
        game.TapAt(point);
    }
}

class RunPopups : public BattleTest {
protected:
    QString TextOf(const QString& name) { return Find<Label>(name)->Text(); }

    // Brings the hero down in the first enemy turn and comes back once the last breath offer can
    // be answered. With a gift the offer is revival by gift; with 0 it is revival by an ad.
    void Die(int gifts = 1) {
        const auto prepare = [=] { Get<ICredits>()->SetCredits(Credits::GiftOfPerseverance, gifts, "test"); };
        Start({.enemies = {kKiller}, .hp = 51, .prepare = prepare});
        PressEndTurn();
        WaitFor(*this, "refuseButton");
    }
};

TEST_F(RunPopups, AWinPaysOnceHoweverOftenItIsCollected) {
    Start({.encounter = kPaysAHundred});
    const int before = Coins();
    const int reward = Win(*this);
    EXPECT_NEAR(reward, 100, 10);
    // The coins are paid before the collect button is touched, so collecting must add nothing,
    // neither at once nor after the mashing below.
    EXPECT_EQ(Coins(), before + reward);

    Mash(*this, "collectButton");
    WaitFor(*this, "leftCard/take");
    EXPECT_EQ(Coins(), before + reward);
    // The run's loot is kept apart from the wallet and has to have counted the reward once, too.
    EXPECT_EQ(Await(Get<ILootAcquiredService>()->GetLoot(Credits::SoftCurrency)).Amount, reward);
    EXPECT_THAT(SentEvents("card_pack_opened"),
                ElementsAre("world=01, run_id=001, combat_mode=0, battle_id=01, card_pack_type=Common, upgraded=0"));
    EXPECT_THAT(SentEvents("card_offered"), SizeIs(3));
}

// Goes through the boost twice, first with a skipped ad and then with one that runs to its end,
// and last tries to double a second time with a gift.
TEST_F(RunPopups, OnlyAnAdWatchedToItsEndDoublesTheCoinsAndImprovesThePack) {
    Start({.encounter = R"({"Fight": "MiniBossFight", "rewardedSoftCurrencyKFactor": 100})"});
    const int before = Coins();
    const int reward = Win(*this);
    Tap("boostButton");
    Tap("skipAd");
    Advance(1);  // The next ad has to load.
    EXPECT_EQ(Coins(), before + reward);

    Tap("boostButton");
    RunUntil([&] { return !Find("boostButton"); }, "the ad to end");
    // With a reward of 100 the wallet has gained 200 by now: 100 from the win and 100 from the ad.
    EXPECT_EQ(Coins(), before + 2 * reward);
    // The event names the pack as it was before the improvement, Uncommon; the skip further down
    // reports the same pack as Rare.
    EXPECT_THAT(
        SentEvents("reward_improvement_accepted"),
        ElementsAre(
            QString("run_id=001, combat_mode=0, battle_id=01, sc_reward=%1, card_pack_type=Uncommon").arg(reward)));

    // A gift that is bought now finds nothing left to double.
    Give(Credits::GiftOfAbundance);
    Get<IIAPService>()->OnPurchased();
    Tap("collectButton");
    Tap("skipButton");
    EXPECT_EQ(LastSent("card_pack_skipped")["card_pack_type"], "Rare");
    // Skipping the Rare pack pays a fifth of the single reward, rounded up, and not of the doubled
    // one. For a reward of 100 that is (100 + 4) / 5 = 20, so 220 in all; for 101 it is 21.
    EXPECT_EQ(Coins(), before + 2 * reward + (reward + 4) / 5);
}

TEST_F(RunPopups, TheGiftDoublesAtOnceAndThePurseCountsWhatGreedAdds) {
    Start({.encounter = kPaysAHundred, .prepare = [&] {
               Give(Credits::GiftOfAbundance);
               WearEmblems(*this, {EmblemType::Greed});
           }});
    const int before = Coins();
    const int reward = Win(*this);
    Tap("useGiftButton");
    // Held through RefTo because the purse is read again after the collect button has been tapped
    // and the cards have come up.
    const auto purse = RefTo(Find<CurrencyHolderGraphics>("WinRewardPopup/purse"));
    // The purse still shows the balance from before the win; it catches up with the wallet only
    // after the collecting.
    EXPECT_EQ(purse->CurrentAmount(), before);
    Tap("collectButton");
    WaitFor(*this, "leftCard/take");
    // Strictly more than twice the reward, since Greed adds its share on top of the shown amount.
    EXPECT_GT(Coins(), before + 2 * reward);
    // Greed rounds each of the two payments, and the purse their sum.
    EXPECT_NEAR(purse->CurrentAmount(), Coins(), 1);
    // value(0) yields an empty string if no event was sent, so the expectation then fails instead
    // of reading past the end of the list.
    EXPECT_TRUE(SentEvents("card_pack_opened").value(0).endsWith("card_pack_type=Uncommon, upgraded=1"));
}

// After one card is taken, the other card's button and the back key are both tried for as long as
// the button is there. A second card would show in the deck and in card_added, a skip in the coins
// and in card_pack_skipped.
TEST_F(RunPopups, TheFirstChoiceOfAPackIsTheOnlyOne) {
    Start({.encounter = kPaysAHundred});
    Win(*this);
    Tap("collectButton");
    // Read after the collecting, so that a skip's payment would be the only thing left to change
    // it.
    const int coins = Coins();
    const int cards = DeckSize();
    Tap("leftCard/take");
    Mash(*this, "rightCard/take");
    EXPECT_EQ(DeckSize(), cards + 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_THAT(SentEvents("card_added"), SizeIs(1));
    EXPECT_THAT(SentEvents("card_pack_skipped"), IsEmpty());
}

TEST(SkipReward, IsATenthOfTheCoinsByRarityRoundedUp) {
    // A tenth of 25 rounded up would be 3; the 4 shows that an Uncommon pack pays at a higher rate
    // than a Common one, for which 20 coins give exactly 2.
    EXPECT_EQ(PopupChooseCardGraphics::SkipReward(PackRarity::Uncommon, 25), 4);
    EXPECT_EQ(PopupChooseCardGraphics::SkipReward(PackRarity::Common, 20), 2);
    EXPECT_EQ(PopupChooseCardGraphics::SkipReward(PackRarity::Rare, 0), 0);
    // No value at all, unlike the Rare pack above, whose skip is worth 0 because the reward was 0.
    EXPECT_EQ(PopupChooseCardGraphics::SkipReward(PackRarity::Special, 20), std::nullopt);
}

TEST_F(RunPopups, TheBackKeyCannotSpoilALastBreathAndThereIsNoSecond) {
    Die();
    // While the player owns a gift, the offer does not show the way by an ad.
    EXPECT_FALSE(Find("reviveByAd"));
    Tap("reviveByGift");
    // The refusal is attempted right after the gift was used, when a late tap or back key could
    // still end the run.
    Mash(*this, "refuseButton");
    RunUntil(CanAct, "the hero's turn");
    // The hero comes back with half of his 51 health, rounded up: 25.5 becomes 26.
    EXPECT_EQ(HeroHp(), 26);
    EXPECT_THAT(SentEvents("run_ended"), IsEmpty());

    // The same enemy strikes him down again. This time the summary follows directly, and the
    // number of offers stays at one.
    PressEndTurn();
    WaitFor(*this, "leaveButton");
    EXPECT_THAT(SentEvents("last_breath_offered"), SizeIs(1));
}

// The music goes down, the jingle sounds and the countdown begins once the offer has opened, not while it opens.
TEST_F(RunPopups, ALastBreathLowersTheMusicAndSoundsItsJingleOnceItHasOpened) {
    const auto music = [] { return Get<IAudioService>()->GetSoundGroupProperties("BGM").Volume; };
    const auto isJinglePlaying = [] { return IsEffectPlaying({SoundNames::JINGLELOSE}); };
    Start({.enemies = {kKiller}, .hp = 51});
    PressEndTurn();
    RunUntil([] { return Get<IScreenFlowController>()->GetTopPopupName() == Screens::LastBreathPopup; }, "the offer");
    // Three frames into the opening. The assertion after it makes sure that the popup is in fact
    // still opening, as the expectations that follow would mean nothing otherwise.
    Step(3);
    ASSERT_FALSE(CanTap("refuseButton"));
    EXPECT_EQ(music(), 1);
    EXPECT_FALSE(isJinglePlaying());
    EXPECT_THAT(SentEvents("last_breath_offered"), IsEmpty());

    WaitFor(*this, "refuseButton");
    RunUntil(isJinglePlaying, "the jingle");
    EXPECT_FLOAT_EQ(music(), 0.1f);
    EXPECT_THAT(SentEvents("last_breath_offered"), SizeIs(1));
}

// The offer is decided by the gift that the player owned as the hero fell, while the game asks for an ad.
TEST_F(RunPopups, AGiftThatComesWhileTheAdIsAskedForMakesNoOffer) {
    Start({.enemies = {kKiller}, .hp = 51});
    // A stalled network holds the question for an ad open long enough to hand over the gift in the
    // middle of it. The mode is not changed back, so the game has to get from there to the summary
    // with the network still stalled.
    OutsideServices::SetMode(OutsideService::Network, ServiceMode::Stall);
    PressEndTurn();
    RunUntil([&] { return Find("CombatScene/loading") != nullptr; }, "the question for an ad");
    Give(Credits::GiftOfPerseverance);
    WaitFor(*this, "leaveButton");
    EXPECT_THAT(SentEvents("last_breath_offered"), IsEmpty());
}

TEST_F(RunPopups, ALastBreathOutlastsAMissingAdAndDoesNotExpireDuringOne) {
    // Without a gift the ad is the way to revive.
    Die(0);
    Get<IAdsService>()->ForceOffline = true;
    Tap("reviveByAd");
    // The failed ad only brings up a notice; once that is closed, the offer must still stand and
    // the button must work again.
    Tap("GenericInfoPopup/closeButton");
    Get<IAdsService>()->ForceOffline = false;
    // The second ad is begun with one second left, so it plays beyond the moment at which the
    // countdown would have run out. Neither the ad nor the return from it may count as expiry.
    RunUntil([&] { return TextOf("countdown/number") == "1"; }, "the last second");
    Tap("reviveByAd");
    RunUntil(CanAct, "the hero's turn");
    EXPECT_THAT(SentEvents("last_breath_expired"), IsEmpty());
    EXPECT_THAT(SentEvents("last_breath_used"), SizeIs(1));
}

TEST_F(RunPopups, ARefusedLastBreathEndsTheRunOnce) {
    Die();
    RunUntil([&] { return TextOf("countdown/number") == "2"; }, "the countdown");
    Mash(*this, "refuseButton");
    WaitFor(*this, "leaveButton");
    // The event carries the number that the countdown showed when the refusing began. The mashing
    // goes on past the first tap, and still one denial is sent and one run ended.
    EXPECT_THAT(SentEvents("last_breath_denied"), ElementsAre("remainingTime=2"));
    EXPECT_THAT(SentEvents("run_ended"), SizeIs(1));
}

TEST_F(RunPopups, AnExpiredLastBreathLeadsByTheSummaryToTheCampaign) {
    Die();
    // Nothing is tapped here: the countdown runs out by itself and leads to the summary.
    WaitFor(*this, "leaveButton");
    EXPECT_THAT(SentEvents("last_breath_expired"), SizeIs(1));
    // The hero fell in the first of three fights, so none counts as won.
    EXPECT_EQ(TextOf("EndRunRewardsPopup/progress"), "0/3");
    EXPECT_TRUE(Find("noLoot"));
    Tap("leaveButton");
    WaitFor(*this, "startAdventureButton");
    EXPECT_FALSE(Progression()->HasStandardRunActive());
}

TEST_F(RunPopups, TheDefeatPopupRetriesOnTheBackKeyUnlessThereIsAChestKey) {
    Start({});
    // The popup is opened directly, without a defeat in the battle. By the time it can be
    // answered, the run no longer counts as active.
    Await(PopupDefeatGraphics::Open());
    WaitFor(*this, "retryButton");
    EXPECT_EQ(TextOf("battlesLeft"), "2");
    EXPECT_FALSE(Progression()->HasStandardRunActive());
    // Its way out is hosted under its group, which its going stops.
    const auto hostsItsWayOut = [] { return Diagnostics::Read("routines").toArray().contains(QJsonValue("Defeat")); };
    Back();
    EXPECT_TRUE(hostsItsWayOut());
    // The first run_started comes from Start, the second from the retry; CanAct then tells that
    // the new battle is ready.
    RunUntil([] { return SentEvents("run_started").size() == 2 && CanAct(); }, "the new run");
    EXPECT_FALSE(hostsItsWayOut());

    // With a chest key in hand the back key leads to the map and on to the campaign instead of
    // into another run.
    Give(Credits::CommonChestKey);
    Await(PopupDefeatGraphics::Open());
    WaitFor(*this, "mapButton");
    Back();
    WaitFor(*this, "startAdventureButton");
}

TEST_F(RunPopups, PathAndPatrolEventsNameTheirChoices) {
    Start({});
    const auto camp = std::make_shared<EventConfig>();
    camp->Type = EventType::Camp;
    // The second option is left at its default and is sent as an empty name; the chosen option is
    // sent as the number passed in.
    Await(SendAnalytics<AnalyticsEventPathSelectorAccepted>(EncounterOption{AdventureNodeType::Event, camp},
                                                            EncounterOption{}, 1));
    EXPECT_THAT(SentEvents("path_selector_accepted"),
                ElementsAre("world=01, run_id=001, combat_mode=0, path_type=event, battle_id=01, option_1=camp, "
                            "option_2=, selected_option=1"));

    // A type of -1 is reported as standard and the value of Hc as PaidHC, while a number that the
    // event has no name for, such as 7, throws as soon as the event is constructed.
    Await(SendAnalytics<AnalyticsEventOfflineGainCollected>(125, -1));
    Await(SendAnalytics<AnalyticsEventOfflineGainCollected>(300, static_cast<int>(ProductTransactionType::Hc)));
    EXPECT_THAT(SentEvents("offlinegain_collected"),
                ElementsAre("current_gain_time=125, type=standard", "current_gain_time=300, type=PaidHC"));
    EXPECT_THROW(AnalyticsEventOfflineGainCollected(1, 7), Error);
}

// These play the campaign's own first world, since only that can be continued.
void StartCampaignRun(GameHarness& game, int world = 1) {
    game.OpenMainMenu();
    // Worlds count from 1 and the list of progressions from 0, so world 2 takes the entry at index
    // 1.
    StartNewAdventure(world, Progression()->GetProgressionConfig(CombatModeType::Standard)->GetProgression(world - 1),
                      CombatModeType::Standard);
    game.RunUntil(BattleHarness::CanAct, "the first turn");
}

// The run's last stage, with the world's boss in it.
void GoToTheBoss(Harness& game) {
    // Stages count from 0. Only the progression moves here and no battle is started: a Win that
    // follows ends the battle already on the screen, but does so at the boss's stage.
    SetCurrentStage(*Progression(), Progression()->GetTotalStagesCount() - 1);
    game.Await(Progression()->SetCurrentEncounterVariationIndex(0));
}

// A pack that a quit on the win's panel left unchosen comes first; its middle card is taken.
void ContinueToThePathChoice(GameHarness& game) {
    game.OpenMainMenu();
    // Read before the run is continued. It is above 0 because the win had already moved the run on
    // when the game quit, and neither continuing nor taking the card may move it again.
    const int stage = Progression()->GetCurrentStageIndex();
    EXPECT_GT(stage, 0);
    game.Tap("continueButton");
    game.RunUntil([&] { return game.CanTap("choose") || game.CanTap("middleCard/take"); }, "the paths");
    if (game.CanTap("middleCard/take")) {
        game.Tap("middleCard/take");
        game.RunUntil([&] { return game.CanTap("choose"); }, "the paths");
    }
    EXPECT_EQ(Progression()->GetCurrentStageIndex(), stage);
}

// Takes the place of the real unlock service to count the defeats that are reported to it. The
// other methods do nothing, and the question about a bundle is answered with no.
struct CountedDefeats : IStruggleBundleUnlockService {
    Task<> TryIncreaseLastWorldDefeatCount(Character) override {
        ++count;
        return {};
    }
    Task<> ResetWorldDefeatCount(Character) override { return {}; }
    Task<> SetFarthestBundleExpiration(Character, qint64) override { return {}; }
    Task<bool> CanUnlockAnyStruggleBundle(Character) override { return Task<bool>::Completed(false); }
    int count = 0;
};

using RunEnd = GameTest;

// Follows the whole road from the boss's introduction to the world selector. Greed is worn so that
// the loot can be more than the shown reward, which is why it is compared with "at least".
TEST_F(RunEnd, TheBossLeadsByTheTriumphAndTheSummaryToTheNextWorld) {
    Boot();
    WearEmblems(*this, {EmblemType::Greed});
    StartCampaignRun(*this);
    GoToTheBoss(*this);
    Await(PreBossPopupGraphics::Open());
    Back();
    RunUntil([] { return Get<IScreenFlowController>()->GetPopupCount() == 0; }, "the introduction to end");

    const int reward = Win(*this);
    // A win over the world's boss offers no boost.
    EXPECT_FALSE(Find("boostButton"));
    Tap("collectButton");
    Tap("nextScreenButton");
    Advance(2);
    EXPECT_TRUE(Find("bestRun"));
    // Both marks are %1, and one arg call replaces them both, so ten combat stages would read
    // "10/10".
    EXPECT_EQ(Find<Label>("EndRunRewardsPopup/progress")->Text(),
              QString("%1/%1").arg(Progression()->GetCombatStagesCount()));
    EXPECT_GE(Find("EndRunRewardsPopup/loot")->childItems().at(0)->property("amount").toInt(), reward);
    Tap("leaveButton");
    WaitForScreen(*this, Screens::WorldSelector);
    EXPECT_EQ(Await(Progression()->GetCharacterRunHighscore(Character::Swordsman)).ReachedWorld, 2);
}

// Each popup at the end of a boss fight pushes the next as it closes, and a change of screen may be under way just
// then: a popup pushed as a screen, as the cloud save's exit question is, holds one for a frame. The next one waits for
// it to end, and the road goes on to the summary.
TEST_F(RunEnd, ThePopupsAfterTheBossWaitForAChangeOfScreenThatTheirClosingMeets) {
    Boot();
    StartCampaignRun(*this);
    GoToTheBoss(*this);
    const auto flow = Get<IScreenFlowController>();
    const Lifetime watching;
    bool isArmed = false;
    int met = 0;
    // Acts only while armed, and pushes a screen at the very moment a popup closes, which is when
    // the game is about to push its own next popup.
    flow->OnPopupPop.Subscribe(watching, [&] {
        // Disarms before pushing, so each arming meets one closing. Without it, removing the
        // pushed popup would push yet another.
        if (!std::exchange(isArmed, false)) return;
        // If a change were already under way, the one counted below would not be known to come
        // from this push.
        ASSERT_FALSE(flow->IsInTransition());
        flow->PushScreen(Screens::GenericInfoPopup);
        // Adds 1 only if the push really began a change of screen. The total of 2 at the end
        // proves that both closings met one, and that the test did not pass merely because nothing
        // was in the way.
        met += flow->IsInTransition();
    });
    // Called once the game's next popup can be tapped, with the pushed one still open at index 0.
    // It is taken away so that the next closing begins without it.
    const auto closeTheOneInTheWay = [&] {
        RunUntil([&] { return flow->IsPopupOpen(Screens::GenericInfoPopup) && !flow->IsInTransition(); }, "it");
        Await(flow->RemovePopupAtIndex(0));
    };

    Win(*this);
    isArmed = true;
    Tap("collectButton");
    WaitFor(*this, "nextScreenButton");
    closeTheOneInTheWay();
    isArmed = true;
    Tap("nextScreenButton");
    WaitFor(*this, "leaveButton");
    closeTheOneInTheWay();
    EXPECT_EQ(met, 2);
    Tap("leaveButton");
    WaitForScreen(*this, Screens::WorldSelector);
}

// One row for the summary: how the run ended, the record stored before it opens, and what the
// screen and the defeat counter should make of them.
struct SummaryCase {
    CombatModeType mode;
    bool isVictory;
    int recordStage;
    bool showsBadge;
    int countedDefeats;
};
using RunSummary = BattleTable<SummaryCase>;

// The run stands at the second of three fights; a record is the furthest stage's index + 1.
TEST_P(RunSummary, ShowsTheBadgeForACampaignRecordAndCountsOnlyDefeats) {
    Start({});
    IgnoreErrors("ChaosChallengeProgression has no world");  // Whose win rate the screen would show.
    const auto defeats = std::make_shared<CountedDefeats>();
    // Registered after Start and before the summary opens, so that a defeat the summary reports
    // reaches the counter.
    GameServices::RegisterService<IStruggleBundleUnlockService>(defeats);
    Progression()->SetWorld(1, BundleResources::LoadAsset<WorldProgressionConfig>("test-battle", "world"),
                            GetParam().mode);
    Progression()->UpdateIsRunTrulyActive(true);
    // Index 1 is the second fight, which as a record reads 2. A stored 2 is therefore this run's
    // own record and earns the badge, while a stored 3 means that another run got further.
    SetCurrentStage(*Progression(), 1);
    Await(Progression()->UpdateRunHighscore(Character::Swordsman, {1, 1, GetParam().recordStage}));
    EndRunRewardsScreenGraphics::Open(GetParam().isVictory, false);
    WaitFor(*this, "leaveButton");
    EXPECT_EQ(Find("bestRun") != nullptr, GetParam().showsBadge);
    Tap("leaveButton");
    Advance(3);
    // Counted three seconds after leaving, so that a report made on the way out is included, and a
    // repeated one as well.
    EXPECT_EQ(defeats->count, GetParam().countedDefeats);
}

// The last row has a record of 1, which the run has passed, and still expects no badge, as the
// mode is not the campaign's. Being a victory, it counts no defeat either.
INSTANTIATE_TEST_SUITE_P(, RunSummary,
                         testing::Values(SummaryCase{CombatModeType::Standard, false, 2, true, 1},
                                         SummaryCase{CombatModeType::Standard, false, 3, false, 1},
                                         SummaryCase{CombatModeType::ChaosChallenge, true, 1, false, 0}));

class Quitting : public RestartTest {
protected:
    // Each launch is a process of its own, so what one saw reaches the next through a file.
    void Note(const QString& key, int value) {
        // The QSettings object lives for this one statement, and its destructor writes the file,
        // so the note is on disk before the game is quit.
        QSettings(folder.filePath("seen.ini"), QSettings::IniFormat).setValue(key, value);
    }
    int Noted(const QString& key) {
        // A key that was never noted reads as 0.
        return QSettings(folder.filePath("seen.ini"), QSettings::IniFormat).value(key).toInt();
    }
};

// What is tapped after the win; the game is quit in the frame of the last tap.
class QuittingAReward : public Quitting, public testing::WithParamInterface<QStringList> {};

// A pack left unchosen, on the win's panel or on the pack itself, is offered again when the run goes on, however often
// the game is quit there, and its card then joins the deck.
TEST_P(QuittingAReward, KeepsWhatWasGrantedGrantsNothingAgainAndOffersAnUnchosenPackAgain) {
    // The list of taps decides what has to be found later: a taken card, the coins for a skip, or
    // a pack that is still waiting. The empty list and the single collect both leave the pack
    // waiting.
    const bool takes = GetParam().contains("middleCard/take");
    const bool skips = GetParam().contains("skipButton");
    const bool leavesThePack = !takes && !skips;
    Launch([&](GameHarness& game) {
        StartCampaignRun(game);
        // Takes off some health so that the value differs from the one the run began with; a
        // restart that merely set the hero up anew would be noticed.
        Note("hp", Get<CombatPlayerCharacter>()->CurrentHP -= 7);
        // One card more than now, whether it is taken before the quit or only after the second
        // restart.
        Note("cards", DeckSize() + (takes || leavesThePack));
        const int before = Coins();
        const int reward = Win(game);
        // Worked out from the shown reward instead of read from the wallet. A skipped pack adds a
        // tenth rounded up: a reward of 95 gives (95 + 9) / 10 = 10.
        Note("coins", before + reward + (skips ? (reward + 9) / 10 : 0));
        for (const QString& button : GetParam()) game.Tap(button);
    });
    // Two restarts, because the first one could itself use up the pack or pay again. If the pack
    // was left, the first restart only sees it and quits on it once more, and the second takes the
    // card.
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        Launch([&](GameHarness& game) {
            game.OpenMainMenu();
            const int stage = Progression()->GetCurrentStageIndex();
            EXPECT_GT(stage, 0);
            game.Tap("continueButton");
            if (leavesThePack) {
                game.RunUntil([&] { return game.CanTap("middleCard/take"); }, "the pack again");
                EXPECT_EQ(Coins(), Noted("coins"));
                if (restart == 0) return;
                game.Tap("middleCard/take");
            }
            game.RunUntil([&] { return game.CanTap("choose"); }, "the paths");
            EXPECT_EQ(Progression()->GetCurrentStageIndex(), stage);
            EXPECT_EQ(Coins(), Noted("coins"));
            EXPECT_EQ(DeckSize(), Noted("cards"));
            EXPECT_EQ(BattleHarness::HeroHp(), Noted("hp"));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, QuittingAReward,
                         testing::Values(QStringList{}, QStringList{"collectButton"},
                                         QStringList{"collectButton", "middleCard/take"},
                                         QStringList{"collectButton", "skipButton"}));

TEST_F(Quitting, TheLastScreensOfARunNeitherPayAgainNorTakeAWonWorldBack) {
    Launch([&](GameHarness& game) {
        StartCampaignRun(game);
        GoToTheBoss(game);
        Win(game);
        // Noted before the triumph and the summary, so anything these screens paid, now or after
        // the restart, would show as a difference.
        Note("coins", Coins());
        game.Tap("collectButton");
        game.Tap("nextScreenButton");
        WaitFor(game, "leaveButton");
    });
    Launch([&](GameHarness& game) {
        game.OpenMainMenu();
        EXPECT_FALSE(Progression()->HasStandardRunActive());
        game.Tap("playButton");
        WaitForScreen(game, Screens::WorldSelector);
        // Leaves five seconds in the world selector for a late payment to arrive before the coins
        // are compared.
        game.Advance(5);
        EXPECT_EQ(Coins(), Noted("coins"));
        EXPECT_EQ(game.Await(Progression()->GetCharacterRunHighscore(Character::Swordsman)).ReachedWorld, 2);
    });
}

TEST_F(Quitting, AResumedBattleIsNoNewTryButTheOneAfterAPathChoiceIs) {
    const auto tries = [](GameHarness& game) {
        return game.Await(GetEncounterTriesForCurrentBattle(*Get<IEncounterTriesService>()));
    };
    Launch([](GameHarness& game) { StartCampaignRun(game); });
    Launch([&](GameHarness& game) {
        game.OpenMainMenu();
        game.Tap("continueButton");
        game.RunUntil(BattleHarness::CanAct, "the resumed battle");
        // The battle was entered in the launch before and is entered again here, yet it stays at
        // one try.
        EXPECT_EQ(tries(game), 1);
        Win(game);
    });
    Launch([&](GameHarness& game) {
        ContinueToThePathChoice(game);
        std::vector<TriggerExecutionMoment> moments;
        const Lifetime listening;
        // Listens from before the next battle is set up until the hero can act, to show that going
        // on with a run does not set off the start of a run again.
        Get<ICombatTriggerService>()->OnMoment.Subscribe(
            listening, [&](TriggerExecutionMoment moment) { moments.push_back(moment); });
        game.Await(Progression()->SetCurrentEncounterVariationIndex(0));
        // The stages after the chosen path need not be battles, so the run is moved on until one
        // is. The configuration is asked for anew in each round because the stage has changed.
        while (!game.Await(Progression()->GetCurrentEncounterStageConfig())->HasCombatEncounter()) {
            game.Await(Progression()->IncrementCurrentStage());
        }
        game.Await(Get<ICombatInitializer>()->NextCombat(game.Await(Progression()->GetCurrentEncounterConfig())));
        game.RunUntil(BattleHarness::CanAct, "the second battle");
        // The new battle has a count of its own, which its start has raised to one.
        EXPECT_EQ(tries(game), 1);
        EXPECT_THAT(moments, testing::Not(testing::Contains(TriggerExecutionMoment::StartOfRun)));
    });
}

// The swordsman's tokens in the wallet, or in the run's loot.
int SwordsmanTokens(GameHarness& game, bool inLoot = false) {
    // Sums the three kinds, so the callers need not know which of them a win pays out.
    int tokens = 0;
    for (const Credits token :
         {Credits::SwordsmanEquipTokenAtk, Credits::SwordsmanEquipTokenDef, Credits::SwordsmanEquipTokenHP}) {
        tokens += inLoot ? game.Await(Get<ILootAcquiredService>()->GetLoot(token)).Amount
                         : static_cast<int>(Get<ICredits>()->GetCreditValue(token));
    }
    return tokens;
}

// A first win pays at once, before the win reward. Whether it is the world's last battle, and whether the game is quit
// in the frame the win's points are counted or once their pay is on show. Either way the win's own coins, pack and
// piggy bank points are the player's already, and the loot counts all that the wallet got.
class QuittingAPaidWin : public Quitting, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(QuittingAPaidWin, NeitherBringsTheBattleBackNorCountsItsPointsTwice) {
    const auto [isBoss, isPayOnShow] = GetParam();
    const auto points = [] { return Get<IAdventurePointsTrackerService>()->GetPoints("swordsman_keys"); };
    const auto piggyPoints = [](GameHarness& game) {
        return game.Await(Get<IPiggyBankService>()->GetCurrentPiggyPoints());
    };
    Launch([&](GameHarness& game) {
        // Set before the run starts; the checks at the end expect the win to have raised the piggy
        // bank's points.
        SetRemoteValue("PiggyBank",
                       R"({"HcValueComparisonBase": 3, "TargetWorldForUnlockTrigger": 1, "FillRateModifier": 1})");
        StartCampaignRun(game);
        if (isBoss) GoToTheBoss(game);
        const int before = points();
        Note("coinsBefore", Coins());
        Note("tokensBefore", SwordsmanTokens(game));
        Note("piggyBefore", piggyPoints(game));
        // Started directly and not through Win, which would go on to the win reward and so past
        // both moments at which the game is to be quit.
        StartBattleCoroutine(CoroutineFlag::EndCombat, Get<ICombatInitializer>()->EndCombatProcedure(true));
        if (isPayOnShow) {
            WaitFor(game, "GenericRewardsPopup/collectRewards");
        } else {
            game.RunUntil([&] { return points() != before; }, "the won battle's points");
        }
        // Everything is noted in the frame of the quit. The next launch has to find the same
        // amounts, which shows both that they were already saved and that nothing is paid a second
        // time.
        Note("coins", Coins());
        Note("points", points());
        Note("tokens", SwordsmanTokens(game));
        Note("piggy", piggyPoints(game));
    });
    Launch([&](GameHarness& game) {
        // After the boss the run is over and the next world is reached, so there is no pack to
        // return to. Otherwise the run goes on with the pack of the won battle.
        if (isBoss) {
            game.OpenMainMenu();
            EXPECT_FALSE(Progression()->HasStandardRunActive());
            EXPECT_EQ(game.Await(Progression()->GetCharacterRunHighscore(Character::Swordsman)).ReachedWorld, 2);
        } else {
            game.OpenMainMenu();
            game.Tap("continueButton");
            game.RunUntil([&] { return game.CanTap("middleCard/take"); }, "the won battle's pack");
            const int cards = DeckSize();
            game.Tap("middleCard/take");
            game.RunUntil([&] { return game.CanTap("choose"); }, "the paths");
            EXPECT_EQ(DeckSize(), cards + 1);
            EXPECT_EQ(Progression()->GetRunProgression(CombatModeType::Standard).TotalWonBattles, 1);
            // What the wallet gained in tokens has to be in the run's loot too, even though the
            // game quit in between.
            EXPECT_EQ(SwordsmanTokens(game, true), Noted("tokens") - Noted("tokensBefore"));
        }
        EXPECT_GT(Noted("coins"), Noted("coinsBefore"));
        EXPECT_EQ(Coins(), Noted("coins"));
        EXPECT_EQ(points(), Noted("points"));
        // A gain in tokens is required only when their pay was on show. In the earlier frame it is
        // enough that the restart finds as many as were noted.
        if (isPayOnShow) EXPECT_GT(Noted("tokens"), Noted("tokensBefore"));
        EXPECT_EQ(SwordsmanTokens(game), Noted("tokens"));
        EXPECT_GT(Noted("piggy"), Noted("piggyBefore"));
        EXPECT_EQ(piggyPoints(game), Noted("piggy"));
    });
}

INSTANTIATE_TEST_SUITE_P(, QuittingAPaidWin, testing::Combine(testing::Bool(), testing::Bool()));

// Killed on any frame after a boost was watched, the game has doubled the coins and improved the pack, or done
// neither.
class BoostKills : public KillTest {};

TEST_F(BoostKills, NeverDoubleTheCoinsWithoutThePack) {
    KillAfterEachAndRestart(
        {0, 1, 2, 3},
        [&](GameHarness& game) {
            StartCampaignRun(game);
            const int before = Coins();
            const int reward = Win(game);
            // The balance with the single reward in it, kept before the boost is tapped, so it
            // holds for a kill on any of the four frames.
            Keep("paid", before + reward);
            Keep("reward", reward);
            game.Tap("boostButton");
            game.RunUntil([&] { return !game.Find("boostButton"); }, "the ad to end");
        },
        [&](GameHarness& game) {
            game.OpenMainMenu();
            // The waiting pack tells which of the two states was saved: Uncommon is the improved
            // one. If 600 coins were kept with a reward of 100, the wallet must hold 700 with that
            // pack and 600 with any other.
            const bool isUpgraded =
                Progression()->GetRunProgression(CombatModeType::Standard).CurrentPendingCardPack == "Uncommon";
            EXPECT_EQ(Coins(), Kept("paid").toInt() + (isUpgraded ? Kept("reward").toInt() : 0));
        });
}

// Killed on any frame once the won battle has moved the run on, the game has paid the battle and counted its
// adventure points, or done neither and offers the battle again; a restart never counts them a second time. Whether it
// is the world's last battle.
class WinKills : public KillTest, public testing::WithParamInterface<bool> {};

TEST_P(WinKills, PayTheBattleAndItsAdventurePointsTogetherOrNeither) {
    const bool isBoss = GetParam();
    const auto points = [] { return Get<IAdventurePointsTrackerService>()->GetPoints("swordsman_keys"); };
    // The win is written some ten frames after the run has moved on, and twenty after at the boss.
    int paidCases = 0;
    for (int frames = 0; frames <= 20; ++frames) {
        SCOPED_TRACE(frames);
        // A folder for each frame, so every kill begins with a new game and not with the leftovers
        // of the one before.
        UseFolder(QString("frame%1").arg(frames));
        KillAfter(frames, [&](GameHarness& game) {
            StartCampaignRun(game);
            if (isBoss) GoToTheBoss(game);
            Keep("coins", Coins());
            Keep("points", points());
            Keep("tokens", SwordsmanTokens(game));
            // Keeps how many points this battle is worth, taken from its own configuration before
            // the win moves the run to another stage.
            for (const auto& [counter, amount] :
                 game.Await(Progression()->GetCurrentEncounterConfig())->AdventurePointsForGenericReward) {
                if (counter->Id == "swordsman_keys") Keep("won", amount);
            }
            const int stage = Progression()->GetCurrentStageIndex();
            StartBattleCoroutine(CoroutineFlag::EndCombat, Get<ICombatInitializer>()->EndCombatProcedure(true));
            // The frames until the kill are counted from the moment the stage changes, not from
            // the start of the win.
            game.RunUntil([&] { return Progression()->GetCurrentStageIndex() != stage; }, "the run to move on");
        });
        Launch([&](GameHarness& game) {
            game.OpenMainMenu();
            // The coins decide whether the win was written before the kill. The points, the tokens
            // and the state of the run then all have to agree with that one answer.
            const bool isPaid = Coins() > Kept("coins").toInt();
            Keep("paid", isPaid);
            // The keys gain the battle's points and reach no target; the first win of the swordsman pays his first
            // onboarding tokens.
            const int wonPoints = Kept("won").toInt();
            // With no points to win, paid and unpaid would look the same and the check below would
            // prove nothing.
            ASSERT_GT(wonPoints, 0);
            const int tokens = SwordsmanTokens(game);
            // Run twice, on the main menu and again after continuing. The tokens are compared with
            // those found at the restart, so a payment repeated by the resumed run is caught as
            // well.
            const auto expectOnce = [&] {
                EXPECT_EQ(points(), Kept("points").toInt() + (isPaid ? wonPoints : 0));
                EXPECT_EQ(SwordsmanTokens(game) > Kept("tokens").toInt(), isPaid);
                EXPECT_EQ(SwordsmanTokens(game), tokens);
            };
            expectOnce();
            // The run is gone only after a paid win over the boss; in the other three cases there
            // is something to continue.
            EXPECT_EQ(Progression()->HasStandardRunActive(), !isBoss || !isPaid);
            if (isBoss && isPaid) return;
            game.Tap("continueButton");
            if (isPaid) {
                game.RunUntil([&] { return game.CanTap("middleCard/take"); }, "the won battle's pack");
            } else {
                game.RunUntil(BattleHarness::CanAct, "the battle again");
            }
            game.Advance(1);
            expectOnce();
        });
        paidCases += Kept("paid").toBool();
    }
    // The 21 kills, from frame 0 to 20, must fall on both sides of the writing. If all came before
    // it or all after it, the test would have checked only one of the two outcomes.
    EXPECT_GT(paidCases, 0) << "no kill came after the win was written";
    EXPECT_LT(paidCases, 21) << "no kill came before the win was written";
}

INSTANTIATE_TEST_SUITE_P(, WinKills, testing::Bool());

TEST_F(Quitting, ARunWhoseWorldIsMissingCanStillBeGivenUp) {
    Launch([](GameHarness& game) {
        GameHarness::InstallDownloads();
        // World 2 comes from downloaded content, which is put in place first and taken away in the
        // next launch.
        StartCampaignRun(game, 2);
        Win(game);
    });
    Launch([](GameHarness& game) {
        // Boots without opening the menu, so that the bundles are deleted and the network is off
        // before the run can be continued. Offline, the content cannot be fetched again.
        game.Boot();
        Get<IDLCService>()->DeleteAllDownloadedDLCBundles();
        OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline);
        game.OpenMainMenu();
        const int coins = Coins();
        game.ExpectError("DLC check invalid for world content");
        game.Tap("continueButton");
        game.Tap("GenericInfoPopup/closeButton");
        WaitFor(game, "abandonButton");
        game.Advance(0.5);
        // The back key raises the same question as the abandon button. Denying it has to keep the
        // run, so that it can be given up on purpose afterwards.
        game.Back();
        game.Tap("question/denyButton");
        game.Tap("abandonButton");
        game.Tap("question/confirmationButton");
        WaitFor(game, "playButton");
        // Giving up pays nothing and leaves the loot empty, and the end of the run is reported
        // once.
        EXPECT_EQ(Coins(), coins);
        EXPECT_THAT(game.Await(Get<ILootAcquiredService>()->GetAll()), IsEmpty());
        EXPECT_THAT(SentEvents("run_ended"), SizeIs(1));
        EXPECT_THAT(SentEvents("first_run_w2_ended"), SizeIs(1));
    });
    // A further launch shows that the giving up was saved and the run does not come back.
    Launch([](GameHarness& game) {
        game.OpenMainMenu();
        EXPECT_FALSE(Progression()->HasStandardRunActive());
    });
}

}  // namespace

}  // namespace vellmoor
