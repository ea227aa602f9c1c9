/*
 * Drives the store screen of a running game by taps, drags and back presses, and checks what a
 * player then sees, owns and has left to spend. A test opens the campaign, sets its balances,
 * opens the store at a section and waits for screens, popups and purchases to settle before it
 * reads scroll offsets, credits or inventory counts. The purchase lock and the offer location are
 * reached through ProductController's class-level members, so some tests check that leaving the
 * store clears them. The last two tests cover a process killed during a chest purchase and a long
 * run of random input.
 */
#include <QRegularExpression>
#include <csignal>

#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "economy/gacha/equipment_gacha_entry.h"
#include "economy/i_credits.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "inventory/equipment.h"
#include "inventory/i_inventory_service.h"
#include "platform/text/label.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "store/products/product_controller.h"
#include "store/ui/equipment_product_controller.h"
#include "store/ui/purchase_success_confirmation_graphics.h"
#include "store/ui/store_graphics.h"
#include "store/ui/store_paged_sections.h"
#include "store/ui/use_currency_confirmation_popup_graphics.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/monkey.h"
#include "support/sent_events.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using enum StoreAnchor;

// The name alone doesn't tell whether a transition is still running, so the helpers that must tap
// or measure next also check IsInTransition.
QString Screen() {
    return Get<IScreenFlowController>()->GetCurrentScreenName();
}

// Fixture for tests that play within one game. Its helpers return only once the screen or the
// purchase has come to rest, so a test can measure or tap straight after them.
class Store : public GameTest {
protected:
    // Awaiting Open isn't enough: the wait after it covers the screen's transition, and the
    // advance covers the scroll to the focus, without which Below would measure a moving column.
    // Tests that leave the store and come back take the returned reference anew.
    StoreGraphics& OpenStore(StoreAnchor focus, PurchaseOfferLocation location = PurchaseOfferLocation::None) {
        Await(StoreGraphics::Open(focus, location));
        RunUntil([&] { return Screen() == Screens::StoreScene && !Get<IScreenFlowController>()->IsInTransition(); },
                 "the store");
        // The focus is served within half a second, and its slide takes 0.3 s more.
        Advance(1.2);
        return *Find<StoreGraphics>("StoreScene");
    }

    // Where the section's top lies below the top of the scrolled view, in pixels.
    static qreal Below(const StoreGraphics& store, StoreAnchor section) {
        // Maps the section's origin into the view's own coordinates, so the result changes as the
        // column scrolls: 0 when the section is at the top, positive while it lies lower, negative
        // once it is scrolled past.
        return store.sellingItemsScrollableView->mapFromItem(store.GetAnchorRectTransform(section), QPointF()).y();
    }

    // Loads the inventory at the moment of the call. Tests compare with a count taken before the
    // purchase, so they don't depend on what a player starts with.
    int Items() {
        return static_cast<int>(Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)).size());
    }

    int Balance(Credits credit) { return static_cast<int>(Get<ICredits>()->GetCreditValue(credit)); }

    // Taps the card's button, confirms the spending when asked, and taps the chest open.
    void BuyChest(const QString& button, const QString& confirmation = {}) {
        Tap(button);
        // A payment by key passes no confirmation and goes straight to the chest; coins and
        // crystals name the button that accepts the spending.
        if (!confirmation.isEmpty()) Tap(confirmation);
        const auto flow = Get<IScreenFlowController>();
        RunUntil([&] { return flow->GetTopPopupName() == Screens::ChestPopup; }, "the chest");
        // How many taps a chest takes isn't assumed: it is tapped for as long as it is the top
        // popup, with time between taps for it to react.
        while (flow->GetTopPopupName() == Screens::ChestPopup) {
            TapAt({270, 770});
            Advance(1.6);
        }
        // A closed chest popup isn't taken for the end of the purchase. Returning while a
        // controller is still busy would let the next tap or balance check run into it.
        RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the end of the purchase");
    }

    // Leaves by the back key, so it works only while no purchase locks the store, and it also
    // serves as proof that the key works again.
    void LeaveToCampaign() {
        Back();
        RunUntil([&] { return Screen() == Screens::WorldSelector && !Get<IScreenFlowController>()->IsInTransition(); },
                 "the campaign");
    }
};

