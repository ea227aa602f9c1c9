/*
 * Drives the run map, its events and the imp's card shop through the game's own buttons, then
 * checks deck, balances, popups and sent events. Helpers turn decks into sorted name lists, so
 * that two decks can be compared whatever their order. The restart tests write their expectation
 * to a file in one launch and read it back in the next, while the kill tests do the same with Keep
 * and Kept. Those last ones work out from the balances or the deck which side of the change the
 * kill fell on, and then demand that everything else agrees.
 */
#include <set>

#include "cards/card_tools.h"
#include "cards/views/list_cards.h"
#include "combat/hand/card_combat_graphics.h"
#include "combat/hand/i_card_manager.h"
#include "combat/hero/combat_player_character.h"
#include "content/localization/i_localization.h"
#include "economy/i_credits.h"
#include "offers/ads/i_ads_service.h"
#include "run/i_progression_manager.h"
#include "run/training/popup_training_card_event_graphics.h"
#include "run/training/training_event_card_logic.h"
#include "support/battle_test.h"
#include "support/kill_test.h"
#include "support/remote_values.h"
#include "support/run_paths.h"
#include "support/sent_events.h"
#include "support/sounds.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

using RunMap = GameTest;
using RunMapRestart = RestartTest;

// EventPath("camp") gives "@encounter/events/camp", the form in which the tests pass an event as a
// path on the map.
QString EventPath(const QString& name) {
    return "@encounter/events/" + name;
}

// Sorting makes the comparison independent of deck order, while copies of a card stay in the list
// and still count. A list that is compared with this one must be sorted too.
QStringList Names(const CardList& cards) {
    QStringList names;
    for (const Ref<Card>& card : cards) names << card->Config->AssetName();
    names.sort();
    return names;
}

QStringList DeckNames() {
    return Names(Get<CombatPlayerCharacter>()->Deck->Cards);
}

QString TopPopup() {
    return Get<IScreenFlowController>()->GetTopPopupName();
}

double Balance(Credits credit) {
    return Get<ICredits>()->GetCreditValue(credit);
}

// A label that can't be found reads as "(hidden)", so a test can expect its absence with the same
// comparison as its text.
QString TextOf(GameHarness& game, const QString& label) {
    return game.Find<Label>(label) ? game.Find<Label>(label)->Text() : "(hidden)";
}

// Taps the first card of the grid that passes the test.
Ref<CardConfig> Pick(GameHarness& game, const std::function<bool(const CardDeckViewerGraphics&)>& fits = {}) {
    // With no test given, the empty function is skipped and the first card in the grid is taken.
    // The tap selects the card without confirming anything; callers tap "action", "watchAd" or
    // "takeGift" for that. If nothing fits, the throw ends the test instead of letting it go on
    // without a selection.
    for (CardDeckViewerGraphics* entry : game.FindAll<CardDeckViewerGraphics>()) {
        if (fits && !fits(*entry)) continue;
        game.Tap(entry->actionButton);
        game.Step(3);
        return entry->Card->Config;
    }
    throw Error("No card fits");
}

bool IsForAnAd(const CardDeckViewerGraphics& entry) {
    return entry.adsObject->isVisible();
}

// Waits for a single path straight ahead, then checks that the stage index has moved to 2 and that
// no popup was left open over the map.
void ExpectNextPaths(GameHarness& game) {
    game.RunUntil([&] { return game.CanTap("forwardPath/choose"); }, "the next paths");
    EXPECT_EQ(Get<IProgressionManager>()->GetCurrentStageIndex(), 2);
    EXPECT_EQ(Get<IScreenFlowController>()->GetPopupCount(), 0);
}

