#include <QFile>
#include <iostream>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "inventory/i_inventory_service.h"
#include "offers/bundles/i_bundle_service.h"
#include "offers/bundles/ui/offer_bundle_accesses_controller.h"
#include "offers/bundles/ui/offer_bundle_popup_graphics.h"
#include "offers/i_bundle_support_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "offers/purchases/iap_store.h"
#include "platform/async/time.h"
#include "platform/system/application.h"
#include "playtest/content_check.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "storage/i_persistent_data.h"
#include "support/equipment.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/kill_test.h"
#include "support/offer_bundles.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

// A player meets the starter bundle as the game offers it, by pointer: it opens by itself once the inventory has been
// introduced, counts down on its button and goes when its time is up; bought by test purchase it gives its chest and
// currencies once, whatever the taps and the back key do meanwhile, and a kill right after the payment is made good at
// the next start, once.
namespace vellmoor {
namespace {

using enum Credits;

const QString kStarterId = "com.halvik.dadovudad.rpg.vellmoor.iap.starterbundle";

// What the starter bundle gives, as its config has it.
struct Wallet {
    int coins;
    int crystals;
    int items;
    bool operator==(const Wallet&) const = default;
};

int Balance(Credits credit) {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(credit));
}

Wallet WalletNow(GameHarness& game) {
    return {Balance(SoftCurrency), Balance(HardCurrency),
            static_cast<int>(game.Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)).size())};
}

Wallet AfterTheStarterBundle(Wallet before) {
    return {before.coins + 5000, before.crystals + 300, before.items + 1};
}

int Pending() {
    return Get<IPersistentData>()->GetValue<int>(kStarterId, 0);
}

bool IsOpen(const QString& popup) {
    return Get<IScreenFlowController>()->IsPopupOpen(popup);
}

// Opens the inventory, reads its introduction, and comes back to the campaign screen, where the popup opens.
void MeetTheStarterBundle(GameHarness& game) {
    game.Tap("inventoryTab");
    ReadTutorial(game);
    game.Tap("adventureTab");
    game.RunUntil([] { return IsOpen(Screens::OfferBundleStarterPopup); }, "the starter bundle's popup");
    game.Advance(1);
}

OfferBundleAccessGraphics* StarterAccess(GameHarness& game) {
    for (OfferBundleAccessGraphics* access : game.FindAll<OfferBundleAccessGraphics>()) {
        if (access->Bundle() == OfferBundle::Starter) return access;
    }
    return nullptr;
}

// The column of bundle buttons, which a row passes over while it is hidden.
bool IsRowShown(GameHarness& game) {
    const auto rows = game.FindAll<OfferBundleAccessesController>();
    return !rows.empty() && rows.front()->isVisible();
}

QString Countdown(GameHarness& game) {
    for (const OfferBundleAccessGraphics* access : game.FindAll<OfferBundleAccessGraphics>()) {
        if (access->Bundle() == OfferBundle::Starter) return access->countdownLabel->label->Text();
    }
    return {};
}

// Opens every chest of the reward sequence, pressing the back key on the way, until the bundle's popup has gone.
void SitThroughTheRewards(GameHarness& game, const QString& popup, int& backPresses) {
    for (int turn = 0; turn < 300 && IsOpen(popup); ++turn) {
        if (IsOpen(Screens::ChestPopup)) {
            game.Back();
            ++backPresses;
            EXPECT_TRUE(IsOpen(Screens::ChestPopup)) << "the back key closed a chest of the reward";
            EXPECT_TRUE(IsOpen(popup)) << "the back key closed the bundle under its reward";
            game.TapAt({270, 770});
            game.Advance(1.6);
        } else {
            game.Advance(0.3);
        }
    }
    EXPECT_FALSE(IsOpen(popup)) << "the bundle's popup stayed after its reward";
    game.Advance(1);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
}

using BundleScreens = GameTest;