TEST_F(Store, TheFirstVisitShowsTheChestsAndLaterOnesWhatWasAskedFor) {
    OpenCampaign();
    // Makes the next visit count as the first, whatever opening the campaign has left in the flag.
    Await(Get<ITutorialService>()->ResetSeen(TutorialKey::FirstStoreAccessFocusOnChest));
    StoreGraphics* store = &OpenStore(None);
    // Nothing was asked for, yet the chests lead: the unseen tutorial picks the focus. The visit
    // then marks it as seen, which is why the later visit with None starts at the top of the
    // column.
    EXPECT_NEAR(Below(*store, ChestsSection), 0, 1);
    EXPECT_TRUE(Await(Get<ITutorialService>()->HasSeen(TutorialKey::FirstStoreAccessFocusOnChest)));
    EXPECT_EQ(SentEvents("store_opened").size(), 1);

    // While it shows, a request only moves it, within half a second and a slide.
    Await(StoreGraphics::Open(HardCurrencySection));
    // Half a second to serve the request and 0.3 s of slide make 0.8 s; the rest is margin.
    Advance(0.85);
    EXPECT_NEAR(Below(*store, HardCurrencySection), 0, 1);
    // The same object and an unchanged event count show that the request was served by the open
    // screen and not by a second one.
    EXPECT_EQ(Find<StoreGraphics>("StoreScene"), store);
    EXPECT_EQ(SentEvents("store_opened").size(), 1);

    LeaveToCampaign();
    store = &OpenStore(None);
    EXPECT_EQ(store->sellingItemsScrollableView->Offset(), 0);
    // The last section cannot come to the top: the view stops at its end.
    Await(StoreGraphics::Open(ChestBannersSection));
    Advance(0.85);
    EXPECT_EQ(store->sellingItemsScrollableView->Offset(), store->sellingItemsScrollableView->MaxOffset());
    // None names no section, so asking for its anchor throws; Below therefore needs a real
    // section.
    EXPECT_THROW(store->GetAnchorRectTransform(None), Error);
}

// The store reads a little before it is pushed. Meanwhile taps and the back key start nothing else, and a screen
// that was already on its way goes first and the store stays shut: either would meet the store's push in its
// transition.
TEST_F(Store, NothingElseStartsWhileTheStoreIsOnItsWay) {
    OpenCampaign();
    const auto flow = Get<IScreenFlowController>();
    const auto arrived = [&] { return Screen() == Screens::StoreScene && !flow->IsInTransition(); };
    // The task is kept and not awaited yet, so the next two steps run while the store is still on
    // its way.
    Task<> opening = StoreGraphics::Open(None);
    // The block must already stand when Open hands back its task, before another frame has run.
    EXPECT_TRUE(Get<ITouchBlockerService>()->IsBlocked());
    // Had this press been obeyed, it would act on the campaign beneath, and the store's arrival
    // would be in doubt.
    Back();
    Await(std::move(opening));
    RunUntil(arrived, "the store");
    LeaveToCampaign();

    Task<> menu = MainMenuGraphics::Open();
    // Without a transition under way here, the second half would not test a store request that
    // comes too late.
    ASSERT_TRUE(flow->IsInTransition());
    // The refused request must still complete, or this await would hang. The main menu is then the
    // screen that arrives.
    Await(StoreGraphics::Open(None));
    Await(std::move(menu));
    RunUntil([&] { return Screen() == Screens::MainMenu && !flow->IsInTransition(); }, "the main menu");
    OpenCampaign();
    // A refused opening must leave nothing behind that stops a later one.
    OpenStore(None);
}

TEST_F(Store, ChestsAreBoughtByPointerForAKeyForCoinsAndForCrystalsAndOpened) {
    OpenCampaign();
    const auto credits = Get<ICredits>();
    // The balances are set exactly, so the checks below give the prices: 2000 coins less 1500
    // leave 500, and 400 crystals less 300 leave 100.
    credits->SetCredits(Credits::CommonChestKey, 1, "test");
    credits->SetCredits(Credits::SoftCurrency, 2000, "test");
    credits->SetCredits(Credits::HardCurrency, 400, "test");
    const int items = Items();
    OpenStore(ChestsSection);

    BuyChest("WoodenChest/buyKey");
    EXPECT_EQ(Balance(Credits::CommonChestKey), 0);
    // With the only key spent, the key button can no longer be tapped.
    EXPECT_FALSE(CanTap("WoodenChest/buyKey"));
    BuyChest("WoodenChest/buySc", "actionSc");
    EXPECT_EQ(Balance(Credits::SoftCurrency), 500);
    BuyChest("GoldenChest/buyHc", "actionHc");
    EXPECT_EQ(Balance(Credits::HardCurrency), 100);
    // One item from each of the three chests.
    EXPECT_EQ(Items(), items + 3);
}