// What one launch expects the next to find.
void Remember(const QTemporaryDir& folder, QStringList deck, double coins = 0) {
    // The deck comes by value, so sorting it leaves the caller's list alone. The file holds one
    // line of names and coins, such as "a b 443", and ExpectRemembered builds the same line from
    // the live game, which is why the order must match that of Names.
    deck.sort();
    QFile file(folder.filePath("expected"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write((deck.join(' ') + QString(" %1").arg(coins)).toUtf8());
}

void ExpectRemembered(const QTemporaryDir& folder) {
    QFile file(folder.filePath("expected"));
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_EQ(DeckNames().join(' ') + QString(" %1").arg(Balance(Credits::SoftCurrency)), QString(file.readAll()));
}

TEST_F(RunMapRestart, TheOfferAndThenTheChosenFightOutlastARestart) {
    const QStringList paths{"@pack", "@champion"};
    Launch([&](GameHarness& game) { OpenMap(game, paths); });
    Launch([&](GameHarness& game) {
        ContinueRunWithPaths(game, paths);
        EXPECT_EQ(TextOf(game, "leftPath/first"), "2x " + Localize("dewlop"));
        EXPECT_EQ(TextOf(game, "leftPath/second"), Localize("grumpcap"));
        EXPECT_EQ(TextOf(game, "leftPath/third"), "(hidden)");
        EXPECT_EQ(TextOf(game, "leftPath/kind"), "(hidden)");
        EXPECT_EQ(TextOf(game, "progress/count"), "2/4");

        // The left sign's position is read before the choice, because afterwards the sign may no
        // longer be there to find. The tap on that spot and the back key then try to disturb a
        // choice already made: the single accepted event must still report option 2, the
        // right-hand sign.
        const QPointF otherSign = *game.ReachablePoint(game.Find("leftPath/choose"));
        game.Tap("rightPath/choose");
        game.TapAt(otherSign);
        game.Back();
        game.RunUntil(BattleHarness::CanAct);
        game.Advance(2);
        EXPECT_EQ(TopPopup(), QString());
        EXPECT_EQ(BattleHarness::EnemyCount(), 1);
        EXPECT_EQ(SentEvents("path_selector_accepted").size(), 1);
        EXPECT_EQ(LastSent("path_selector_accepted")["selected_option"], 2);
    });
    Launch([&](GameHarness& game) {
        ContinueRunWithPaths(game, paths);
        EXPECT_EQ(BattleHarness::EnemyCount(), 1);
        // Once a sign has been chosen the offer is spent, so the restart leads into the one-enemy
        // fight and not back to the two signs.
        EXPECT_TRUE(Get<IProgressionManager>()->GetLastlyOfferedVariationOptions().empty());
    });
}

TEST_F(RunMap, TheEliteAndTheBossAreNamedOnTheirSigns) {
    OpenMap(*this, {"@champion", "@boss"});
    // A set is compared because either sign may stand on the left; two signs of the same kind
    // would collapse into one entry and fail.
    const std::set<QString> kinds{TextOf(*this, "leftPath/kind"), TextOf(*this, "rightPath/kind")};
    EXPECT_EQ(kinds, (std::set<QString>{"Elite", "Boss"}));
}

// After the first fight: a stage with a fight on it is the second fight, a stage of events alone counts as the
// fight before it.
TEST_F(RunMapRestart, TheStageBubbleCountsAStageOfEventsAsTheFightBeforeIt) {
    const std::pair<QString, QString> stages[] = {{"@champion", "2/4"}, {EventPath("camp"), "1/3"}};
    for (const auto& [path, count] : stages) {
        Launch([&](GameHarness& game) {
            OpenMap(game, {path});
            EXPECT_EQ(TextOf(game, "progress/count"), count) << path.toStdString();
        });
    }
}

TEST_F(RunMap, TheBossIsAnnouncedAndThenFought) {
    OpenMap(*this, {"@boss"});
    Tap("forwardPath/choose");
    RunUntil([] { return TopPopup() == Screens::PreBossAnimationPopup; });
    RunUntil([&] { return BattleHarness::CanAct() && CanTap("endTurn"); });
}

TEST_F(RunMapRestart, TheCampHealsOnceAndForGood) {
    Launch([&](GameHarness& game) {
        // The hero arrives with 1 HP, which the sign's text shows and the healed amount of total -
        // 1 confirms later. The launch ends with the camp's popup still open, so the heal has to
        // be kept without the player leaving the camp.
        OpenMap(game, {EventPath("camp")}, 1);
        EXPECT_TRUE(TextOf(game, "forwardPath/description").contains("<color=#A91639>1</color>"));
        game.Tap("forwardPath/choose");
        game.RunUntil([&] { return game.Find("CureEventPopup"); });
        game.Step(3);
    });
    Launch([&](GameHarness& game) {
        ContinueRunWithPaths(game, {EventPath("camp")});
        ExpectNextPaths(game);
        const int total = Get<CombatPlayerCharacter>()->TotalHP;
        EXPECT_EQ(BattleHarness::HeroHp(), total);
        EXPECT_EQ(SentEvents("hero_healed").size(), 1);
        EXPECT_EQ(LastSent("hero_healed")["hp_healed"], total - 1);
    });
}

TEST_F(RunMap, TheCampLeadsBackToTheMap) {
    OpenEvent(*this, "camp");
    Tap("leaveCamp");
    ExpectNextPaths(*this);
}

TEST_F(RunMap, AWindingTrailAlwaysLeadsToAnEvent) {
    OpenEvent(*this, "mystery");
    // Any popup will do here; which event the trail led to is left open.
    EXPECT_NE(TopPopup(), QString());
}

// One case of the deck events: the event's name on the map, the edit it should make to a list of
// card names, and the name under which the change is reported. PrintTo lets a failing case show
// its event name.
struct DeckEvent {
    QString name;
    std::function<void(QStringList&, const CardConfig&)> change;
    QString reported;

    friend void PrintTo(const DeckEvent& event, std::ostream* out) { *out << event.name.toStdString(); }
};

class DeckEvents : public RestartTest, public testing::WithParamInterface<DeckEvent> {};

// The edits work on asset names, so upgrading "x" turns one entry into "x+". With several copies
// the first match is changed, which is enough because the names are sorted before they are
// compared. The upgrade needs the card to be in the list, since indexOf gives -1 otherwise.
INSTANTIATE_TEST_SUITE_P(
    RunMap, DeckEvents,
    testing::Values(DeckEvent{"upgrade", [](auto& deck, auto& card) { deck[deck.indexOf(card.AssetName())] += '+'; },
                              "card_upgraded"},
                    DeckEvent{"remove", [](auto& deck, auto& card) { deck.removeOne(card.AssetName()); },
                              "card_removed"},
                    DeckEvent{"duplicate", [](auto& deck, auto& card) { deck << card.AssetName(); }, "card_copied"}));

TEST_P(DeckEvents, QuittingRightAfterConfirmingKeepsTheChangeAndMovesOn) {
    Launch([&](GameHarness& game) {
        OpenEvent(game, GetParam().name);
        QStringList expected = DeckNames();
        GetParam().change(expected, *Pick(game));
        // The expectation is written before the confirming tap, which is the last thing this
        // launch does. No frame is stepped after it, so the change must already be on its way to
        // the save by then.
        Remember(folder, expected);
        game.Tap("action");
    });
    Launch([&](GameHarness& game) {
        ContinueRunWithPaths(game, {EventPath(GetParam().name)});
        ExpectRemembered(folder);
        ExpectNextPaths(game);
    });
}

// The change plays its host's spell and no sound of its own.
TEST_P(DeckEvents, TheBackKeyCannotInterruptTheChange) {
    const auto isChangeSounding = [] { return IsEffectPlaying({"UpgradeSound", "Debuff", "Crystal"}); };
    Launch([&](GameHarness& game) {
        OpenEvent(game, GetParam().name);
        Pick(game);
        game.Tap("action");
        bool hasSounded = false;
        // Presses back on every frame until the next path can be tapped, the action button is gone
        // or 300 frames have passed. A confirmation popup at any point would mean that the back
        // key had been taken as a wish to leave during the change.
        for (int frame = 0; frame < 300 && !game.CanTap("forwardPath/choose") && game.Find("action"); ++frame) {
            game.Back();
            game.Step();
            hasSounded = hasSounded || isChangeSounding();
            ASSERT_NE(TopPopup(), Screens::ConfirmationPopup);
        }
        ExpectNextPaths(game);
        EXPECT_EQ(SentEvents(GetParam().reported).size(), 1);
        EXPECT_FALSE(hasSounded);
    });
}

TEST_F(RunMap, LeavingAnEventAsksFirstAndChangesNothing) {
    OpenEvent(*this, "remove");
    const QStringList deck = DeckNames();
    Pick(*this);
    // Back raises the question and denying it returns to the event, where the leave button asks
    // again and is confirmed. The selected card must survive both untouched.
    Back();
    Tap("denyButton");
    Tap("leave");
    Tap("confirmationButton");
    ExpectNextPaths(*this);
    EXPECT_EQ(DeckNames(), deck);
    EXPECT_EQ(SentEvents("remove_card_closed").size(), 1);
    EXPECT_TRUE(SentEvents("card_removed").empty());
}

TEST_F(RunMapRestart, ACardThatWasPaidForIsKept) {
    Launch([&](GameHarness& game) {
        OpenEvent(game, "shop", 500);
        std::map<CardRarity, int> stock;
        for (const CardDeckViewerGraphics* entry : game.FindAll<CardDeckViewerGraphics>()) {
            const CardRarity rarity = entry->Card->CardRarity;
            // The tag may differ from the base price by a tenth: 54 to 66 for a common card, 72 to
            // 88 for an uncommon one and 108 to 132 for the rest.
            const int base = rarity == CardRarity::Common ? 60 : rarity == CardRarity::Uncommon ? 80 : 120;
            EXPECT_NEAR(entry->priceTag->Text().toInt(), base, base / 10);
            ++stock[rarity];
        }
        EXPECT_EQ(stock, (std::map<CardRarity, int>{
                             {CardRarity::Common, 3}, {CardRarity::Uncommon, 2}, {CardRarity::Rare, 1}}));

        // The price is read off the first entry of the grid, the same one that Pick takes when it
        // is given no test. It has to be read before the purchase, while the entry is still on
        // sale.
        const int price = game.FindAll<CardDeckViewerGraphics>().front()->priceTag->Text().toInt();
        Remember(folder, DeckNames() << Pick(game)->AssetName(), 500 - price);
        game.Tap("action");
    });
    Launch([&](GameHarness& game) {
        ContinueRunWithPaths(game, {EventPath("shop")});
        ExpectRemembered(folder);
        ExpectNextPaths(game);
    });
}

// Killed on any frame after the purchase, the game has taken the coins and given the card, or done neither.
class PedlarKills : public KillTest {};

TEST_F(PedlarKills, NeverTakeTheCoinsWithoutGivingTheCard) {
    KillAfterEachAndRestart(
        {0, 1, 2, 3},
        [&](GameHarness& game) {
            OpenEvent(game, "shop", 500);
            const QStringList deck = DeckNames();
            // A card offered for an ad is passed over, since this test is about coins. Pick
            // returns just the config, so the entry is looked up again by it to read the price
            // tag.
            const Ref<CardConfig> card = Pick(game, std::not_fn(IsForAnAd));
            const auto entries = game.FindAll<CardDeckViewerGraphics>();
            const auto entry = std::ranges::find(entries, card, [](const auto* shown) { return shown->Card->Config; });
            Keep("price", (*entry)->priceTag->Text().toInt());
            Keep("deck", QJsonValue::fromVariant(deck));
            Keep("card", card->AssetName());
            game.Tap("action");
        },
        [&](GameHarness& game) {
            ContinueRunWithPaths(game, {EventPath("shop")});
            QStringList expected = Kept("deck").toVariant().toStringList();
            // The balance alone decides which outcome to expect, and the deck must then match it.
            // With a price of 57, either 500 coins and the old deck or 443 coins and the extra
            // card pass; coins gone without the card, or the card without the payment, fail.
            const bool isPaid = Balance(Credits::SoftCurrency) != 500;
            if (isPaid) expected << Kept("card").toString();
            expected.sort();
            EXPECT_EQ(DeckNames(), expected);
            EXPECT_EQ(Balance(Credits::SoftCurrency), 500 - (isPaid ? Kept("price").toInt() : 0));
        });
}

TEST_F(RunMap, ThePedlarSellsNothingToThePennilessButHonoursAGift) {
    OpenMap(*this, {EventPath("shop")});
    // The balances are set on the map, before the shop is entered: no coins, and one gift to
    // spend.
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 0, "test");
    Get<ICredits>()->SetCredits(Credits::GiftOfAbundance, 1, "test");
    Tap("forwardPath/choose");
    Advance(3);
    QStringList expected = DeckNames();
    expected << Pick(*this, [](auto& entry) { return entry.giftObject->isVisible(); })->AssetName();
    EXPECT_FALSE(CanTap("action"));
    Tap("takeGift");
    Tap("dismiss");
    Advance(1);
    expected.sort();
    EXPECT_EQ(DeckNames(), expected);

    // The gift is used up by now, so another card can be had neither for coins nor as a gift. The
    // shop's stock of six is down to five.
    Pick(*this);
    EXPECT_FALSE(CanTap("action") || CanTap("takeGift"));
    EXPECT_EQ(FindAll<CardDeckViewerGraphics>().size(), 5);
}

// An ad network that takes its time, and whose ad is watched or not as the test says.
struct SlowAds : IAdsService {
    Task<bool> HasRewardedVideo() override { return Task<bool>::Completed(true); }
    // Every showing starts a fresh source and returns its task, which stays pending until the test
    // sets a result on `watched`. The result must therefore be set after the tap that shows the
    // ad, and a second ad doesn't inherit the first one's outcome.
    Task<bool> ShowRewardedVideo(QString) override { return (watched = {}).AsTask(); }
    Task<bool> ShouldShowInterstitial() override { return {}; }
    Task<> ShowInterstitialVideo(QString, std::function<void()>) override { return {}; }
    void InitializeAdsConfig() override {}
    void Reset() override {}
    void LoadRewardedVideo() override {}
    void AddInterstitialBlock(const QString&) override {}
    void RemoveInterstitialBlock(const QString&) override {}
    const QStringList& InterstitialBlocks() const override { return blocks; }
    void SetAdsPermanentlyBlocked() override {}

    TaskSource<bool> watched;
    QStringList blocks;
};

TEST_F(RunMap, AnAdPaysForItsOwnCardOnlyAndOnlyWhenWatched) {
    OpenEvent(*this, "shop", 500);
    const auto ads = std::make_shared<SlowAds>();
    GameServices::RegisterService<IAdsService>(ads);
    QStringList expected = DeckNames();
    const QString adCard = Pick(*this, IsForAnAd)->AssetName();
    Tap("watchAd");
    // An ad that was not watched to its reward gives no card.
    ads->watched.SetResult(false);
    EXPECT_EQ(DeckNames(), expected);

    Tap("watchAd");
    // Another card is selected while the ad is still running. The reward must go to the card the
    // ad was started for, not to the current selection, and the coins stay at 500.
    Pick(*this, std::not_fn(IsForAnAd));
    ads->watched.SetResult(true);
    Tap("dismiss");
    Tap("leave");
    Tap("confirmationButton");
    ExpectNextPaths(*this);
    expected << adCard;
    expected.sort();
    EXPECT_EQ(DeckNames(), expected);
    EXPECT_EQ(Balance(Credits::SoftCurrency), 500);
}

TEST_F(RunMap, AMissingAdLeavesTheShopAsItWas) {
    OpenEvent(*this, "shop", 500);
    Get<IAdsService>()->ForceOffline = true;
    const QStringList deck = DeckNames();
    Pick(*this, IsForAnAd);
    Tap("watchAd");
    RunUntil([] { return TopPopup() == Screens::GenericInfoPopup; });
    Advance(1);
    Back();
    EXPECT_EQ(DeckNames(), deck);
    // The card picked before the failed ad is still selected, so it can be bought with coins
    // straight away, and the deck grows by one.
    Tap("action");
    EXPECT_EQ(DeckNames().size(), deck.size() + 1);
}

// Slots count from 0. The card can still be read from its slot after it has been taken, and
// several tests rely on that.
QString Offered(GameHarness& game, int slot) {
    return game.Find<TrainingCardEventSlot>(QString("offer%1").arg(slot))->card->Card->Config->AssetName();
}

TEST_F(RunMap, TheImpsCardsAreInTheFirstBattle) {
    SetRemoteValue("TrainingCardEvent",
                   R"({"RegularCardsOffered": 3, "InitialHCRefreshCost": 10, "IncrementalHCRefreshCost": 5,
        "HCRefreshLimitOffered": 3, "TakeCardLimit": 2, "CardPackEnergyCost": 2})");
    // Starts with 3 energy and 30 crystals. The pack costs 2 energy, which leaves 1, and the
    // refreshes cost 10 and then 15, which leaves 20 and then 5.
    OpenRunStartShop(*this, 3, 30);
    QStringList expected = DeckNames();
    Tap("openPack");
    Tap("offer0/take");
    const QString first = Offered(*this, 0);
    for (const int gemsLeft : {20, 5}) {
        Tap("refresh");
        Advance(1);
        EXPECT_EQ(Balance(Credits::HardCurrency), gemsLeft);
        // The card already taken must not turn up again in a refreshed offer.
        for (const int slot : {0, 1, 2}) EXPECT_NE(Offered(*this, slot), first);
    }
    Tap("offer2/take");
    expected << first << Offered(*this, 2);
    expected.sort();
    Advance(1);
    // The second card reaches TakeCardLimit, so neither taking nor refreshing is possible any
    // more.
    EXPECT_FALSE(CanTap("take") || CanTap("refresh"));
    EXPECT_EQ(Balance(Credits::Energy), 1);

    Tap("setOut");
    RunUntil(BattleHarness::CanAct);
    // Cards drawn into the opening hand have left the draw pile, so the two together make up the
    // deck.
    CardList inBattle = Get<ICardManager>()->GetDrawPileCards();
    for (const auto& held : Get<ICardManager>()->GetHand()) inBattle.push_back(held->Card);
    EXPECT_EQ(Names(inBattle), expected);
}

