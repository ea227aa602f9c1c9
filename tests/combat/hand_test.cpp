/*
 * Drives a running battle through pointer input and direct calls on the card manager, then checks
 * piles, action points, hit points and sent events. A test starts a battle with a chosen deck,
 * acts on cards by slot, lets game time pass and compares the result. Time moves on only when a
 * test asks for it, so the steps between input and check decide which part of an animation or
 * coroutine is seen. Many tests end with one shared check that hand, slots and card graphics
 * agree. The pile counts rely on a hand of three and a deck of eight, unless a test sets another
 * size.
 */
#include "cards/deck_viewer/deck_viewer_graphics.h"
#include "cards/views/deck_graphics.h"
#include "cards/views/list_cards.h"
#include "combat/engine/combat_trigger_service.h"
#include "combat/engine/i_action_counter.h"
#include "combat/engine/i_combat_initializer.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "combat/pause/pause_graphics.h"
#include "combat/tooltips/combat_tooltip_graphics.h"
#include "content/localization/i_localization.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "platform/async/time.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"
#include "platform/services/preferences.h"
#include "platform/text/label.h"
#include "run/i_progression_manager.h"
#include "support/battle_test.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using Moment = TriggerExecutionMoment;

// A deck entry with the hit step alone. Played once, it costs one action point and takes an enemy
// from 100 to 94, which is how the tests tell that it was played exactly once.
constexpr auto kHit = R"(["@cards/steps/hit"])";
// In stage coordinates. Releasing a free card here plays it, so a test that expects no play proves
// that something held the card back.
constexpr QPointF kOverTheEnemies(270, 400);

class Hand : public BattleTest {
protected:
    static Ref<ICardManager> Cards() { return Get<ICardManager>(); }
    // The draw pile, the hand and the discard pile.
    static std::vector<std::size_t> Counts() {
        // Exiled cards are in none of the three, so the sum drops by one with each exile.
        return {Cards()->GetDrawPileCards().size(), Cards()->GetHand().size(), Cards()->GetDiscardPileCards().size()};
    }
    // World positions have their origin at the centre of the stage, while the pointer helpers
    // count from its corner. Adding the centre turns the first into the second.
    static QPointF OnStage(const QQuickItem* item) { return WorldPosition(item) + Stage::kCentre; }

    // Each card of the hand rests in a slot of its own, and no other card is left on the screen.
    void ExpectTidyHand() {
        // Gives cards that are still flying or shrinking time to arrive. Anything that depends on
        // a shorter moment must be checked before this call.
        Advance(1.5);
        std::set<const CardSlotGraphics*> taken;
        for (const auto& card : Cards()->GetHand()) {
            // The insertion fails if an earlier card already claimed the same slot.
            EXPECT_TRUE(taken.insert(card->CardSlot).second);
            EXPECT_LT((OnStage(card.get()) - OnStage(card->CardSlot)).manhattanLength(), 0.5);
            EXPECT_NEAR(card->scale(), 1, 0.001);
        }
        // Catches graphics that outlive their card, such as a played card that was never removed.
        // With an empty hand it demands that none are left.
        EXPECT_EQ(FindAll<CardCombatGraphics>().size(), taken.size());
    }

    // Leaves the pointer down, so the caller has to release it.
    void Hold(int slot, QPointF at) {
        Press(OnStage(CardIn(slot).get()));
        MoveTo(at);
    }
    bool ShowsTooltip() const { return std::ranges::any_of(FindAll<TooltipGraphics>(), &TooltipGraphics::IsShown); }
};