// A chest's "What's inside" lists the tiers that its box for the furthest world can give, each with its chance.
TEST_F(Store, AChestsInformationListsTheTiersItCanHoldWithTheirChances) {
    OpenCampaign();
    SetHighscore(*this, {.ReachedWorld = 2, .ViewedWorld = 2});
    OpenStore(ChestsSection);
    const auto flow = Get<IScreenFlowController>();
    // The lines are compared by position, so a tier that appears twice, as Perfect does for the
    // golden chest, must be listed twice.
    for (const auto& [card, lines] : {std::pair{"WoodenChest", QStringList{"Worn", "Normal"}},
                                      std::pair{"GoldenChest", QStringList{"Normal", "Good", "Perfect", "Perfect"}}}) {
        SCOPED_TRACE(card);
        Tap(QString(card) + "/info");
        RunUntil([&] { return CanTap("PurchaseChestInfoWithActionPopup/closeButton"); }, "what's inside");
        const Label* contents = Find<Label>("PurchaseChestInfoWithActionPopup/contents");
        ASSERT_NE(contents, nullptr);
        EXPECT_TRUE(contents->isVisible());
        const QStringList shown = contents->Text().split('\n');
        // The text opens with one line that isn't a tier, so tier number i stands at shown[i + 1];
        // the wooden chest's two tiers need three lines.
        ASSERT_EQ(shown.size(), lines.size() + 1) << contents->Text().toStdString();
        int chances = 0;
        for (int line = 0; line < lines.size(); ++line) {
            EXPECT_TRUE(shown[line + 1].startsWith(Localize("equipment_tier_" + lines[line].toLower())))
                << shown[line + 1].toStdString();
            // A line without a percentage captures nothing and adds 0, so the sum falls short of
            // 100 and the test fails.
            chances += QRegularExpression("(\\d+)%").match(shown[line + 1]).captured(1).toInt();
        }
        EXPECT_EQ(chances, 100);
        Tap("PurchaseChestInfoWithActionPopup/closeButton");
        // The next card can only be tapped once this popup is gone.
        RunUntil([&] { return flow->GetTopPopupName().isEmpty(); }, "the popup to close");
    }
}

TEST_F(Store, APurchaseInProgressLocksTheMenuBarAndTheBackKey) {
    OpenCampaign();
    StoreGraphics& store = OpenStore(None);
    // Starts the lock without a real product, so it holds for as long as the test needs.
    ProductController::OnTrasactionStarted();
    Advance(0.2);
    EXPECT_TRUE(store.IsLocked());
    EXPECT_TRUE(store.transactionFeedback->isVisible());
    EXPECT_FALSE(CanTap("inventoryTab/tabButton"));
    Back();
    // A leave takes time to show. Checked at once, the screen would still be the store even if the
    // key had worked.
    Advance(1);
    EXPECT_EQ(Screen(), Screens::StoreScene);

    ProductController::OnTrasactionFinished();
    Advance(0.2);
    EXPECT_FALSE(store.transactionFeedback->isVisible());
    EXPECT_TRUE(CanTap("inventoryTab/tabButton"));
    LeaveToCampaign();
}

TEST_F(Store, LeavingEndsTheOfferLocationOverrideAndAnyLock) {
    OpenCampaign();
    OpenStore(TrinketsSection, PurchaseOfferLocation::RegionSelect);
    // The override belongs to the class and not to the screen, so unless leaving resets it, a
    // later visit would inherit it.
    EXPECT_EQ(ProductController::OfferLocationOverride, PurchaseOfferLocation::RegionSelect);
    LeaveToCampaign();
    EXPECT_EQ(ProductController::OfferLocationOverride, PurchaseOfferLocation::None);

    // A card that goes with the screen halfway through a purchase leaves no lock on the next one.
    OpenStore(None);
    ProductController::OnTrasactionStarted();
    // The back key is locked during a purchase, so the campaign is opened directly.
    Await(CampaignScreenGraphics::Open(WorldFocusCriterion::LastSelected));
    RunUntil([&] { return Screen() == Screens::WorldSelector && !Get<IScreenFlowController>()->IsInTransition(); });
    // The end of the purchase arrives after the store has been left. The tab tapped next shows
    // that neither the late call nor the abandoned start locks the bar.
    ProductController::OnTrasactionFinished();
    Tap("inventoryTab/tabButton");
    RunUntil([&] { return Screen() == Screens::InventoryScene; }, "the inventory");
}