// The run goes on while the shop is still on the screen, and the shop leaves a frame later.
TEST_F(RunMap, TheRunGoesOnAsTheImpsShopCloses) {
    StartRunWithPaths(*this, {"@pack"});
    RunUntil(BattleHarness::CanAct);
    Get<IProgressionManager>()->GetRunProgression(CombatModeType::Standard).StartedRuns = 100;
    const auto shopOpen = [] { return Get<IScreenFlowController>()->IsPopupOpen(Screens::TrainingCardsPopup); };
    std::vector<bool> openWhenGoingOn;
    Await(PopupTrainingCardEventGraphics::Open([&] { openWhenGoingOn.push_back(shopOpen()); }));
    RunUntil([&] { return CanTap("skipPack"); }, "the card shop");
    Tap("skipPack");
    RunUntil([&] { return !shopOpen(); }, "the shop to close");
    // One entry means that the callback ran once, and its value that the shop was still open at
    // that moment.
    EXPECT_THAT(openWhenGoingOn, testing::ElementsAre(true));
}

class ImpsShop : public GameTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(RunMap, ImpsShop, testing::Values("take", "refresh", "skipPack"));

TEST_P(ImpsShop, TheBackKeyDuringAnAnimationLeavesTouchFree) {
    OpenRunStartShop(*this, 5, 5000);
    const QString button = GetParam();
    const qsizetype cards = DeckNames().size();
    // Skipping is tried on the unopened pack; the other two buttons need its cards on show first.
    if (button != "skipPack") Tap("openPack");
    Tap(button);
    Back();
    RunUntil([&] { return BattleHarness::CanAct() && CanTap("endTurn"); });
    // The comparison adds 1 for "take" and 0 for the others: the back key neither undoes the taken
    // card nor adds one.
    EXPECT_EQ(DeckNames().size(), cards + (button == "take"));
}

