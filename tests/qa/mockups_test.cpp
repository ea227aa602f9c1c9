/*
 * Tests two testers' screens through taps: one that shows enemies with their speech lines, and a
 * popup that puts chosen cards into a running battle. The enemy tests open the screen from the
 * main menu and vary the state of the downloads, since the list fills world by world. The card
 * tests start a battle, open the popup over it, and compare its grid with the hand, the deck and
 * the draw pile. Both groups also check that the game takes touches again once the screen or popup
 * is left.
 */
#include "cards/deck.h"
#include "cards/deck_viewer/deck_viewer_graphics.h"
#include "cards/views/list_cards.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "combat/presentation/combatant_widgets.h"
#include "content/localization/i_localization.h"
#include "platform/animation/figure.h"
#include "platform/services/outside_services.h"
#include "qa/mockups/card_mockup_graphics.h"
#include "qa/mockups/enemy_speech_mockup_graphics.h"
#include "qa/saved_state_menu_ui.h"
#include "qa/tools_panel/qa_tools.h"
#include "support/battle_test.h"
#include "ui/kit/button.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

// Throws for an unknown name, so a renamed tool stops the test with that name instead of a bad
// access. The reference goes into the tools' own list.
const QaTools::Tool& ToolNamed(const QString& name) {
    const auto& tools = QaTools::Tools();
    const auto tool = std::ranges::find(tools, name, &QaTools::Tool::name);
    if (tool == tools.end()) throw Error("No testers' tool " + name);
    return *tool;
}

// Opens the dropdown, then taps the option by its number: worldFilter with 3 taps
// "worldFilter/opener" and "worldFilter/option3". The number is not an index into Options():
// option 3 shows World3, which stands at index 2 there.
void Choose(Harness& game, const QString& dropdown, int option) {
    game.Tap(dropdown + "/opener");
    game.Tap(QString("%1/option%2").arg(dropdown).arg(option));
}

class QaEnemySpeechMockup : public GameTest {
protected:
    // From the testers' menu over the main menu, once every world's enemies are listed.
    EnemySpeechMockupGraphics& OpenScreen(const std::function<void()>& beforeOpening = {}) {
        OpenMainMenu();
        // Runs once the main menu is up, so a test can cut the network without disturbing the
        // start of the game.
        if (beforeOpening) beforeOpening();
        ToolNamed("qa.mockups.enemy_tool").open();
        RunUntil(
            [&] {
                // The screen can be absent for some frames after the tool is called, and present
                // before its list is complete, so both are waited for.
                const auto* screen = Find<EnemySpeechMockupGraphics>("EnemySpeechMockup");
                return screen && screen->IsListBuilt();
            },
            "the enemy list");
        Step();
        return *Find<EnemySpeechMockupGraphics>("EnemySpeechMockup");
    }

    QString Bubble() const { return Find<SpeechBubbleGraphics>("SpeechBubble")->speechTextField->Text(); }
    QString Counter() const { return Find<Label>("speechCounter")->Text(); }
    // Entries carry the enemy's name as their object name, the same name that Tap uses. Entries
    // hidden by the world filter are found too.
    static EnemyMockupEntryGraphics& Entry(const EnemySpeechMockupGraphics& screen, const QString& enemy) {
        for (const EnemyMockupListEntry& entry : screen.EnemyButtons()) {
            if (entry.EnemyMockupEntry->objectName() == enemy) return *entry.EnemyMockupEntry;
        }
        throw Error("No entry for " + enemy);
    }
};