TEST_F(Store, OwnersOfEveryTrinketOrOfNoAdsSeeNoTrinkets) {
    OpenCampaign();
    EXPECT_TRUE(OpenStore(TrinketsSection).trinketsAnchor->isVisible());
    LeaveToCampaign();
    // Two of the three trinkets are owned, so one is still for sale and the section stays; the
    // third, set below, hides it.
    for (const Credits trinket : {Credits::TrinketOfOpening, Credits::GiftOfAbundance}) {
        Get<ICredits>()->SetCredits(trinket, 1, "test");
    }
    EXPECT_TRUE(OpenStore(None).trinketsAnchor->isVisible());
    LeaveToCampaign();

    Get<ICredits>()->SetCredits(Credits::GiftOfPerseverance, 1, "test");
    EXPECT_FALSE(OpenStore(None).trinketsAnchor->isVisible());
    LeaveToCampaign();
    // Takes one trinket back, so that only the ownership of no ads can account for the hidden
    // section.
    Get<ICredits>()->SetCredits(Credits::GiftOfPerseverance, 0, "test");
    Get<ICredits>()->SetCredits(Credits::NoAds, 1, "test");
    StoreGraphics& store = OpenStore(TrinketsSection);
    EXPECT_FALSE(store.trinketsAnchor->isVisible());
    // The hidden section takes no room: the crystals lead.
    EXPECT_EQ(store.sellingItemsScrollableView->Offset(), 0);
}

TEST_F(Store, TheChestBundlesOpenAtTheFurthestWorldAndTurnByDrag) {
    OpenCampaign();
    SetHighscore(*this, {.ReachedWorld = 2, .ViewedWorld = 2, .ReachedStage = 3});
    StoreGraphics& store = OpenStore(ChestBannersSection);
    auto* pages = Find<PagedScrollView>("bannerPages");
    auto* dots = Find<ScrollSnapPositionDisplayerGraphics>("bannerDots");
    // Draws the dots as text, 'o' for a lit one. Comparing the whole string catches a second lit
    // dot as well as a missing one.
    const auto lit = [&] {
        QString shown;
        for (const auto* dot : dots->Toggles()) shown += dot->IsOn() ? 'o' : '.';
        return shown;
    };
    EXPECT_EQ(pages->PageCount(), 5);
    // Pages count from 0, so world 2 opens page 1, the second dot of five.
    EXPECT_EQ(pages->CurrentPage(), 1);
    EXPECT_EQ(lit(), ".o...");

    // Drags take scene points, and the view itself stays put while its pages move, so one point
    // serves both drags.
    const QPointF middle = pages->mapToScene(QPointF(pages->width() / 2, pages->height() / 2));
    DragFrom(middle, middle - QPointF(200, 0));
    Advance(0.5);
    EXPECT_EQ(pages->CurrentPage(), 2);
    EXPECT_EQ(lit(), "..o..");
    // A short drag springs back to the page.
    DragFrom(middle, middle + QPointF(40, 0));
    Advance(0.5);
    EXPECT_EQ(pages->CurrentPage(), 2);
    // The page number alone could be right while the view rests between pages; the offset must be
    // two whole page widths.
    EXPECT_NEAR(pages->flickable->property("contentX").toReal(), 2 * pages->width(), 1);
    Q_UNUSED(store);
}

TEST_F(Store, TheHubsWalletsLeadToTheirSections) {
    OpenCampaign();
    Tap("SoftCurrencyWalletPlus");
    RunUntil([&] { return Screen() == Screens::StoreScene && !Get<IScreenFlowController>()->IsInTransition(); },
             "the store");
    Advance(1.2);
    auto& store = *Find<StoreGraphics>("StoreScene");
    EXPECT_NEAR(Below(store, SoftCurrencySection), 0, 1);
    Tap("HardCurrencyWalletPlus");
    // The store is already open, so there is only a slide to wait for and no change of screen.
    Advance(0.85);
    EXPECT_NEAR(Below(store, HardCurrencySection), 0, 1);

    // Over a popup, or elsewhere than on the hub, a wallet only counts.
    Await(StoreGraphics::Open(ChestsSection));
    Advance(0.85);
    Tap("WoodenChest/info");
    RunUntil([] { return !Get<IScreenFlowController>()->GetTopPopupName().isEmpty(); }, "the chest's information");
    // Gives the wallet the same flags that make its plus tappable once the popup is closed, so the
    // popup alone explains why it can't be tapped here.
    Get<IGlobalHud>()->SetupWallets({{Credits::SoftCurrency, true, true}});
    Advance(0.5);
    EXPECT_FALSE(CanTap("SoftCurrencyWalletPlus"));
    Back();
    Advance(1);
    EXPECT_TRUE(CanTap("SoftCurrencyWalletPlus"));
    // Without those flags the wallet has no plus to tap, even with no popup above it.
    Get<IGlobalHud>()->SetupWallets({{Credits::SoftCurrency}});
    EXPECT_FALSE(CanTap("SoftCurrencyWalletPlus"));
}