TEST_F(RunMapRestart, ACardTakenFromTheImpOutlastsARestart) {
    Launch([&](GameHarness& game) {
        OpenRunStartShop(game, 0, 5000);
        const QStringList deck = DeckNames();
        // Without energy the pack can't be opened. The refill is paid in crystals and leads
        // straight to the offer, from which a card is then taken.
        EXPECT_FALSE(game.CanTap("openPack"));
        game.Tap("refill");
        EXPECT_FALSE(Get<IGlobalHud>()->IsWalletShown(Credits::Energy));
        game.Tap("offer1/take");
        EXPECT_LT(Balance(Credits::HardCurrency), 5000);
        Remember(folder, QStringList(deck) << Offered(game, 1), Balance(Credits::SoftCurrency));
    });
    Launch([&](GameHarness& game) {
        ContinueRunWithPaths(game, {"@pack"});
        EXPECT_TRUE(Get<IProgressionManager>()->HasStandardRunActive());
        ExpectRemembered(folder);
    });
}

// Killed on any frame after the imp's pack is opened, his offer refreshed or a card taken, the game has spent the
// energy or the crystals, or taken the card, and the run goes on in the shop as it then was, or it has done neither.
class ImpsShopKills : public KillTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(RunMap, ImpsShopKills, testing::Values("openPack", "refresh", "offer0/take"));