TEST_F(QaEnemySpeechMockup, StepsThroughAWorldThreeEnemysLinesInSpanish) {
    // The enemy used here belongs to world 3, which is listed only when its download is there.
    InstallDownloads();
    EnemySpeechMockupGraphics& screen = OpenScreen();
    // Each tap moves on to another language. The loop stops as soon as Spanish is reached, and
    // after three taps at the latest, so it cannot run on forever if Spanish is not offered.
    for (int tap = 0; tap < 3 && Get<ILocalization>()->CurrentLanguage() != "es"; ++tap) Tap("languageButton");
    ASSERT_EQ(Get<ILocalization>()->CurrentLanguage(), "es");
    EXPECT_EQ(Find<Button>("languageButton")->Caption(), "Español");

    EXPECT_THAT(screen.worldDropdown->Options(), ElementsAre("World1", "World2", "World3", "World4", "World5"));
    Choose(*this, "worldFilter", 3);
    int shown = 0;
    for (const EnemyMockupListEntry& entry : screen.EnemyButtons()) {
        // The filter hides entries and does not remove them, so the whole list is walked and each
        // entry's visibility is compared with its world.
        EXPECT_EQ(entry.EnemyMockupEntry->isVisible(), entry.WorldID == 3)
            << qPrintable(entry.EnemyMockupEntry->objectName());
        shown += entry.WorldID == 3;
    }
    EXPECT_GT(shown, 10);
    EXPECT_EQ(Entry(screen, "geode_wyrm").enemyName->Text(), "Ozmarra, la Meseta Dormida");

    Tap("geode_wyrm");
    EXPECT_EQ(Counter(), "Number: 1 | 3");
    EXPECT_EQ(Bubble(), "Mmm. Cinco siglos más...");
    const std::pair<const char*, QString> steps[] = {
        {"nextButton", "¿Quién me escarba la espalda?"},     {"nextButton", "Para. Despierta no te gustaré."},
        {"nextButton", "Mmm. Cinco siglos más..."},          {"previousButton", "Para. Despierta no te gustaré."},
        {"previousButton", "¿Quién me escarba la espalda?"},
    };
    // The counter wraps at both ends. From 1 of 3, three steps forward give 2, 3 and 1 again; a
    // step back from 1 gives 3, and one more gives 2.
    const QString counters[] = {"Number: 2 | 3", "Number: 3 | 3", "Number: 1 | 3", "Number: 3 | 3", "Number: 2 | 3"};
    for (int step = 0; step < 5; ++step) {
        Tap(steps[step].first);
        EXPECT_EQ(Bubble(), steps[step].second) << "step " << step;
        EXPECT_EQ(Counter(), counters[step]) << "step " << step;
    }
    EXPECT_TRUE(Find<SpeechBubbleGraphics>("SpeechBubble")->speechContainer->isVisible());
}

// A silent enemy is grey and says that it has nothing to say; another enemy takes the figure's place and starts again
// at its first line.
TEST_F(QaEnemySpeechMockup, ASilentEnemyIsGreyAndAnotherEnemyReplacesTheFigure) {
    InstallDownloads();
    EnemySpeechMockupGraphics& screen = OpenScreen();
    Tap("nextButton");
    EXPECT_EQ(Counter(), "") << "Nothing to step through before an enemy is chosen";

    Choose(*this, "worldFilter", 3);
    // The tint tells the two kinds of enemy apart in the list: grey for one without lines, green
    // for one that has some.
    EXPECT_EQ(Entry(screen, "basket_cobra").Tint(), QColor::fromRgbF(0.5, 0.5, 0.5, 0.4));
    EXPECT_EQ(Entry(screen, "geode_wyrm").Tint(), QColor::fromRgbF(0, 1, 0, 1));
    // Steps one frame first, so that a figure being removed has left the body before its children
    // are listed.
    const auto figures = [&] {
        Step();
        QStringList sources;
        for (QQuickItem* child : screen.animatedBody->childItems()) sources << qobject_cast<Figure*>(child)->Source();
        return sources;
    };

    Tap("geode_wyrm");
    // Moves to the second line on purpose. The next enemy has a single line, so a position carried
    // over from this one would point past its end.
    Tap("nextButton");
    EXPECT_EQ(Counter(), "Number: 2 | 3");
    // A QPointer turns null when its object is deleted, so the check below accepts a figure that
    // is gone as well as one that is marked as destroyed.
    const QPointer<QQuickItem> wyrm = screen.CurrentFigure();
    Tap("bottle_genie");
    EXPECT_EQ(Counter(), "Number: 1 | 1");
    EXPECT_EQ(Bubble(), "You wished for a beating? Granted!");
    EXPECT_THAT(figures(), ElementsAre("enemy/animated-body/world-3/bottle_genie")) << "Never two figures at once";
    EXPECT_TRUE(!wyrm || IsDestroyed(wyrm));

    Tap("basket_cobra");
    EXPECT_EQ(Bubble(), "Does Not Have Speech");
    EXPECT_EQ(Counter(), "");
    // With no lines to step through, both buttons have to leave the text as it is in place of
    // wrapping around zero lines.
    for (const char* step : {"nextButton", "previousButton"}) {
        Tap(step);
        EXPECT_EQ(Bubble(), "Does Not Have Speech");
    }
    EXPECT_THAT(figures(), ElementsAre("enemy/animated-body/world-3/basket_cobra"));
}

