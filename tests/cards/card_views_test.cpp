/*
 * Drives the card screens as a player would, with taps, the back key and passing frames, and reads
 * the results from the live scene. Cards are built in code with their own texts, then handed to a
 * face, the deck viewer, a popup, a pile or a pack. The scene needs time to pass after a load or a
 * tap, so the tests advance it before they look. Several tests also check what remains afterwards,
 * such as open popups or a touch block.
 */
#include "cards/deck_viewer/deck_viewer_graphics.h"
#include "cards/views/card_pack_graphics.h"
#include "cards/views/deck_graphics.h"
#include "cards/views/list_cards.h"
#include "cards/views/popup_card_info_graphics.h"
#include "content/localization/i_localization.h"
#include "economy/i_credits.h"
#include "offers/i_iap_service.h"
#include "platform/scene/placement.h"
#include "platform/scene/stage.h"
#include "run/i_progression_manager.h"
#include "support/game_test.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;

class CardViews : public GameTest {
protected:
    void SetUp() override { Boot(); }

    // Needs a booted game, since it registers the card's texts before building it. Ids are shifted
    // by 9000, so id 12 becomes 9012, and Listed takes the shift off again.
    static Ref<Card> Make(int id, CardType type = CardType::Red, CardTier tier = CardTier::BaseLevel) {
        Get<ILocalization>()->AddLocalizationStrings(
            {{QString::number(id),
              QString(R"({"en": {"card_%1_title": "Card %1", "card_%1_description": "{cardValue} and {cardValue}"}})")
                  .arg(9000 + id)
                  .toUtf8()}});
        const auto config = std::make_shared<CardConfig>();
        config->CardId = 9000 + id;
        config->CardType = type;
        config->CardTier = tier;
        // Set by hand because no upgrade config is loaded here. The viewer's upgrade locks are
        // tested with these values.
        config->CanBeUpgraded = tier == CardTier::BaseLevel && type != CardType::Curse;
        return std::make_shared<Card>(config);
    }

    Ref<DeckViewerGraphics> Viewer() {
        const auto viewer = LoadQml<DeckViewerGraphics>("DeckViewer { previews: 1 }");
        Advance(0.5);
        return viewer;
    }

    std::vector<CardDeckViewerGraphics*> Entries() const { return FindAll<CardDeckViewerGraphics>(); }

    // Each entry's id, followed by its lock's text in brackets.
    QStringList Listed() const {
        QStringList listed;
        for (const CardDeckViewerGraphics* entry : Entries()) {
            // A visible lock without text gives "[]", which keeps it apart from an unlocked entry.
            const QString lock = entry->blockObject->isVisible() ? '[' + entry->blockText->Text() + ']' : QString();
            listed << QString::number(entry->Card->Config->CardId - 9000) + lock;
        }
        return listed;
    }

    static int Popups() { return Get<IScreenFlowController>()->GetPopupCount(); }
};

TEST_F(CardViews, AFaceShowsOnlyTheBadgesOfItsPresentCard) {
    const auto view = LoadQml<CardGraphics>("CardView {}");
    const CardFaceGraphics& face = *view->face;
    const auto spell = Make(1, CardType::Blue, CardTier::Upgraded);
    spell->Config->CardOwner = CardOwner::Mage;
    spell->Config->manaCost = 3;
    // The value must be set before Setup, which writes it into both placeholders of the
    // description.
    spell->Value = 7;
    view->Setup(spell);
    EXPECT_EQ(face.description->Text(), "7 and 7");
    EXPECT_EQ(face.costText->Text(), "3");
    const auto badges = [&] {
        return std::vector{face.manaHolder->isVisible(), face.cardRarityImage->isVisible(),
                           face.goldenBorder[0]->isVisible(), face.upgradedText->isVisible(), face.title->isVisible()};
    };
    // An upgraded card shows its upgradedText in place of the plain title, so the last two values
    // are opposites.
    EXPECT_THAT(badges(), ElementsAre(true, true, true, true, false));

    const auto plain = Make(2);
    plain->Config->manaCost = 3;
    plain->CardRarity = CardRarity::None;
    // The same view is filled again, so badges left over from the spell would show up here. The
    // cost of 3 stays hidden because this card is not given to the Mage.
    view->FillCard(plain);
    EXPECT_THAT(badges(), ElementsAre(false, false, false, false, true));
}