TEST_F(Hand, ACardFollowsThePointerAndIsPlayedFromTheLineUp) {
    Start({.deck = {kHit}});
    const auto card = CardIn(0);
    // Read from the scene, so the test still holds if the layout moves the line.
    const double line = OnStage(FindAll<CardPlayAreaGraphics>().at(0)->limitLine).y();
    // Stage y grows downwards, so one unit more is just below the line: a release there returns
    // the card and costs nothing.
    Hold(0, {300, line + 1});
    EXPECT_EQ(OnStage(card.get()), QPointF(300, line + 1));
    EXPECT_TRUE(ShowsTooltip());
    EXPECT_FALSE(CanTap("endTurn"));
    Release({300, line + 1});
    ExpectTidyHand();
    EXPECT_FALSE(ShowsTooltip());
    EXPECT_TRUE(CanTap("endTurn"));
    EXPECT_EQ(ActionPoints(), 3);

    // Drops the moments recorded during the start, so that the list taken below covers this play
    // alone.
    TakeMoments();
    // Exactly on the line already counts as a play.
    Drag(card.get(), {300, line});
    Settle();
    EXPECT_EQ(EnemyHp(), 94);
    EXPECT_EQ(ActionPoints(), 2);
    std::vector moments = TakeMoments();
    std::erase_if(moments, [](Moment each) { return each != Moment::OnCardPlay && each != Moment::OnRedCardPlayed; });
    EXPECT_THAT(moments, ElementsAre(Moment::OnCardPlay, Moment::OnRedCardPlayed));
    // Eight cards begin as five in the draw pile and three in the hand. One is played and its slot
    // refilled, which leaves 4, 3 and 1.
    EXPECT_THAT(Counts(), ElementsAre(4, 3, 1));
    ExpectTidyHand();
}

TEST_F(Hand, AHeldCardStaysWholeOnTheScreenWhileTheFingerDecidesThePlay) {
    Start({.deck = {kHit}});
    const auto card = CardIn(0);
    const QRectF screen(0, 0, Stage::kWidth, Stage::kHeight);
    Press(OnStage(card.get()));
    for (const QPointF edge : {QPointF(0, 760), QPointF(540, 600), QPointF(540, 0), QPointF(0, 960), QPointF(2, 2)}) {
        MoveTo(edge);
        Advance(0.5);
        // Mapping to the stage root includes the scale and offset of every parent, so the check
        // covers the face as it is drawn.
        const QRectF face = card->face->mapRectToItem(Stage::Root(), card->face->boundingRect());
        EXPECT_TRUE(screen.contains(face)) << edge.x() << ", " << edge.y();
    }
    Release({2, 2});
    Settle();
    EXPECT_EQ(EnemyHp(), 94);
}

// Only the draw pile and the discard pile are shown with a title.
TEST(CardPiles, AreNamedOnlyIfTheyHaveATitle) {
    EXPECT_THAT([] { GetLocalizedName(static_cast<CardPile>(2)); },
                testing::ThrowsMessage<Error>("No Pile Name Locale defined for 2"));
}

TEST_F(Hand, TheLastActionDiscardsTheHandAndTheNextTurnReshuffles) {
    Start({.deckSize = 6});
    Play(0);
    Play(1);
    ReleaseCard(2);
    RunUntil([&] { return CanTap("endTurn"); });
    // Two refilled plays leave 1, 3 and 2. The third spends the last point, so its slot stays
    // empty and the two cards still held join it in the discard pile: 2 + 1 + 2 = 5.
    EXPECT_THAT(Counts(), ElementsAre(1, 0, 5));
    EXPECT_FALSE(Cards()->CanInteract());
    // Three cards were played, but the event belongs to the first alone.
    EXPECT_EQ(SentEvents("first_card_played").size(), 1);

    EndTurn();
    // One card is not enough for a hand of three, so the five discarded ones come back: 6 - 3
    // leaves 3 to draw.
    EXPECT_THAT(Counts(), ElementsAre(3, 3, 0));
    ExpectTidyHand();
}

TEST_F(Hand, ACardLeavesTheHandOnceWhateverItsStepsSay) {
    Start({.deck = {R"(["@cards/steps/exile", "@cards/steps/exile"])", R"(["@cards/steps/discard"])"}});
    TakeMoments();
    Play(0);
    // The second exile step finds the card already gone and must not raise the moment again.
    EXPECT_EQ(std::ranges::count(TakeMoments(), Moment::OnCardExile), 1);
    EXPECT_EQ(Cards()->GetExiledCardCount(), 1);
    EXPECT_THAT(Counts(), ElementsAre(4, 3, 0));
    Play(1);
    // Seven cards remain after the exile, and 3 + 3 + 1 still makes seven: a card that discards
    // itself is not discarded again when its play ends.
    EXPECT_THAT(Counts(), ElementsAre(3, 3, 1));
    ExpectTidyHand();
}