TEST_P(ImpsShopKills, NeverSpendWithoutKeepingTheShop) {
    const QString tap = GetParam();
    const bool refreshes = tap == "refresh";
    // The places that no case takes from.
    const auto offer = [](GameHarness& game) {
        game.RunUntil([&] { return game.CanTap("offer1/take"); }, "the offer");
        return Offered(game, 1) + ' ' + Offered(game, 2);
    };
    KillAfterEachAndRestart(
        {0, 1, 2, 3},
        [&](GameHarness& game) {
            SetRemoteValue("TrainingCardEvent",
                           R"({"RegularCardsOffered": 3, "InitialHCRefreshCost": 10, "IncrementalHCRefreshCost": 5,
                "HCRefreshLimitOffered": 3, "TakeCardLimit": 2, "CardPackEnergyCost": 1})");
            OpenRunStartShop(game, 3, 30);
            Keep("cards", DeckNames().size());
            // For "openPack" the tap under test is the opening itself. The other cases open the
            // pack beforehand, so its energy is already spent when their own tap comes.
            if (tap != "openPack") {
                game.Tap("openPack");
                Keep("offer", offer(game));
            }
            game.Tap(tap);
        },
        [&](GameHarness& game) {
            const auto world = BootWithRunOfPaths(game, {"@pack"});
            // A refresh shows in the crystals, the other cases in the energy. For "offer0/take"
            // the pack was paid for earlier, so whether the card was kept is told from the deck
            // size further down.
            const bool isPaid = refreshes ? Balance(Credits::HardCurrency) < 30 : Balance(Credits::Energy) < 3;
            EXPECT_EQ(Get<IProgressionManager>()->HasStandardRunActive(), isPaid || tap != "openPack");
            // Killed before the pack was paid for, the game has no run to continue, and there is
            // nothing more to check.
            if (!isPaid && tap == "openPack") return;
            const bool wasRefreshed = isPaid && refreshes;
            EXPECT_EQ(Balance(Credits::Energy), 2);
            EXPECT_EQ(Balance(Credits::HardCurrency), wasRefreshed ? 20 : 30);
            ContinueBootedRun(game, world);
            EXPECT_FALSE(game.CanTap("openPack") || game.CanTap("refill"));
            const QString offered = offer(game);
            // The offer must be the one seen before the kill, unless a refresh was paid for and
            // replaced it.
            if (tap != "openPack" && !wasRefreshed) EXPECT_EQ(offered, Kept("offer").toString());
            const bool hasTaken = DeckNames().size() > Kept("cards").toInt();
            EXPECT_TRUE(!hasTaken || tap == "offer0/take");
            EXPECT_EQ(game.CanTap("offer0/take"), !hasTaken);
            EXPECT_EQ(TextOf(game, "chosen"), hasTaken ? "1/2" : "0/2");

            // A refresh costs what follows those bought, and a card taken then is in the first battle.
            game.Tap("refresh");
            game.Advance(1);
            // The price depends on the refreshes already bought: after one that survived the kill
            // the next costs 15, from 20 to 5, and otherwise the first costs 10, from 30 to 20.
            EXPECT_EQ(Balance(Credits::HardCurrency), wasRefreshed ? 5 : 20);
            QStringList expected = DeckNames() << Offered(game, 1);
            expected.sort();
            game.Tap("offer1/take");
            game.Tap("setOut");
            game.RunUntil(BattleHarness::CanAct, "the first battle");
            EXPECT_EQ(DeckNames(), expected);
        });
}