// An item for sale shows as the inventory's tile, of its tier, without being added; bought, it is the player's.
TEST_F(Store, AnEquipmentCardShowsItsItemAsATileAndGrantsItOnceBought) {
    OpenCampaign();
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 1000, "test");
    auto product = std::make_shared<ProductConfig>();
    product->id = "TestArmor";
    product->titleLocale = "store.chest_bundle.title";
    product->icon = "ui/art/gem";
    auto price = std::make_shared<ProductSCPrice>();
    price->scPrice = 400;
    product->transactionPrices = {price};
    product->rewardType = ProductRewardType::Equip;
    auto entry = std::make_shared<EquipmentGachaEntry>();
    entry->EquipmentToBeEarned = EquipmentEnum::Rookie_s_Armor;
    product->equipRewardData.equipmentGachaEntry = entry;
    product->equipRewardData.tier = static_cast<int>(EquipmentTier::Good);
    const int items = Items();

    // The card is loaded on its own over the campaign; the purchase is played without opening the
    // store screen.
    const auto card = LoadQml<EquipmentProductController>("EquipmentCard { width: 161 }");
    Await(card->Setup(product));
    const auto* tile = card->equipIconAssembler->itemFrameController;
    ASSERT_TRUE(tile->Equipment);
    EXPECT_EQ(tile->Equipment->Entry->Id, EquipmentEnum::Rookie_s_Armor);
    EXPECT_EQ(tile->Equipment->Tier, EquipmentTier::Good);
    EXPECT_FALSE(card->iconObjectToBeDisabled->isVisible());
    // The tile's item is for show: setting up the card must not add it to the inventory.
    EXPECT_EQ(Items(), items);

    Tap("buySc");
    // The spending question shows the item's tile in place of the product's picture.
    UseCurrencyConfirmationPopupGraphics* question = nullptr;
    RunUntil(
        [&] {
            // Searched anew at each turn, since the popup comes some time after the tap. The
            // pointer is null until then, and the checks below stop at null.
            const auto found = FindAll<UseCurrencyConfirmationPopupGraphics>();
            question = found.empty() ? nullptr : found.front();
            return question && question->equipIconAssembler && question->equipIconAssembler->isVisible();
        },
        "the item's tile in the spending question");
    const auto* asked = question->equipIconAssembler->itemFrameController;
    ASSERT_TRUE(asked->Equipment);
    EXPECT_EQ(asked->Equipment->Entry->Id, EquipmentEnum::Rookie_s_Armor);
    EXPECT_FALSE(question->image->isVisible());
    Tap("actionSc");
    // The item is the player's before the celebration is answered; the OK comes only later.
    RunUntil([&] { return Items() == items + 1; }, "the item");
    // The celebration shows the item's tile too.
    PurchaseSuccessConfirmationGraphics* celebration = nullptr;
    RunUntil(
        [&] {
            const auto found = FindAll<PurchaseSuccessConfirmationGraphics>();
            celebration = found.empty() ? nullptr : found.front();
            return celebration != nullptr;
        },
        "the celebration");
    ASSERT_TRUE(celebration->equipIconAssembler);
    EXPECT_TRUE(celebration->equipIconAssembler->isVisible());
    EXPECT_FALSE(celebration->productImage->isVisible());
    // The popup can be up before its tile has its item, so the entry is read only after this wait.
    RunUntil([&] { return celebration->equipIconAssembler->itemFrameController->Equipment != nullptr; }, "the tile");
    EXPECT_EQ(celebration->equipIconAssembler->itemFrameController->Equipment->Entry->Id,
              EquipmentEnum::Rookie_s_Armor);
    // The celebration closes the purchase.
    Tap("okButton");
    RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the end of the purchase");
    EXPECT_EQ(Balance(Credits::SoftCurrency), 600);
    const auto owned = Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None));
    // Kind and tier are checked on the same item, as the higher count alone would accept a wrong
    // one.
    EXPECT_TRUE(std::ranges::any_of(owned, [](const Ref<Equipment>& item) {
        return item->Entry->Id == EquipmentEnum::Rookie_s_Armor && item->Tier == EquipmentTier::Good;
    }));
}