TEST_F(Hand, OnDrawStepsRunBeforeTheCardSettles) {
    // The first three cards fill the opening hand, so the fourth is drawn only when a slot is
    // freed. The armor therefore comes from the draw, not from a play.
    Start({.deck = {"[]", "[]", "[]", R"({"OnDrawCardBehaviour": ["@cards/steps/block"]})"}});
    Play(0);
    EXPECT_EQ(HeroArmor(), 5);
    ExpectTidyHand();
}

TEST_F(Hand, ACardRisesForItsDrawStepsFromWhereItStands) {
    Start({.deck = {kHit}});
    const auto card = CardIn(0);
    const QPointF slot = WorldPosition(card->CardSlot);
    // Moves the card off its slot, so that a rise measured from the slot would miss the expected
    // height by 100.
    SetWorldPosition(card.get(), slot + QPointF(40, 100));
    Await(card->AnimateOnDrawActivated(0));
    // The card also moves to the middle of the stage, which is x = 0 in world coordinates.
    EXPECT_NEAR(WorldPosition(card.get()).x(), 0, 0.5);
    EXPECT_NEAR(WorldPosition(card.get()).y(), slot.y() + 100 - card->onDrawHeight, 0.5);
    EXPECT_NEAR(card->scale(), card->onDrawScale, 0.001);
}

TEST_F(Hand, ACardInAStickySlotStaysPut) {
    Start({});
    Await(Cards()->ApplyStickinessOnRandomSlot());
    Await(Cards()->ApplyStickinessOnRandomSlot());
    const auto isStuck = [](const auto& card) { return card->CardSlot->IsLocked(); };
    const auto hand = Cards()->GetHand();
    // Two calls leave one locked slot, not two. This has to be an assertion because the search
    // result is dereferenced next.
    ASSERT_EQ(std::ranges::count_if(hand, isStuck), 1);
    const auto stuck = *std::ranges::find_if(hand, isStuck);
    Drag(stuck.get(), kOverTheEnemies);
    ExpectTidyHand();
    EXPECT_EQ(ActionPoints(), 3);

    Await(Cards()->ClearStickiness());
    Drag(stuck.get(), kOverTheEnemies);
    EXPECT_EQ(ActionPoints(), 2);
}

TEST_F(Hand, ACardHeldWhileTheHandIsSwitchedOffGoesBack) {
    Start({.deck = {kHit}});
    Hold(0, kOverTheEnemies);
    Cards()->SetInteraction(false);
    Release(kOverTheEnemies);
    ExpectTidyHand();
    EXPECT_FALSE(ShowsTooltip());

    Cards()->SetInteraction(true);
    Play(0);
    // One hit in all: had the release above played the card too, the enemy would be at 88.
    EXPECT_EQ(EnemyHp(), 94);
}

TEST_F(Hand, ACardPressedWhileAnotherIsPlayedShakesAndTheWaitFlashes) {
    Start({.deck = {kHit, kHit}});
    const auto waiting = CardIn(1);
    const auto refused = [&] { return waiting->refusalAnimator->IsPlaying(); };
    ReleaseCard(0);
    Step(3);
    // Without a play in progress the press below would simply pick the card up, and the refusal
    // would go untested.
    ASSERT_TRUE(IsPlayingACard(*Cards()));
    Press(OnStage(waiting.get()));
    Step(6);
    EXPECT_TRUE(refused());
    EXPECT_TRUE(Find("waiting")->isVisible());
    EXPECT_GT(Find("waiting")->scale(), 1.05);
    Release(kOverTheEnemies);
    Settle();
    ExpectTidyHand();
    // Only the first card was paid for. The refused press must not turn into a play on release.
    EXPECT_EQ(ActionPoints(), 2);

    Press(OnStage(waiting.get()));
    Step(6);
    EXPECT_FALSE(refused());
    Release(kOverTheEnemies);
    Settle();
    EXPECT_EQ(ActionPoints(), 1);
}