TEST_F(CardViews, APreloadedCardNeedsNoFurtherRasters) {
    const auto card = Make(1, CardType::Green, CardTier::Upgraded);
    card->Image = "ui/icons/sword";
    // The test compares the total size of the cache, so the window is drawn once beforehand to
    // keep the stage's own first drawing out of the comparison.
    Stage::Window().show();
    Screenshot();
    CardFaceGraphics::Preload({card});
    // Its pictures are drawn at the end of the next frame.
    Step();
    const qsizetype preloaded = Rasters::CachedBytes();

    const auto view = LoadQml<CardGraphics>("HandCard {}");
    view->FillCard(card);
    // The glow is switched on so that its picture, too, has to come from the preloaded ones.
    view->face->glow->setVisible(true);
    Screenshot();
    EXPECT_EQ(Rasters::CachedBytes(), preloaded);
}

TEST_F(CardViews, TheViewerSortsAndPutsLockedCardsLast) {
    const CardList deck{Make(12, CardType::Blue, CardTier::Upgraded), Make(7), Make(40, CardType::Curse),
                        Make(9, CardType::Red, CardTier::Upgraded),   Make(3), Make(1, CardType::Green)};
    const auto viewer = Viewer();
    viewer->SetupList(deck, true, false, true);
    EXPECT_THAT(Listed(), ElementsAre("9", "3", "7", "12", "1", "40[]"));

    // Filling the viewer a second time replaces its entries: six are listed afterwards, not
    // twelve.
    viewer->SetupList(deck, true, true, false);
    Step();
    // A purchase makes the viewer look at its locks again. Those that have nothing to do with
    // price must survive it with their texts.
    Get<IIAPService>()->OnPurchased();
    // Open cards come first and locked ones after them, and both groups keep the colour, tier and
    // id order.
    EXPECT_THAT(Listed(),
                ElementsAre("3", "7", "1", "9[Already upgraded]", "12[Already upgraded]", "40[Cannot be upgraded]"));
    // Entry 3 is card 9, the first locked one. Its button must not be reachable by a tap.
    EXPECT_FALSE(ReachablePoint(Entries()[3]->actionButton));
}

TEST_F(CardViews, ASecondTapClearsTheSelection) {
    const CardList deck{Make(1), Make(2)};
    const auto viewer = Viewer();
    CardList heard;
    viewer->SetupList(deck, true, false, false);
    viewer->RegisterEventToCardSelection([&](const Ref<Card>& card) { heard.push_back(card); });
    Tap(Entries()[0]->actionButton);
    Tap(Entries()[1]->actionButton);
    EXPECT_TRUE(viewer->actionButton->isVisible());
    EXPECT_FALSE(Entries()[0]->face->glow->isVisible());
    EXPECT_TRUE(Entries()[1]->face->glow->isVisible());

    Tap(Entries()[1]->actionButton);
    // Moving from one card to another reports just the new card, with no null in between. Tapping
    // the selected card again reports null, so listeners must be ready for it.
    EXPECT_THAT(heard, ElementsAre(deck[0], deck[1], nullptr));
    EXPECT_FALSE(viewer->actionButton->isVisible());
}