// Worlds 2 to 5 are downloads. Without a connection their enemies are left out, and the screen still takes touches and
// can be left, even after the testers' menu over it has opened it once more.
TEST_F(QaEnemySpeechMockup, WorldsThatCannotBeLoadedAreLeftOutAndTheScreenCanBeLeft) {
    // The network goes offline after the main menu has opened, so it is the enemy list that meets
    // the failed downloads.
    EnemySpeechMockupGraphics& screen =
        OpenScreen([] { OutsideServices::SetMode(OutsideService::Network, ServiceMode::Offline); });
    ExpectError("FileStore is offline|No data came|Could not fetch asset bundle");
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    ASSERT_FALSE(screen.EnemyButtons().empty());
    for (const EnemyMockupListEntry& entry : screen.EnemyButtons()) EXPECT_EQ(entry.WorldID, 1);
    // Each world that could not be loaded is reported once; a second report would fail the test as
    // well.
    for (int world = 2; world <= 5; ++world) {
        EXPECT_THAT(Logged(QString("enemy/configs/world-%1 are left out").arg(world)), testing::SizeIs(1));
    }

    // Opening the tool again must neither replace the screen nor append the enemies a second time.
    const std::size_t listed = screen.EnemyButtons().size();
    ToolNamed("qa.mockups.enemy_tool").open();
    Advance(5);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked()) << qPrintable(DescribeState());
    EXPECT_EQ(Find<EnemySpeechMockupGraphics>("EnemySpeechMockup"), &screen) << "The same screen stays";
    EXPECT_EQ(screen.EnemyButtons().size(), listed);
    EXPECT_TRUE(CanTap("closeButton"));
    Tap("closeButton");
    // The touch block can outlast the change of screen, so the two are waited for one after the
    // other.
    RunUntil([] { return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::MainMenu; }, "the main menu");
    RunUntil([] { return !Get<ITouchBlockerService>()->IsBlocked(); }, "touch");
}