// The most game seconds from the release of a card until the hand takes the next one, and from the end of that turn
// until the next one is open. Most of it is the fixed delays of hits, armor and draws; the rest is ours to keep short.
struct PlayWait {
    // Also becomes the name of the test case, so it must be unique and made of letters, digits and
    // underscores.
    const char* card;
    double untilTheNextCard;
    double untilTheNextTurn;
};

using HandWaits = BattleTable<PlayWait>;

TEST_P(HandWaits, KeepThePlayerWaitingNoLongerThanTheyMust) {
    const PlayWait& wait = GetParam();
    Start({.deck = {wait.card}});
    const auto secondsUntil = [&](const std::function<bool()>& isDone) {
        int frames = 0;
        // The limit of 600 frames turns a hand that never opens into a failed comparison instead
        // of an endless loop.
        for (; !isDone() && frames < 600; ++frames) Step();
        return frames * kFrameSeconds;
    };
    ReleaseCard(0);
    // One uncounted frame lets the release take effect. Otherwise the hand could still look open
    // and the measured wait would be zero.
    Step();
    EXPECT_LE(secondsUntil([] { return CanAct() && Get<ICardManager>()->CanInteract(); }), wait.untilTheNextCard);
    EXPECT_TRUE(CanTap("endTurn"));
    PressEndTurn();
    Step();
    EXPECT_LE(secondsUntil([this] { return CanAct() && CanTap("endTurn"); }), wait.untilTheNextTurn);
}

INSTANTIATE_TEST_SUITE_P(Cards, HandWaits,
                         testing::Values(PlayWait{"slash", 0.65, 2.55}, PlayWait{"brace", 0.55, 2.55},
                                         PlayWait{"wild_swing", 1.4, 2.55}, PlayWait{"fresh_grip", 0.85, 3.35},
                                         PlayWait{"walking_keep", 1.25, 2.55}),
                         [](const auto& info) { return std::string(info.param.card); });

TEST_F(Hand, ACardReleasedDuringThePauseIsNotPlayed) {
    Start({});
    Hold(0, kOverTheEnemies);
    Back();
    Advance(0.5);
    Release(kOverTheEnemies);
    Tap("resume");
    ExpectTidyHand();
    EXPECT_EQ(ActionPoints(), 3);
    EXPECT_TRUE(CanTap("endTurn"));
}

TEST_F(Hand, APlayThatIsCutShortIsNoLongerBeingPlayed) {
    Start({.deck = {kHit}});
    ReleaseCard(0);
    Step(10);
    ASSERT_TRUE(IsPlayingACard(*Cards()));
    StopCoroutine(CoroutineFlag::PlayCards);
    StopCoroutine(CoroutineFlag::Card);
    // Checked before another frame runs: stopping the coroutines must itself clear the state.
    EXPECT_FALSE(IsPlayingACard(*Cards()));
    ExpectTidyHand();
}

TEST_F(Hand, AStoppedOrEmptyRefillLosesNoSlot) {
    Start({.deckSize = 4});
    Await(Cards()->DiscardHand());
    const RoutineHandle stopped = StartBattleCoroutine(CoroutineFlag::None, Cards()->TryToRefillHand());
    Step();
    // Stopped after a single frame, in the middle of its work. A slot it had reserved must be free
    // for the next refill.
    stopped.Stop();
    // Both want the one card that is left in the draw pile.
    StartBattleCoroutine(CoroutineFlag::None, Cards()->TryToRefillHand());
    Await(Cards()->TryToRefillHand());
    Advance(3);
    // All four cards are accounted for: three in the hand and one left after the discard pile came
    // back.
    EXPECT_THAT(Counts(), ElementsAre(1, 3, 0));

    const BattlePiles piles = Get<ICombatInitializer>()->SetupPlayerDeck();
    Await(Cards()->ResetCards(piles.draw, piles.discard));
    Await(Cards()->TryToRefillHand());
    EXPECT_THAT(Counts(), ElementsAre(1, 3, 0));
    ExpectTidyHand();
}

