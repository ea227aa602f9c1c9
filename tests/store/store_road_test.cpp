#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/constants/ads_constants.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "inventory/i_inventory_service.h"
#include "offers/ads/i_ads_service.h"
#include "offers/purchases/iap_store.h"
#include "platform/async/time.h"
#include "platform/services/local_billing.h"
#include "platform/text/label.h"
#include "store/daily/daily_products_setter_graphics.h"
#include "store/i_daily_store_offer_pool_service.h"
#include "store/products/product_config.h"
#include "store/products/product_controller.h"
#include "store/ui/store_graphics.h"
#include "support/equipment.h"
#include "support/game_test.h"
#include "support/store_sections.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

// A player with coins and crystals walks the whole store by pointer: every section, chests for keys, coins and
// crystals, an offer of the day kept across a restart and renewed at its hour, a shortage that sells the crystals
// lacked, the end of ads, and on another device the restore of what was bought for good.
namespace vellmoor {
namespace {

QString Screen() {
    return Get<IScreenFlowController>()->GetCurrentScreenName();
}

QString TopPopup() {
    return Get<IScreenFlowController>()->GetTopPopupName();
}

int Balance(Credits credit) {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(credit));
}

bool IsStill(const QString& screen) {
    return Screen() == screen && !Get<IScreenFlowController>()->IsInTransition();
}

// The store from the lower bar's tab, with every section built.
StoreGraphics& OpenStoreFromTheTab(GameHarness& game) {
    game.Tap("storeTab");
    game.RunUntil([] { return IsStill(Screens::StoreScene); }, "the store");
    StoreGraphics* store = nullptr;
    game.RunUntil(
        [&] {
            store = game.Find<StoreGraphics>("StoreScene");
            return store && store->IsSetup();
        },
        "the store's sections");
    game.Advance(1.2);
    return *store;
}

void LeaveToCampaign(GameHarness& game) {
    game.Tap("adventureTab");
    game.RunUntil([] { return IsStill(Screens::WorldSelector); }, "the campaign");
    game.Advance(0.5);
}

// Rolls the store's column with the pointer until the item can be tapped; the column moves one way only.
void ScrollTo(GameHarness& game, StoreGraphics& store, QQuickItem* item, const QString& what) {
    ASSERT_NE(item, nullptr) << what.toStdString();
    ScrollView* column = store.sellingItemsScrollableView;
    const QPointF middle = column->mapToScene(QPointF(column->width() / 2, column->height() / 2));
    for (int roll = 0; roll < 60 && !game.ReachablePoint(item); ++roll) {
        const qreal top = column->mapFromItem(item, QPointF()).y();
        const qreal step = std::clamp(top - column->height() / 3, -250.0, 250.0);
        game.DragFrom(middle, middle - QPointF(0, step));
        game.Advance(0.6);
    }
    ASSERT_TRUE(game.ReachablePoint(item)) << what.toStdString() << " never came into reach";
}

// Answers whatever a purchase shows afterwards (a celebration, a chest to open, rewards) until it has ended.
void FinishPurchase(GameHarness& game) {
    game.Step(2);
    for (int turn = 0; turn < 200; ++turn) {
        const QString top = TopPopup();
        if (top.isNull()) {
            if (!ProductController::AreProductControllersBusy()) break;
            game.Advance(0.2);
        } else if (top == Screens::ChestPopup) {
            game.TapAt({270, 770});
            game.Advance(1.6);
        } else if (game.CanTap("okButton")) {
            game.Tap("okButton");
            game.Advance(0.8);
        } else if (game.CanTap("collectRewards")) {
            game.Tap("collectRewards");
            game.Advance(0.8);
        } else {
            game.Advance(0.3);
        }
    }
    EXPECT_EQ(TopPopup(), QString()) << "a popup stayed after the purchase";
    EXPECT_FALSE(ProductController::AreProductControllersBusy());
    game.Advance(0.5);
}

// Where the section's top lies below the top of the store's column, in pixels.
qreal Below(const StoreGraphics& store, StoreAnchor section) {
    return store.sellingItemsScrollableView->mapFromItem(store.GetAnchorRectTransform(section), QPointF()).y();
}

bool ShowsBought(const QPointer<ProductController>& card) {
    auto* check = card ? card->findChild<QQuickItem*>("dailyBought") : nullptr;
    return check && check->isVisible();
}

QStringList OfferedIds(DailyProductsSetterGraphics& daily) {
    QStringList ids;
    for (const auto& card : daily.Controllers())
        ids << (card && card->SetupProductConfig() ? card->SetupProductConfig()->Id() : QString());
    return ids;
}

const QString kBoughtSlotFile = "bought-slot.txt";

using StoreRoad = RestartTest;

TEST_F(StoreRoad, EverySectionChestsForEachPaymentADailyOfferAShortageAndNoAdsThenARestoreOnAnotherDevice) {
    const QString first = options.dataFolder;
    Launch([&](GameHarness& game) {
        game.OpenCampaign();
        AwaitPurchases(game);
        const auto credits = Get<ICredits>();
        credits->SetCredits(Credits::SoftCurrency, 20000, "test");
        credits->SetCredits(Credits::HardCurrency, 400, "test");
        credits->SetCredits(Credits::CommonChestKey, 1, "test");
        const auto items = [&] {
            return static_cast<int>(game.Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)).size());
        };
        const int itemsBefore = items();

        // Every section from the tab, each reached by rolling the column, and each wallet's "+" to its own.
        StoreGraphics* store = &OpenStoreFromTheTab(game);
        EXPECT_EQ(store->sellingItemsScrollableView->Offset(), 0);
        const std::pair<const char*, const char*> sections[] = {{"dailyOffersSection", "dailyOffers"},
                                                                {"trinketsSection", "buy"},
                                                                {"crystalsSection", "buy"},
                                                                {"coinsSection", "buyHc"},
                                                                {"chestsSection", "buyKey"},
                                                                {"chestBannersSection", "bannerPages"}};
        for (const auto& [section, part] : sections) {
            SCOPED_TRACE(section);
            ScrollTo(game, *store, game.Find(QString(section) + "/" + part), section);
        }
        LeaveToCampaign(game);
        for (const auto& [wallet, anchor] : {std::pair{"SoftCurrencyWalletPlus", StoreAnchor::SoftCurrencySection},
                                             {"HardCurrencyWalletPlus", StoreAnchor::HardCurrencySection}}) {
            SCOPED_TRACE(wallet);
            game.Tap(wallet);
            game.RunUntil([] { return IsStill(Screens::StoreScene); }, "the store");
            game.Advance(1.2);
            store = game.Find<StoreGraphics>("StoreScene");
            ASSERT_NE(store, nullptr);
            EXPECT_NEAR(Below(*store, anchor), 0, 1);
            LeaveToCampaign(game);
        }

        // A chest for a key, one for coins and one for crystals, each opened.
        store = &OpenStoreFromTheTab(game);
        ScrollTo(game, *store, game.Find("WoodenChest/buyKey"), "the chests");
        game.Tap("WoodenChest/buyKey");
        FinishPurchase(game);
        EXPECT_EQ(Balance(Credits::CommonChestKey), 0);
        game.Tap("WoodenChest/buySc");
        game.Tap("actionSc");
        FinishPurchase(game);
        EXPECT_EQ(Balance(Credits::SoftCurrency), 18500);
        game.Tap("GoldenChest/buyHc");
        game.Tap("actionHc");
        FinishPurchase(game);
        EXPECT_EQ(Balance(Credits::HardCurrency), 100);
        EXPECT_EQ(items(), itemsBefore + 3);

        // An offer of the day, bought for what its button asks; the fixed first slot only failing the others, as only
        // the others are sure to offer something new at the refresh.
        auto& daily = WaitForDailyOffers(game);
        ASSERT_EQ(daily.Controllers().size(), 6u);
        int bought = -1;
        for (const int slot : {1, 2, 3, 4, 5, 0}) {
            if (bought >= 0) break;
            const auto& card = daily.Controllers()[slot];
            for (const char* button : {"dailyBuySc", "dailyBuyHc"}) {
                auto* buy = card ? card->findChild<QQuickItem*>(button) : nullptr;
                if (!buy || !buy->isVisible()) continue;
                ScrollTo(game, *store, buy, button);
                const int coins = Balance(Credits::SoftCurrency), crystals = Balance(Credits::HardCurrency);
                game.Tap(buy);
                game.RunUntil([&] { return game.CanTap("actionSc") || game.CanTap("actionHc"); }, "the confirmation");
                game.Tap(game.CanTap("actionSc") ? "actionSc" : "actionHc");
                FinishPurchase(game);
                EXPECT_TRUE(Balance(Credits::SoftCurrency) < coins || Balance(Credits::HardCurrency) < crystals)
                    << "the offer cost nothing";
                bought = slot;
                break;
            }
        }
        ASSERT_GE(bought, 0) << "no offer of the day sells for coins or crystals";
        EXPECT_TRUE(ShowsBought(daily.Controllers()[bought]));
        QFile slotFile(first + "/" + kBoughtSlotFile);
        ASSERT_TRUE(slotFile.open(QIODevice::WriteOnly));
        slotFile.write((QString::number(bought) + " " + OfferedIds(daily).join(',')).toUtf8());
        slotFile.close();

        // The end of ads, bought by test purchase beside a lasting gift: the trinkets and the campaign's button go.
        ScrollTo(game, *store, game.Find("GiftOfAbundance/buy"), "the gift");
        game.Tap("GiftOfAbundance/buy");
        game.Tap("acceptTestPurchase");
        FinishPurchase(game);
        EXPECT_EQ(Balance(Credits::GiftOfAbundance), 1);
        // The campaign's no-ads button leads to the trinkets.
        LeaveToCampaign(game);
        game.Tap("noAdsButton");
        game.Tap("ProductInfoWithActionPopup/actionPlain");
        game.RunUntil([] { return IsStill(Screens::StoreScene); }, "the store");
        game.Advance(1.2);
        store = game.Find<StoreGraphics>("StoreScene");
        ASSERT_NE(store, nullptr);
        EXPECT_NEAR(Below(*store, StoreAnchor::TrinketsSection), 0, 1);
        game.Tap("NoAds/buy");
        game.Tap("acceptTestPurchase");
        FinishPurchase(game);
        EXPECT_EQ(Balance(Credits::NoAds), 1);
        EXPECT_TRUE(Get<IAdsService>()->InterstitialBlocks().contains(AdsConstants::NoAdsBlock));
        EXPECT_FALSE(store->trinketsAnchor->isVisible());
        LeaveToCampaign(game);
        EXPECT_FALSE(game.CanTap("noAdsButton"));
        game.Await(Get<IAPStore>()->Settled());
    });

    // After a restart the offer stays bought; past its hour the section offers anew.
    Launch([&](GameHarness& game) {
        game.OpenCampaign();
        AwaitPurchases(game);
        QFile slotFile(first + "/" + kBoughtSlotFile);
        ASSERT_TRUE(slotFile.open(QIODevice::ReadOnly));
        const QStringList saved = QString(slotFile.readAll()).split(' ');
        const int bought = saved[0].toInt();
        EXPECT_FALSE(game.CanTap("noAdsButton"));

        StoreGraphics& store = OpenStoreFromTheTab(game);
        EXPECT_FALSE(store.trinketsAnchor->isVisible()) << "no ads is kept";
        auto* daily = &WaitForDailyOffers(game);
        EXPECT_EQ(OfferedIds(*daily).join(','), saved[1]);
        for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(ShowsBought(daily->Controllers()[slot]), slot == bought) << slot;

        LeaveToCampaign(game);
        const qint64 left = game.Await(Get<IDailyStoreOfferPoolService>()->GetRemainingTimeUntilNextRefresh());
        EXPECT_GT(left, 0);
        Time::SetWallClock(Time::UtcNow().addSecs(left + 5));
        OpenStoreFromTheTab(game);
        daily = &WaitForDailyOffers(game);
        for (const auto& card : daily->Controllers()) EXPECT_FALSE(ShowsBought(card));
        if (bought > 0) {
            EXPECT_NE(OfferedIds(*daily)[bought], saved[1].split(',')[bought]) << "the bought slot offers anew";
        }
        LeaveToCampaign(game);

        // Short of coins for an item's level, and of crystals for the coins: the crystal shortage sells what is
        // lacked by test purchase, the coin pack is then bought, and the level with it.
        const auto credits = Get<ICredits>();
        credits->SetCredits(Credits::SoftCurrency, 10, "test");
        credits->SetCredits(Credits::HardCurrency, 20, "test");
        const Ref<Equipment> claw = EarnItem(EquipmentEnum::Rift_Claw, 4);
        game.Tap("inventoryTab");
        game.RunUntil([] { return IsStill(Screens::InventoryScene); }, "the inventory");
        game.Tap(QStringLiteral("item%1").arg(claw->GUID));
        game.RunUntil([&] { return game.CanTap("enhanceButton"); }, "the item");
        game.Tap("enhanceButton");
        game.RunUntil([&] { return TopPopup() == Screens::NotEnoughScPopup && game.CanTap("buyHc"); },
                      "the coin shortage");
        game.Advance(1);
        game.Tap("buyHc");
        game.RunUntil([&] { return TopPopup() == Screens::NotEnoughHcPopup && game.CanTap("buy"); },
                      "the crystal shortage");
        game.Advance(1);
        game.Tap("buy");
        game.Tap("acceptTestPurchase");
        game.RunUntil([] { return TopPopup() == Screens::PurchaseSuccess; }, "the crystals' celebration");
        EXPECT_GT(Balance(Credits::HardCurrency), 20);
        // The coin shortage comes back at once, over the crystals' celebration, which waits beneath for its OK; the
        // coins' own celebration then opens over both.
        game.RunUntil([&] { return TopPopup() == Screens::NotEnoughScPopup && game.CanTap("buyHc"); },
                      "the coin shortage again");
        game.Advance(1);
        game.Tap("buyHc");
        for (int turn = 0; turn < 40 && TopPopup() != Screens::WearEquipmentPopup; ++turn) {
            if (game.CanTap("actionHc")) {
                game.Tap("actionHc");
            } else if (game.CanTap("okButton")) {
                game.Tap("okButton");
            }
            game.Advance(0.5);
        }
        ASSERT_EQ(TopPopup(), Screens::WearEquipmentPopup) << game.DescribeState().toStdString();
        EXPECT_GT(Balance(Credits::SoftCurrency), 10);
        const int level = claw->Level;
        game.Tap("enhanceButton");
        game.Advance(1);
        int raised = 0;
        for (const Ref<Equipment>& item : game.Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)))
            if (item->GUID == claw->GUID) raised = item->Level;
        EXPECT_EQ(raised, level + 1) << "the level that the coins were lacked for";
        game.Await(Get<IAPStore>()->Settled());
    });

    // Another device: a fresh data folder beside the test store's record of what the player owns.
    options.dataFolder = folder.filePath("another-device");
    QDir().mkpath(options.dataFolder);
    ASSERT_TRUE(QFile::copy(first + "/" + LocalBilling::kFileName, options.dataFolder + "/" + LocalBilling::kFileName));
    Launch([](GameHarness& game) {
        game.OpenMainMenu();
        AwaitPurchases(game);
        EXPECT_EQ(Balance(Credits::NoAds), 0);
        const int crystals = Balance(Credits::HardCurrency);
        game.Tap("settingsButton");
        game.Tap("restoreButton");
        game.RunUntil([&] { return game.CanTap("okButton"); }, "the word that the purchases are back");
        EXPECT_EQ(game.Find<Label>("infoText")->Text(), "Your purchases have been restored.");
        game.Tap("okButton");
        game.Await(Get<IAPStore>()->Settled());
        game.Advance(1);
        EXPECT_EQ(Balance(Credits::NoAds), 1);
        EXPECT_EQ(Balance(Credits::GiftOfAbundance), 1);
        EXPECT_EQ(Balance(Credits::HardCurrency), crystals) << "crystals bought stay with their own save";
        EXPECT_TRUE(Get<IAdsService>()->InterstitialBlocks().contains(AdsConstants::NoAdsBlock));
        game.Tap("playButton");
        game.RunUntil([] { return IsStill(Screens::WorldSelector); }, "the campaign");
        game.Advance(1);
        EXPECT_FALSE(game.CanTap("noAdsButton"));
    });
}

}  // namespace
}  // namespace vellmoor