// A download that stalls holds back its world alone: the first world is listed, and the screen can be left while the
// download waits.
TEST_F(QaEnemySpeechMockup, AStalledDownloadLeavesTheScreenToTheTester) {
    // OpenScreen is not used here: it waits until the list is complete, which cannot happen while
    // a download stalls.
    OpenMainMenu();
    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Stall);
    IgnoreErrors("No data came|Could not fetch asset bundle|Reached Timeout");
    ToolNamed("qa.mockups.enemy_tool").open();
    // The close button is the sign that the screen can be used, since the end of the list cannot
    // be waited for.
    RunUntil([this] { return CanTap("closeButton"); }, "the screen's close button");
    const auto* screen = Find<EnemySpeechMockupGraphics>("EnemySpeechMockup");
    ASSERT_TRUE(screen);
    Advance(3);
    EXPECT_FALSE(screen->IsListBuilt()) << "The second world's download still waits";
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked()) << qPrintable(DescribeState());
    ASSERT_FALSE(screen->EnemyButtons().empty());
    // World 1 needs no download, so its entries are there and can be tapped while the others wait.
    for (const EnemyMockupListEntry& entry : screen->EnemyButtons()) EXPECT_EQ(entry.WorldID, 1);
    EXPECT_TRUE(CanTap(screen->EnemyButtons().front().EnemyMockupEntry->objectName()));

    Tap("closeButton");
    RunUntil([] { return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::MainMenu; }, "the main menu");
    RunUntil([] { return !Get<ITouchBlockerService>()->IsBlocked(); }, "touch");
    // The download that comes in at last finds no screen to fill.
    OutsideServices::SetMode(OutsideService::FileStore, ServiceMode::Working);
    // Gives the released download time to finish. Its result must neither bring the screen back
    // nor block touches over the main menu.
    Advance(5);
    EXPECT_EQ(Get<IScreenFlowController>()->GetCurrentScreenName(), Screens::MainMenu);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
}

// Shared steps for the card popup. The card manager and the deck are fetched anew at each call, so
// no test holds on to one from an earlier state of the battle.
class QaCardMockup : public BattleTest {
protected:
    static Ref<ICardManager> Cards() { return Get<ICardManager>(); }
    static Ref<Deck> BattleDeck() { return Get<CombatPlayerCharacter>()->Deck; }

    // From the battle's testers' button, once the grid is filled.
    CardMockupGraphics& OpenPopup() {
        Tap("testersCardsButton");
        RunUntil(
            [&] {
                const auto* popup = Find<CardMockupGraphics>("CardMockup");
                return popup && popup->IsSetUp();
            },
            "the card mockup");
        // Lets some time pass after the grid is filled, before a card is tapped.
        Advance(0.5);
        return *Find<CardMockupGraphics>("CardMockup");
    }

    static std::vector<CardDeckViewerGraphics*> Grid(const CardMockupGraphics& popup) {
        std::vector<CardDeckViewerGraphics*> grid;
        for (QQuickItem* item : popup.deckViewer->cardsContainer->childItems()) {
            auto* card = qobject_cast<CardDeckViewerGraphics*>(item);
            // A card that is being destroyed can still be a child of the container for a while;
            // counted, it would make a filtered grid look too large.
            if (card && !card->IsDestroyed()) grid.push_back(card);
        }
        return grid;
    }

    // Taps the first card of the grid and gives its configuration once it is selected.
    Ref<CardConfig> ChooseFirstCard(const CardMockupGraphics& popup) {
        // at(0) throws when the grid is empty, so a filter that shows nothing ends the test here.
        CardDeckViewerGraphics* first = Grid(popup).at(0);
        Tap(first);
        RunUntil([&] { return popup.deckViewer->GetSelectedGraphics() == first; }, "the selection");
        return first->Card->Config;
    }

    // Waits for the popup to close and the touches to return, then checks the hand, the hero's
    // actions and the end turn button separately, as each of them could stay locked by itself.
    void ExpectTheBattleGoesOn() {
        RunUntil([] { return !Get<IScreenFlowController>()->IsPopupOpen(Screens::CardsMockup); }, "the popup's end");
        RunUntil([] { return !Get<ITouchBlockerService>()->IsBlocked(); }, "touch");
        EXPECT_TRUE(Cards()->CanInteract());
        EXPECT_TRUE(CanAct());
        EXPECT_TRUE(CanTap("endTurn"));
    }
};