TEST_F(RunMap, TheImpsPoolFollowsItsListsAndAnOfferStandsUntilRefreshed) {
    Boot();
    const auto pools = Await(TrainingCardEventCardPoolConfig::LoadConfig("StandardTrainingEventCardPoolConfig"));
    // The world 1 pool is read before the lists are replaced, and its cards serve as numbered
    // material for the lists below.
    const CardConfigs all = Await(pools->GetCardShopPool(Character::Swordsman, 1));
    const auto listOf = [&](std::vector<int> places) {
        const auto list = std::make_shared<CardPoolConfig>();
        for (const int place : places) {
            CardLoaderSerialized& entry = list->cardPool.emplace_back();
            entry.bundle = CardTools::GetCardBundleName(all[place]->CardOwner);
            entry.name = all[place]->AssetName();
            entry.cardId = all[place]->CardId;
        }
        return list;
    };
    pools->useGenericWhiteList = false;
    pools->genericWhiteList = listOf({0, 1, 2});
    pools->whiteListByWorld = {{2, listOf({3, 4})}};
    pools->banListByWorld = {{1, listOf({1})}, {2, listOf({4})}};
    const auto poolOf = [&](int world) { return Await(pools->GetCardShopPool(Character::Swordsman, world)); };
    // World 1 has no white list of its own, so the generic one {0, 1, 2} applies, less the banned
    // 1. World 2 uses its own {3, 4}, less the banned 4.
    EXPECT_EQ(poolOf(1), (CardConfigs{all[0], all[2]}));
    EXPECT_EQ(poolOf(2), CardConfigs{all[3]});
    pools->useGenericWhiteList = true;
    // With the flag set, the generic list wins over world 2's own. That world's ban on 4 then has
    // nothing to remove, so all three cards remain.
    EXPECT_EQ(poolOf(2), (CardConfigs{all[0], all[1], all[2]}));

    const auto logic = Await(TrainingEventCardLogic::Create());
    const CardConfigs offer = Await(logic->GetAvailableCards(3, 3, {}));
    EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), 3);
    // Passing a card to leave out doesn't alter an offer that already stands. After RefreshByHC a
    // new one is drawn without that card, and two are left although three are asked for.
    EXPECT_EQ(Await(logic->GetAvailableCards(3, 3, {all[0]})), offer);
    logic->RefreshByHC();
    EXPECT_EQ(Await(logic->GetAvailableCards(3, 3, {all[0]})).size(), 2);
}

}  // namespace
}  // namespace vellmoor