TEST_F(BundleScreens, TheStarterBundleOpensOnceTheInventoryIsIntroducedThenCountsDownAndGoesWhenItsTimeIsUp) {
    BeforeTheInventoryIntroduction(*this);
    ReturnToTheCampaign(*this);
    EXPECT_FALSE(IsOpen(Screens::OfferBundleStarterPopup)) << "offered before the inventory was introduced";
    EXPECT_FALSE(CanTap("offerBundleStarter"));

    MeetTheStarterBundle(*this);
    EXPECT_EQ(SentEvents("bundle_unlocked").size(), 1);
    EXPECT_EQ(LastSent("bundle_unlocked")["product_id"], kStarterId);
    const auto* popup = Find<OfferBundlePopupGraphics>("OfferBundleStarterPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->priceLabel->Text(), "4,99 €");
    EXPECT_EQ(popup->noDiscountPriceLabel->Text(), "9,99 €");
    // 4.99 of 9.99 saves 50.05 %, which the badge rounds down.
    EXPECT_EQ(popup->discountPercentageLabel->Text(), "50%");
    EXPECT_EQ(popup->infoHolder->childItems().size(), 3);
    EXPECT_TRUE(popup->countdownLabel->label->Text().startsWith("1d 23h"))
        << popup->countdownLabel->label->Text().toStdString();

    Tap("offerBundleLater");
    RunUntil([&] { return CanTap("offerBundleStarter"); }, "the starter bundle's button");
    EXPECT_TRUE(Countdown(*this).startsWith("1d 23h")) << Countdown(*this).toStdString();
    EXPECT_EQ(SentEvents("bundle_viewed").size(), 0);
    Tap("offerBundleStarter");
    RunUntil([] { return IsOpen(Screens::OfferBundleStarterPopup); }, "the popup from its button");
    Advance(0.5);
    EXPECT_EQ(SentEvents("bundle_viewed").size(), 1);
    Back();
    RunUntil([] { return !IsOpen(Screens::OfferBundleStarterPopup); }, "the popup to close");
    EXPECT_EQ(SentEvents("bundle_unlocked").size(), 1) << "unlocked once only";

    // Three seconds before its end the button still shows, and hides when its countdown runs out.
    const Ref<IBundle> bundle = Get<IBundleService>()->GetBundleById(kStarterId);
    Time::SetWallClock(Time::UtcNow().addSecs(bundle->GetRemainingSecondsToExpire() - 3));
    ReturnToTheCampaign(*this);
    EXPECT_FALSE(IsOpen(Screens::OfferBundleStarterPopup));
    // The campaign screen's queue may reach the buttons a little after the screen arrives; by the offer's end the
    // countdown has run out with it.
    RunUntil([&] { return bundle->GetRemainingSecondsToExpire() < 0; }, "the offer's end");
    Step(2);
    EXPECT_FALSE(CanTap("offerBundleStarter")) << "the countdown outlived the offer";
    Time::SetWallClock(Time::UtcNow().addSecs(-60));
    ReturnToTheCampaign(*this);
    ASSERT_TRUE(CanTap("offerBundleStarter"));
    EXPECT_TRUE(IsRowShown(*this));
    Advance(61);
    EXPECT_FALSE(CanTap("offerBundleStarter")) << "the button outlived its countdown";
    EXPECT_FALSE(IsRowShown(*this)) << "the row kept the place of its last button";
    // Back from the background after the offer's end, the button hides, and so does the row.
    Time::SetWallClock(Time::UtcNow().addSecs(-120));
    ReturnToTheCampaign(*this);
    ASSERT_TRUE(CanTap("offerBundleStarter"));
    Application::OnPause(true);
    Time::SetWallClock(Time::UtcNow().addSecs(200));
    Application::OnPause(false);
    Step(2);
    EXPECT_FALSE(CanTap("offerBundleStarter")) << "the button outlived the offer's end in the background";
    EXPECT_FALSE(IsRowShown(*this)) << "the row kept the place of its last button";
    Time::SetWallClock(Time::UtcNow().addDays(2));
    ReturnToTheCampaign(*this);
    EXPECT_FALSE(IsOpen(Screens::OfferBundleStarterPopup));
    EXPECT_FALSE(CanTap("offerBundleStarter")) << "an expired bundle is still offered";
}

TEST_F(BundleScreens, ABoughtStarterBundleGivesItsChestAndCurrenciesOnceThoughACancelATapTwiceAndTheBackKeyCameFirst) {
    BeforeTheInventoryIntroduction(*this);
    MeetTheStarterBundle(*this);
    const Wallet before = WalletNow(*this);

    // A cancelled payment says so, and leaves the popup to be closed or the bundle bought after all.
    Tap("offerBundleBuy");
    RunUntil([&] { return CanTap("cancelTestPurchase"); }, "the test-purchase sheet");
    Tap("cancelTestPurchase");
    RunUntil([] { return IsOpen(Screens::GenericInfoPopup); }, "the word that the purchase failed");
    Advance(0.5);
    Tap("okButton");
    RunUntil([&] { return CanTap("offerBundleLater") && CanTap("offerBundleBuy"); }, "the popup to take taps again");
    EXPECT_EQ(WalletNow(*this), before);
    EXPECT_EQ(SentEvents("bundle_purchased").size(), 0);

    const int requests = SentEvents("hv_iap_request").size();

    Tap("offerBundleBuy");
    Step();
    if (CanTap("offerBundleBuy")) Tap("offerBundleBuy");
    RunUntil([&] { return CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
    EXPECT_EQ(SentEvents("hv_iap_request").size(), requests + 1) << "a double tap asked for two purchases";
    Tap("acceptTestPurchase");
    RunUntil([] { return IsOpen(Screens::ChestPopup); }, "the bundle's chest");
    Back();
    EXPECT_TRUE(IsOpen(Screens::OfferBundleStarterPopup)) << "the back key closed the bundle during its reward";
    int backPresses = 0;
    SitThroughTheRewards(*this, Screens::OfferBundleStarterPopup, backPresses);
    EXPECT_GE(backPresses, 1) << "the chest came and went unseen";
    Await(Get<IAPStore>()->Settled());

    EXPECT_EQ(WalletNow(*this), AfterTheStarterBundle(before));
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(SentEvents("bundle_purchased").size(), 1);
    EXPECT_EQ(LastSent("bundle_purchased")["product_cost"], "4,99 €");
    // Whole minutes left of the 48 hours that began when the campaign screen first found it unlocked.
    EXPECT_NEAR(LastSent("bundle_purchased")["time_left"].toDouble(), 48 * 60 - 2, 2);
    EXPECT_FALSE(CanTap("offerBundleStarter")) << "a bought bundle is still offered";

    ReturnToTheCampaign(*this);
    EXPECT_FALSE(IsOpen(Screens::OfferBundleStarterPopup));
    EXPECT_EQ(WalletNow(*this), AfterTheStarterBundle(before)) << "given again at the next visit";
}

// The starter bundle's first offer starts the struggle bundles' cooldown: defeats in world 3 count only once it has
// passed, and the third brings world 3's bundle, which opens by itself at the next visit to the campaign screen.
TEST_F(BundleScreens, DefeatsInWorldThreeAfterTheCooldownBringItsStruggleBundle) {
    BeforeTheInventoryIntroduction(*this);
    SetHighscore(*this, {.ReachedWorld = 3, .ViewedWorld = 3, .ReachedStage = 4});
    MeetTheStarterBundle(*this);
    Tap("offerBundleLater");
    const auto unlocks = Get<IStruggleBundleUnlockService>();
    const auto loseThrice = [&] {
        for (int defeat = 0; defeat < 3; ++defeat)
            Await(unlocks->TryIncreaseLastWorldDefeatCount(Character::Swordsman));
    };
    loseThrice();
    ReturnToTheCampaign(*this);
    EXPECT_FALSE(IsOpen(Screens::OfferBundleStrugglePopup)) << "defeats counted within the cooldown";
    EXPECT_FALSE(CanTap("offerBundleStruggle3"));

    // The starter bundle's 48 hours and the 3 days of cooldown after them.
    Time::SetWallClock(Time::UtcNow().addDays(5).addSecs(60));
    loseThrice();
    ReturnToTheCampaign(*this);
    RunUntil([] { return IsOpen(Screens::OfferBundleStrugglePopup); }, "world 3's struggle bundle");
    Advance(1);
    EXPECT_EQ(LastSent("bundle_unlocked")["product_id"], "com.halvik.dadovudad.rpg.vellmoor.iap.desertbundle");
    const auto* popup = Find<OfferBundlePopupGraphics>("OfferBundleStrugglePopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Bundle(), OfferBundle::Struggle3);
    EXPECT_EQ(popup->titleLabel->Text(), "Sunken Sands Rescue");
    EXPECT_EQ(popup->priceLabel->Text(), "9,99 €");
    Tap("offerBundleLater");
    RunUntil([&] { return CanTap("offerBundleStruggle3"); }, "world 3's bundle button");
    EXPECT_FALSE(CanTap("offerBundleStarter")) << "the starter bundle outlived its 48 hours";
}

// Two paid purchases that were never given: each visit to the campaign screen gives one, without showing the button,
// until none is owed; a count below nothing is set back to nothing.
TEST_F(BundleScreens, EachVisitGivesOnePaidButUndeliveredBundleUntilNoneIsOwed) {
    BeforeTheInventoryIntroduction(*this);
    Await(Get<ITutorialService>()->SetSeen(TutorialKey::InventoryIntroduction));
    Await(Get<IBundleSupportService>()->SetVisualized(OfferBundle::Starter));
    const Wallet before = WalletNow(*this);
    Get<IPersistentData>()->SetValue(kStarterId, 2);
    for (const int owed : {1, 0}) {
        SCOPED_TRACE(owed);
        ReturnToTheCampaign(*this);
        RunUntil([] { return IsOpen(Screens::OfferBundleStarterPopup); }, "the owed bundle");
        int backPresses = 0;
        SitThroughTheRewards(*this, Screens::OfferBundleStarterPopup, backPresses);
        EXPECT_EQ(Pending(), owed);
        EXPECT_FALSE(CanTap("offerBundleStarter")) << "shown in a visit that delivers";
    }
    EXPECT_EQ(WalletNow(*this), AfterTheStarterBundle(AfterTheStarterBundle(before)));
    EXPECT_EQ(SentEvents("bundle_purchased").size(), 2);

    Get<IPersistentData>()->SetValue(kStarterId, -3);
    ReturnToTheCampaign(*this);
    EXPECT_FALSE(IsOpen(Screens::OfferBundleStarterPopup));
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(WalletNow(*this), AfterTheStarterBundle(AfterTheStarterBundle(before)));
}

// The campaign screen has begun to leave (the player tapped on) before the queue reaches the starter bundle's button:
// neither its first showing nor an owed delivery pushes a popup onto the leaving screen, nothing of the first showing
// is written or sent, the owed count stays, and the next visit does each.
TEST_F(BundleScreens, ABundlesPopupOntoALeavingScreenWaitsForTheNextVisit) {
    for (const bool owed : {false, true}) {
        SCOPED_TRACE(owed ? "an owed delivery" : "the first showing");
        BeforeTheInventoryIntroduction(*this);
        Await(Get<ITutorialService>()->SetSeen(TutorialKey::InventoryIntroduction));
        Await(Get<IBundleSupportService>()->UpdateUnlockPersistenceCache());
        if (owed) {
            Await(Get<IBundleSupportService>()->SetVisualized(OfferBundle::Starter));
            Get<IPersistentData>()->SetValue(kStarterId, 1);
        }
        const Wallet before = WalletNow(*this);
        const qsizetype unlocked = SentEvents("bundle_unlocked").size();
        OfferBundleAccessGraphics* starter = StarterAccess(*this);
        ASSERT_NE(starter, nullptr);

        const Task<> leaving = MainMenuGraphics::Open();
        ASSERT_TRUE(Get<IScreenFlowController>()->IsInTransition());
        Await(starter->ProcessPopupAccessAndTryRestore());
        Await(leaving);
        RunUntil([] { return !Get<IScreenFlowController>()->IsInTransition(); }, "the main menu");
        Advance(1);
        EXPECT_FALSE(IsOpen(Screens::OfferBundleStarterPopup));
        EXPECT_EQ(SentEvents("bundle_unlocked").size(), unlocked) << "unlocked without its popup";
        EXPECT_EQ(Pending(), owed ? 1 : 0);

        ReturnToTheCampaign(*this);
        RunUntil([] { return IsOpen(Screens::OfferBundleStarterPopup); }, "the popup at the next visit");
        if (owed) {
            int backPresses = 0;
            SitThroughTheRewards(*this, Screens::OfferBundleStarterPopup, backPresses);
            EXPECT_EQ(Pending(), 0);
            EXPECT_EQ(WalletNow(*this), AfterTheStarterBundle(before));
        } else {
            EXPECT_EQ(SentEvents("bundle_unlocked").size(), unlocked + 1);
            Tap("offerBundleLater");
            RunUntil([] { return !IsOpen(Screens::OfferBundleStarterPopup); }, "the popup to close");
        }
    }
}

// What the popup shows of a discount, and which scene shows which bundle.
TEST_F(BundleScreens, ThePopupRoundsTheShareSavedDownAndHasASceneForEveryBundle) {
    const std::pair<const char*, int> discounts[] = {{"0.599", 59}, {"0.6", 60}, {"0", 0}, {"0.5005", 50}, {"1", 100}};
    for (const auto& [ratio, percent] : discounts)
        EXPECT_EQ(OfferBundlePopupGraphics::DiscountPercentage(*Decimal::Parse(ratio)), percent) << ratio;
    EXPECT_EQ(OfferBundlePopupGraphics::GetOfferBundleSceneName(OfferBundle::Starter), "OfferBundleStarterPopup");
    for (const OfferBundle bundle :
         {OfferBundle::Struggle2, OfferBundle::Struggle3, OfferBundle::Struggle4, OfferBundle::Struggle5})
        EXPECT_EQ(OfferBundlePopupGraphics::GetOfferBundleSceneName(bundle), "OfferBundleStrugglePopup");
    EXPECT_THROW(OfferBundlePopupGraphics::GetOfferBundleSceneName(OfferBundle::None), std::invalid_argument);
}

// Each popup opens in under half a second; a struggle bundle's reward does not close the starter bundle's popup, and
// its own does.
TEST_F(BundleScreens, ThePopupsOpenQuicklyAndOnlyTheirOwnBundlesRewardClosesThem) {
    OpenCampaign();
    AwaitPurchases(*this);
    for (const OfferBundle bundle : {OfferBundle::Struggle4, OfferBundle::Starter}) {
        const double start = Time::RealNow();
        Await(OfferBundlePopupGraphics::Open(bundle));
        RunUntil(
            [&] {
                return !FindAll<OfferBundlePopupGraphics>().empty() &&
                       FindAll<OfferBundlePopupGraphics>().front()->HasOpened();
            },
            "the popup's opening");
        const double opening = Time::RealNow() - start;
        EXPECT_LT(opening, 0.5) << EnumName(bundle).toStdString();
        std::cout << EnumName(bundle).toStdString() << "'s popup opened in " << opening << " s\n";
        if (bundle == OfferBundle::Starter) break;
        Back();
        RunUntil([] { return !IsOpen(Screens::OfferBundleStrugglePopup); }, "the popup to close");
    }
    Advance(1);
    Get<IBundleSupportService>()->RaiseOnBundleRewardGivenEvent(OfferBundle::Struggle3);
    Advance(1);
    EXPECT_TRUE(IsOpen(Screens::OfferBundleStarterPopup));
    Get<IBundleSupportService>()->RaiseOnBundleRewardGivenEvent(OfferBundle::Starter);
    RunUntil([] { return !IsOpen(Screens::OfferBundleStarterPopup); }, "the popup to close");
}

// A bundle that lists coins twice, and one whose chest holds only the witch's hat, which the swordsman's copy of the
// chest leaves empty; the shipped bundles pass.
TEST_F(BundleScreens, CheckContentRefusesACreditListedTwiceAndAChestWithNothingForTheSwordsman) {
    InstallDownloads();
    const QString texts =
        R"("localizationSet": {"title": "offer_bundles.starter.title", "durationEnd": "offer_bundles.duration_end",
                                                  "close": "offer_bundles.close", "callToAction": "offer_bundles.starter.cta"},
                              "mainChestIcon": "ui/art/chest_golden_closed", "mainChestBackground": "offer-bundles/art/header_starter")";
    Archives::Provide(
        "faults",
        {{"TwiceCoins.json", QString(R"({"type": "OfferBundleConfig", "offerBundle": "Starter", %1, "productConfigs": [
              {"ProductConfig": "@offer-bundles/products/BundleCoins", "Quantity": 100},
              {"ProductConfig": "@offer-bundles/products/BundleCrystals", "Quantity": 10},
              {"ProductConfig": "@offer-bundles/products/BundleCoins", "Quantity": 200}]})")
                                 .arg(texts)
                                 .toUtf8()},
         {"WitchChest.json",
          QString(R"({"type": "OfferBundleConfig", "offerBundle": "Struggle2", %1, "productConfigs": [
              {"ProductConfig": "@WitchChestProduct", "Quantity": 1}]})")
              .arg(texts)
              .toUtf8()},
         {"WitchChestProduct.json", R"({"type": "ProductConfig", "id": "FaultyWitchChest",
              "titleLocale": "offer_bundles.product.golden_chest", "icon": "ui/art/chest_golden_closed", "rewardType": "Chest",
              "chestRewardData": {"chestRewardSource": "Manual", "manualGachaConfig": "@WitchBox"}})"},
         {"WitchBox.json", R"({"type": "GachaBoxConfig", "BoxName": "chest_rare_name",
              "ResultGroups": [{"type": "EquipmentGroup", "Items": ["Cat_Witch_s_Hat"], "ResultsTier": 1, "Weight": 100}]})"}});

    EXPECT_THAT(CheckContent("offer bundles").problems,
                testing::UnorderedElementsAre("faults/TwiceCoins, reward 2: SoftCurrency is listed twice",
                                              "faults/WitchChest, reward 0: FaultyWitchChest has a chest with nothing "
                                              "for the swordsman or for any hero"));
}