using StoreRestart = RestartTest;

// Coins spent on a wooden chest, killed at each of the frames that follow the confirmation: after the restart the
// coins are spent and the item is the player's, or neither.
TEST_F(StoreRestart, AKillAtAnyFrameOfAChestBoughtForCoinsKeepsThePaymentAndTheItemTogether) {
    const auto count = [](GameHarness& game) {
        return static_cast<int>(game.Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)).size());
    };
    // The steps lie close together right after the confirmation and then spread out; 0 kills
    // before a further frame is stepped.
    for (const int frames : {0, 1, 2, 4, 8, 16, 40}) {
        SCOPED_TRACE(frames);
        // A folder for each frame count, so that one kill's outcome can't colour the next.
        options.dataFolder = folder.filePath(QString::number(frames));
        int items = 0;
        Launch([&](GameHarness& game) {
            game.OpenCampaign();
            Get<ICredits>()->SetCredits(Credits::SoftCurrency, 2000, "test");
            items = count(game);
        });
        ExitCodeOfLaunch([frames](GameHarness& game) {
            game.OpenCampaign();
            game.Await(StoreGraphics::Open(ChestsSection));
            game.RunUntil([&] { return game.CanTap("WoodenChest/buySc"); }, "the store");
            game.Tap("WoodenChest/buySc");
            game.Tap("actionSc");
            game.Step(frames);
            // SIGKILL can't be caught and runs no destructors or exit handlers, so only what has
            // already been handed to storage survives.
            raise(SIGKILL);
        });
        Launch([&](GameHarness& game) {
            game.Boot();
            const int coins = static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency));
            const int now = count(game);
            // The chest costs 1500, so the two whole outcomes are 2000 coins with no new item and
            // 500 coins with one. Any mix, such as 500 coins and no item, fails.
            EXPECT_TRUE((coins == 2000 && now == items) || (coins == 500 && now == items + 1)) << coins << " " << now;
        });
    }
}

// Random taps, drags and back presses in the store, at any moment of a purchase; whatever leaves it comes back.
TEST_F(Store, TheMonkeyBuysAndLeavesWithoutAStall) {
    OpenCampaign();
    const auto credits = Get<ICredits>();
    credits->SetCredits(Credits::SoftCurrency, 50000, "test");
    credits->SetCredits(Credits::HardCurrency, 5000, "test");
    credits->SetCredits(Credits::CommonChestKey, 5, "test");
    credits->SetCredits(Credits::RareChestKey, 5, "test");
    // The information of a free chest already claimed has nothing to pay with, and says so.
    IgnoreErrors("No Available transactions. Product: ");
    Monkey monkey(*this, 5);
    std::set<QString> places;
    // Most visits end at the menu bar or the back key; with all five tabs on the bar, thirty of them came to 291 taps.
    for (int visit = 0; visit < 40 && monkey.actions < 600 && !monkey.stall; ++visit) {
        // The screen's name is read only at rest, or a change under way could be mistaken for
        // being in the store or out of it.
        RunUntil([] { return !Get<IScreenFlowController>()->IsInTransition(); }, "a change of screen to end");
        if (Screen() != Screens::StoreScene) {
            // A run the monkey set out on is played no further.
            if (Screen() == Screens::CombatScene)
                Await(CampaignScreenGraphics::Open(WorldFocusCriterion::LastSelected));
            // Cycles through the anchor values 0 to 6 by visit, so visit 9 asks for value 2.
            // Visits that find the store still open don't use theirs.
            OpenStore(static_cast<StoreAnchor>(visit % 7));
        }
        // The condition turns true once the monkey is out of the store; the next turn of the loop
        // brings it back.
        monkey.Play(25, [] { return Screen() != Screens::StoreScene; });
        places.insert(monkey.screensSeen.begin(), monkey.screensSeen.end());
    }
    EXPECT_EQ(monkey.stall, std::nullopt);
    EXPECT_TRUE(places.contains(Screens::StoreScene));
    // Guards against a run that passes because hardly anything was done.
    EXPECT_GT(monkey.actions, 300) << "it left too soon";
}

}  // namespace
}  // namespace vellmoor