TEST_F(Hand, HastyPlayNeitherLosesNorDoublesACard) {
    constexpr auto kRestart = R"([{"type": "RestartHandBehavior"}])";
    Start({.deck = {kHit, kRestart,
                    R"({"OnDrawCardBehaviour": ["@cards/steps/block"], "CardBehaviour": ["@cards/steps/discard"]})"},
           .deckSize = 6,
           .enemies = {R"({"StartingHP": 9000})"}});
    // The fixed seed repeats the same moves on each run, so a failure can be reproduced.
    QRandomGenerator dice(6);
    for (int move = 0; move < 600; ++move) {
        // Picks one of three slots, at x = 95, 270 or 445.
        Press(QPointF(95 + 175 * dice.bounded(3), 736));
        const QPointF target(dice.bounded(540), 300 + dice.bounded(400));
        MoveTo(target);
        Step(dice.bounded(20));
        Release(target);
        if (dice.bounded(4) == 0) TapAt({446, 905});
        Step(dice.bounded(20));
    }
    Advance(5);
    EndTurn();
    // Guards the test itself: if the random input ended hardly any turns, the counts below would
    // prove little.
    EXPECT_GT(Get<ICombatInitializer>()->Turns(), 10);
    const auto counts = Counts();
    EXPECT_EQ(counts[1], 3);
    // Six cards less three in the hand. A lost card gives a smaller sum, a doubled one a larger.
    EXPECT_EQ(counts[0] + counts[2], 3);
    ExpectTidyHand();
}

TEST_F(Hand, RunCardsAreSavedAndTemporaryCardsAreNot) {
    Start({.deck = {"slash"}, .deckSize = 4});
    // Starts the routine instead of awaiting it, because the tap has to come while it is still
    // running.
    const auto add = [&](Routine adding) {
        const RoutineHandle handle = StartBattleCoroutine(CoroutineFlag::None, std::move(adding));
        Advance(1);
        TapAt({10, 300});
        RunUntil([&] { return !handle.IsRunning(); });
    };
    const Ref<CardConfig> slash = CardIn(0)->Card->Config;
    add(Cards()->AddTemporaryCards(CardPile::Deck, {std::make_shared<Card>(slash)}));
    EXPECT_THAT(Counts(), ElementsAre(2, 3, 0));
    EXPECT_EQ(Get<CombatPlayerCharacter>()->Deck->Cards.size(), 4);

    add(Cards()->AddRunCards(CardPile::Discard, {std::make_shared<Card>(slash)}));
    EXPECT_THAT(Counts(), ElementsAre(2, 3, 1));
    // The card from the start and the run card. A third would mean that the temporary card was
    // saved as well.
    EXPECT_EQ(std::ranges::count(Await(Cards()->GetDeckCards()), slash, &Card::Config), 2);
}

TEST_F(Hand, ThePileViewerHandsTheCardsBack) {
    Start({.deck = {kHit}});
    Tap("drawPile");
    Advance(0.5);
    EXPECT_EQ(FindAll<CardDeckViewerGraphics>().size(), 5);
    Tap("closeButton");
    Settle();
    Play(0);
    EXPECT_EQ(EnemyHp(), 94);
}

TEST_F(Hand, NoCardIsPlayedWithoutAnActionPoint) {
    Start({.deck = {kHit}});
    RemoveActionPoints(*Get<IActionCounter>(), 3);
    // Opening and closing the viewer must not make the hand playable again while there are no
    // points.
    Tap("drawPile");
    Tap("closeButton");
    Settle();
    DragFrom(OnStage(CardIn(0).get()), kOverTheEnemies);
    Settle();
    EXPECT_EQ(EnemyHp(), 100);
    EndTurn();
    EXPECT_EQ(ActionPoints(), 3);
}

TEST_F(Hand, ItStaysShutForTheStepsThatFollowARandomPlay) {
    Start({.deck = {R"([{"type": "PlayRandomCardOfATypeFromPoolBehaviour"}, "@cards/steps/hit"])"}});
    ReleaseCard(0);
    RunUntil([] { return Cards()->CanInteract(); });
    // Looks at the first frame in which the hand is open: by then the hit after the random card
    // must be over too.
    EXPECT_FALSE(IsPlayingACard(*Cards()));
}