TEST_F(QaCardMockup, PutsAChosenCardIntoTheHandMidBattle) {
    Start(BattleSetup{});
    CardMockupGraphics& popup = OpenPopup();
    EXPECT_EQ(popup.characterDropdown->Value(), CardMockupGraphics::SwordsmanCards);
    EXPECT_EQ(popup.filterDropdown->Value(), CardMockupGraphics::BaseLevelCards);
    ASSERT_FALSE(Grid(popup).empty());
    for (const CardDeckViewerGraphics* card : Grid(popup)) {
        // The popup and the card data use different names: the Swordsman option shows cards owned
        // by Warrior, and the Witch option those owned by Mage.
        EXPECT_EQ(card->Card->Config->CardOwner, CardOwner::Warrior) << qPrintable(card->Card->Config->AssetName());
        EXPECT_EQ(card->Card->Config->CardTier, CardTier::BaseLevel) << qPrintable(card->Card->Config->AssetName());
    }

    // Cards of the other class are chosen, so that the card counted below is not one that the
    // fighting character's own list offers.
    Choose(*this, "ownerFilter", CardMockupGraphics::WitchCards);
    const Ref<CardConfig> chosen = ChooseFirstCard(popup);
    EXPECT_EQ(chosen->CardOwner, CardOwner::Mage);
    EXPECT_TRUE(Find<TooltipGraphics>("CardMockupTooltip")->IsShown());

    const std::size_t handSize = Cards()->GetHand().size();
    Tap("addToHand");
    const auto hand = Cards()->GetHand();
    // The chosen card takes the place of one already in the hand: a hand of five stays at five,
    // with the new card in it once.
    EXPECT_EQ(hand.size(), handSize);
    EXPECT_EQ(std::ranges::count(hand, chosen, [](const auto& view) { return view->Card->Config; }), 1);
    EXPECT_EQ(std::ranges::count(BattleDeck()->GetConfigs(), chosen), 1) << "The replaced card left the deck for it";

    Tap(popup.deckViewer->actionButton);
    ExpectTheBattleGoesOn();
    // Counted again after the popup has closed, since leaving it must not deal the hand back as it
    // was.
    EXPECT_EQ(std::ranges::count(Cards()->GetHand(), chosen, [](const auto& view) { return view->Card->Config; }), 1);
}

TEST_F(QaCardMockup, AddsTheChosenCardToTheBattleDeckAndDealsTheDrawPileAfresh) {
    Start(BattleSetup{.deckSize = 8});
    CardMockupGraphics& popup = OpenPopup();
    const std::size_t deckSize = BattleDeck()->Cards.size();
    // Shows that the pile really was smaller beforehand; otherwise its full size after the tap
    // would prove nothing.
    ASSERT_LT(Cards()->GetDrawPileCards().size(), deckSize) << "The hand was dealt from it";

    const Ref<CardConfig> chosen = ChooseFirstCard(popup);
    Tap("addToDeck");
    EXPECT_EQ(BattleDeck()->Cards.size(), deckSize + 1);
    EXPECT_EQ(BattleDeck()->Cards.back()->Config, chosen);
    const CardList drawPile = Cards()->GetDrawPileCards();
    // With a deck of 8, one added card makes 9, and all 9 are in the draw pile, those already
    // dealt included. The discard pile is empty for the same reason.
    EXPECT_EQ(drawPile.size(), deckSize + 1) << "The draw pile is the whole battle deck again";
    EXPECT_EQ(std::ranges::count(drawPile, chosen, [](const Ref<Card>& card) { return card->Config; }), 1);
    EXPECT_TRUE(Cards()->GetDiscardPileCards().empty());
}