using BundleScreensRestart = KillTest;

void WriteWallet(const QString& path, const Wallet& wallet) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString("%1 %2 %3").arg(wallet.coins).arg(wallet.crystals).arg(wallet.items).toUtf8());
}

Wallet ReadWallet(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QStringList parts = QString(file.readAll()).split(' ');
    return {parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt()};
}

// The game is killed on frames right after the player accepts the starter bundle's test purchase. Paid, it is given at
// the next start, once: its popup opens by itself on the campaign screen, neither a tap nor the back key closes it
// before the chest, and a later visit gives nothing more. Unpaid, nothing is given.
// What this adds to BundlesRestart's kill test, which kills on more frames and delivers through the bundle itself: the
// recovery as the campaign screen runs it, with its popup, its locks and its place in the screen's queue.
TEST_F(BundleScreensRestart, AKillRightAfterThePaymentIsMadeGoodOnceAtTheNextStart) {
    int paidCount = 0;
    int recoveredCount = 0;
    const int frames[] = {0, 2, 4, 8, 30};
    for (const int kill : frames) {
        SCOPED_TRACE(QString("%1 frames").arg(kill).toStdString());
        UseFolder(QString::number(kill));
        const QString walletFile = options.dataFolder + "/wallet.txt";
        const bool paid = KilledAfter(kill, [&](GameHarness& game) {
            BeforeTheInventoryIntroduction(game);
            MeetTheStarterBundle(game);
            WriteWallet(walletFile, WalletNow(game));
            game.Tap("offerBundleBuy");
            game.RunUntil([&] { return game.CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
            game.Tap("acceptTestPurchase");
        });
        paidCount += paid;
        Launch([&](GameHarness& game) {
            const Wallet before = ReadWallet(walletFile);
            game.OpenMainMenu();
            AwaitPurchases(game);
            game.Tap("playButton");
            game.RunUntil([] { return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::WorldSelector; },
                          "the campaign screen");
            const bool owed = paid && Pending() > 0;
            if (owed) {
                QFile(options.dataFolder + "/recovered").open(QIODevice::WriteOnly);
                game.RunUntil([] { return IsOpen(Screens::OfferBundleStarterPopup); }, "the recovered bundle");
                game.Back();
                game.TapAt({270, 900});
                game.Step(5);
                EXPECT_TRUE(IsOpen(Screens::OfferBundleStarterPopup)) << "closed before its reward was given";
                int backPresses = 0;
                SitThroughTheRewards(game, Screens::OfferBundleStarterPopup, backPresses);
            }
            game.Advance(3);
            EXPECT_EQ(WalletNow(game), paid ? AfterTheStarterBundle(before) : before);
            EXPECT_EQ(Pending(), 0);
            ReturnToTheCampaign(game);
            EXPECT_FALSE(IsOpen(Screens::OfferBundleStarterPopup));
            EXPECT_EQ(WalletNow(game), paid ? AfterTheStarterBundle(before) : before) << "given twice";
        });
        recoveredCount += QFile::exists(options.dataFolder + "/recovered");
    }
    // Some kills fall between the payment and the delivery.
    EXPECT_GT(recoveredCount, 0);
    EXPECT_GE(paidCount, recoveredCount);
    std::cout << "paid " << paidCount << ", delivered at the next start " << recoveredCount << " of "
              << std::size(frames) << "\n";
}

}  // namespace
}  // namespace vellmoor