// As when the combo strikes an enemy that answers with a curse.
TEST_F(Hand, ACardThatArrivesBetweenPlaysLocksNeitherTheHandNorThePause) {
    Start({.deck = {kHit}});
    StartBattleCoroutine(
        CoroutineFlag::None,
        Cards()->AddTemporaryCards(CardPile::Discard, {std::make_shared<Card>(CardIn(0)->Card->Config)}));
    Advance(1);
    Back();
    Advance(1);
    // Either the clock runs or the pause can be left. A stopped clock without a usable resume
    // button would lock the battle.
    EXPECT_TRUE(Time::Scale() > 0 || CanTap("resume"));
    Settle();
    Play(0);
    EXPECT_EQ(EnemyHp(), 94);
}

TEST_F(Hand, TooltipsOpenOnlyOnThePlayersTurnAndCloseWithTheBackKey) {
    Start({});
    const CombatTooltipGraphics* tooltip = Get<ICombatInitializer>()->GetCombatTooltipGraphics();
    const TooltipOpenData rage{.Type = CombatTooltipType::PlayerStatusToolTip, .Turn = 2, .IsInfinite = true};
    OpenCombatTooltip({.Type = CombatTooltipType::EnemyTellingToolTip});
    OpenCombatTooltip(rage);
    Advance(0.5);
    EXPECT_THAT(FindAll<TooltipInfoHolderGraphics>(), ElementsAre(tooltip->playerStatusTooltip));
    // The tooltip is given two turns, but an infinite status shows no turn count.
    EXPECT_FALSE(tooltip->playerStatusTooltip->turnHolder->isVisible());
    Back();
    Advance(0.5);
    EXPECT_FALSE(tooltip->panelRoot->isVisible());
    // With the tooltip closed, the same key now opens the pause.
    Back();
    Tap("resume");

    PressEndTurn();
    OpenCombatTooltip(rage);
    EXPECT_FALSE(tooltip->panelRoot->isVisible());
}

TEST_F(Hand, ThePauseStopsTheClockAndKeepsItsOptions) {
    Start({});
    PauseGraphics::CanPause = false;
    Await(PauseGraphics::Open());
    PauseGraphics::CanPause = true;
    Preferences::SetString("user-id", "");
    Tap("pause");
    Await(PauseGraphics::Open());
    ASSERT_NE(Find<Label>("PausePopup/playerId"), nullptr) << "shown also before any account has an id";
    EXPECT_EQ(Find<Label>("PausePopup/playerId")->Text(), "Player ID: ");
    Tap("speed2");
    // A second tap on the chosen speed must leave it on.
    Tap("speed2");
    Tap("comboToggle");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Find<Toggle>("speed2")->IsOn());
    EXPECT_FALSE(Find<Toggle>("speed1")->IsOn());
    // The fallback is 1, so a 0 can only come from a value that the toggle stored.
    EXPECT_EQ(Preferences::GetInt("SkipCombo", 1), 0);
    // Three attempts to open, one event: neither the forbidden one nor the one made while the
    // pause was already open counts.
    EXPECT_EQ(SentEvents("pause_opened").size(), 1);
    Back();
    Advance(0.5);
    // The speed chosen during the pause takes effect only once the pause has closed.
    EXPECT_EQ(Time::Scale(), 2);

    // Giving up asks nothing more: the pause closes first, and the run is given up once it has gone.
    Tap("pause");
    Tap("giveUp");
    EXPECT_EQ(SentEvents("run_give_up").size(), 1);
    EXPECT_TRUE(Find<PauseGraphics>("PausePopup")->IsClosing());
    EXPECT_FALSE(IsOver());
    RunUntil(IsOver);
    EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::PausePopup));
    // Counted again after the end, since closing the pause must not send the event a second time.
    EXPECT_EQ(SentEvents("run_give_up").size(), 1);
}

}  // namespace
}  // namespace vellmoor