// The all-cards list is made once and never narrowed: a tier filter works on a copy of it.
TEST_F(QaCardMockup, FiltersByOwnerAndTierWithoutNarrowingTheKeptLists) {
    Start(BattleSetup{});
    CardMockupGraphics& popup = OpenPopup();
    // Sets both filters each time, so a count does not depend on the one before it, and steps a
    // frame so that the grid has settled before it is counted.
    const auto shown = [&](int owner, int tier) {
        Choose(*this, "ownerFilter", owner);
        Choose(*this, "tierFilter", tier);
        Step();
        return Grid(popup).size();
    };
    // The narrow filter comes first on purpose. Had it cut down the kept list, the count for all
    // tiers would equal the base count and no upgraded card would be left to show.
    const std::size_t base = shown(CardMockupGraphics::AllOwners, CardMockupGraphics::BaseLevelCards);
    const std::size_t every = shown(CardMockupGraphics::AllOwners, CardMockupGraphics::AllTiers);
    const std::size_t upgraded = shown(CardMockupGraphics::AllOwners, CardMockupGraphics::UpgradedCards);
    EXPECT_GT(base, 0u);
    EXPECT_GT(upgraded, 0u);
    EXPECT_EQ(every, base + upgraded);
    // The three owners have to split the full list with no card lost or counted twice, so their
    // sum equals the count for all owners.
    const std::size_t byOwner = shown(CardMockupGraphics::NeutralCards, CardMockupGraphics::AllTiers) +
                                shown(CardMockupGraphics::SwordsmanCards, CardMockupGraphics::AllTiers) +
                                shown(CardMockupGraphics::WitchCards, CardMockupGraphics::AllTiers);
    EXPECT_EQ(byOwner, every);
    // The same count as at the start, after every owner and tier used above has been applied.
    EXPECT_EQ(shown(CardMockupGraphics::AllOwners, CardMockupGraphics::AllTiers), every);
}

// With no card in the hand there is none to give way, and nothing changes; nor does anything without a chosen card.
TEST_F(QaCardMockup, PuttingIntoAnEmptyHandOrWithoutAChoiceChangesNothing) {
    // A deck of no cards deals no hand, which sets up the case of a card with nothing to replace.
    Start(BattleSetup{.deckSize = 0});
    ASSERT_TRUE(Cards()->GetHand().empty());
    CardMockupGraphics& popup = OpenPopup();
    Tap("addToHand");
    Tap("addToDeck");
    EXPECT_TRUE(BattleDeck()->Cards.empty());

    // Now a card is chosen, so the empty hand alone is what keeps the next tap from doing
    // anything.
    ChooseFirstCard(popup);
    Tap("addToHand");
    Step();
    EXPECT_TRUE(Cards()->GetHand().empty());
    EXPECT_TRUE(BattleDeck()->Cards.empty());
}

// Confirm, the close button and the back key all close the popup, hide the chosen card's tooltip and give the battle
// back its hand, which was taken away while the popup stood.
TEST_F(QaCardMockup, EveryWayOutLeavesTheBattleInteractive) {
    Start(BattleSetup{});
    // Each way out is a function of the open popup, so one loop can run the same checks on all
    // three. They share one battle, and the next pass can open the popup only if the previous one
    // gave the battle back.
    const std::pair<const char*, std::function<void(CardMockupGraphics&)>> ways[] = {
        {"Confirm", [&](CardMockupGraphics& popup) { Tap(popup.deckViewer->actionButton); }},
        {"close button", [&](CardMockupGraphics& popup) { Tap(popup.deckViewer->closeButton); }},
        {"back key", [&](CardMockupGraphics&) { Back(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        CardMockupGraphics& popup = OpenPopup();
        ChooseFirstCard(popup);
        // Held by a QPointer, since the tooltip may be deleted along with the popup; a deleted
        // tooltip counts as hidden.
        const QPointer<TooltipGraphics> tooltip = popup.tooltipGraphics;
        ASSERT_TRUE(tooltip && tooltip->IsShown());
        // Turned off by hand, so that the later check of CanInteract shows that closing the popup
        // turned it on again and not merely that it was never off.
        Cards()->SetInteraction(false);
        leave(popup);
        // Checked right after leaving, with no wait, so the tooltip has to go with the request to
        // close and not at the end of the popup's closing.
        EXPECT_FALSE(tooltip && tooltip->IsShown()) << "The tooltip is hidden as the popup closes";
        ExpectTheBattleGoesOn();
    }
}

}  // namespace
}  // namespace vellmoor