TEST_F(CardViews, APurchaseUnlocksTheCardsThatItPaysFor) {
    const CardList shop{Make(1), Make(2), Make(3)};
    const auto viewer = Viewer();
    const int coins = static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency));
    viewer->SetupList(shop, true, false, false);
    // The prices are set relative to the starting balance, whatever that is, so the cards are 50,
    // 51 and 99 coins out of reach.
    viewer->SetCardPrice(shop[0], coins + 50, coins, false);
    viewer->SetCardPrice(shop[1], coins + 51, coins, false);
    viewer->SetCardPrice(shop[2], coins + 99, coins, true);
    // Card 3 stays open despite its price because its last argument is true. Locks that come from
    // prices set after the list was filled do not move entries to the end.
    EXPECT_THAT(Listed(), ElementsAre("1[Not enough coins]", "2[Not enough coins]", "3"));

    Get<ICredits>()->AddCredits(Credits::SoftCurrency, 50, "shop");
    Get<IIAPService>()->OnPurchased();
    // The 50 added coins pay for card 1 exactly, which is enough, while card 2 is still one coin
    // short. The viewer uses the new balance, not the one passed to SetCardPrice.
    EXPECT_THAT(Listed(), ElementsAre("1", "2[Not enough coins]", "3"));
}

TEST_F(CardViews, TheBackKeyClosesOnePopupAtATime) {
    Await(DeckViewerPopupGraphics::Open({Make(1)}, "Deck", {}));
    Tap(Entries()[0]->infoButton);
    Advance(0.5);
    EXPECT_FALSE(Find<PopupCardInfoGraphics>("CardInfoPopup")->actionButton->isVisible());
    Back();
    Advance(0.5);
    EXPECT_EQ(Popups(), 1);
    Back();
    // The second key press comes while the popup may still be closing. It must neither disturb the
    // count nor leave touches blocked.
    Back();
    Advance(0.5);
    EXPECT_EQ(Popups(), 0);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    EXPECT_EQ(SentEvents("deckviewer_opened").size(), 1);

    std::vector<int> popupsWhenTaken;
    // The callback notes how many popups are open at the moment it runs. A single 0 shows that it
    // runs once, after the popup has gone.
    Await(PopupCardInfoGraphics::Open(Make(1)->Config, [&] { popupsWhenTaken.push_back(Popups()); }));
    Tap("take");
    Advance(0.5);
    EXPECT_THAT(popupsWhenTaken, ElementsAre(0));
}

TEST_F(CardViews, AddedCardsWaitForATouchInBatchesOfNine) {
    const auto pile = LoadQml<DeckGraphics>("CardPile { y: 900 }");
    const auto columns = [&] {
        std::set<double> places;
        // Cards in one column share the same x, so the size of the set is the number of columns.
        for (const auto* card : FindAll<CardVisualFeedbackGraphics>()) places.insert(WorldPosition(card).x());
        return places;
    };
    // The list holds the same card object thirteen times, and each place still gets its own view:
    // nine first, then the remaining four.
    const RoutineHandle showing = pile->Start(pile->ShowCardsAddedFeedback(CardList(13, Make(1))));
    Advance(3);
    // Time alone does not bring on the second batch; it takes the tap below. Nine cards stand in
    // three columns and four in two.
    EXPECT_EQ(FindAll<CardVisualFeedbackGraphics>().size(), 9);
    EXPECT_EQ(columns().size(), 3);
    TapAt({10, 10});
    Advance(3);
    EXPECT_EQ(FindAll<CardVisualFeedbackGraphics>().size(), 4);
    EXPECT_EQ(columns().size(), 2);

    // Stopping the routine while the second batch is on show must still remove the overlay and
    // release the touch block.
    showing.Stop();
    Step(2);
    EXPECT_FALSE(Find("PileOverlay"));
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
}

TEST_F(CardViews, APackIsUpgradedOnce) {
    const auto pack = LoadQml<CardPackGraphics>("CardPack {}");
    EXPECT_THROW(pack->Setup(PackRarity::BackupSpecial), Error);
    pack->Setup(PackRarity::Common);
    // Read before upgrading, because Upgrade swaps Config and the new config would give its own
    // successor.
    const Ref<PackConfig> better = pack->Config->PostUpgradePack();
    pack->Upgrade();
    pack->Upgrade();
    EXPECT_EQ(pack->Config, better);
    // The second call changes neither the pack nor the run's count of upgraded packs.
    EXPECT_EQ(GetCurrentNumberOfPacksUpgraded(*Get<IProgressionManager>()), 1);
}

}  // namespace
}  // namespace vellmoor
