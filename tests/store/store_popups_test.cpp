/*
 * Drives the store's popups through a booted game by tapping, stepping frames and reading labels,
 * and checks what the player sees and what the purse holds afterwards. The tests share one
 * pattern: boot, open a popup, wait or step until it settles, answer it, then check that nothing
 * is left on top. Callback counters and credit balances show that an answer or a purchase takes
 * effect once, even after extra frames or a second tap. The purchase tests go on through the test
 * payment sheet to the celebration popup, so their steps depend on the order in which those popups
 * come and go.
 */
#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/constants/analytics_names.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "platform/assets/picture.h"
#include "platform/async/time.h"
#include "platform/text/label.h"
#include "run/i_progression_manager.h"
#include "store/products/product_config.h"
#include "store/purchase_popup_blessing_graphics.h"
#include "store/ui/purchase_popup_graphics.h"
#include "store/ui/purchase_success_confirmation_graphics.h"
#include "store/ui/use_currency_confirmation_popup_graphics.h"
#include "support/game_test.h"
#include "support/provide_assets.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using StorePopups = GameTest;

// A null name stands for no popup on top, which is how the tests check that everything has closed.
// Being a free function, it can be called from lambdas that don't capture the fixture.
QString TopPopup() {
    return Get<IScreenFlowController>()->GetTopPopupName();
}

TEST_F(StorePopups, ASpendConfirmationAnswersOnceItHasClosedWithExactlyOneAction) {
    Boot();
    struct Case {
        const char* name;
        std::function<void(GameHarness&)> answer;
        // Picks the counter that must reach one: true expects confirmed 1 and declined 0, false
        // the reverse.
        bool confirms;
    };
    for (const auto& [name, answer, confirms] :
         {Case{"the price button", [](GameHarness& game) { game.Tap("action/hc"); }, true},
          {"the back key", [](GameHarness& game) { game.Back(); }, false},
          {"the close button", [](GameHarness& game) { game.Tap("closeButton"); }, false}}) {
        SCOPED_TRACE(name);
        int confirmed = 0;
        int declined = 0;
        // The task is kept rather than awaited here, because it completes only after an answer and
        // the answer is given further down.
        const Task<> answered = UseCurrencyConfirmationPopupGraphics::OpenAndWaitForAnswer(
            {.PopupTitle = "Golden Chest",
             .ProductDescription = "Better equipment",
             .Cta = "300",
             .Icon = PictureRef("ui/art/chest_golden_closed"),
             .TransactionType = ProductTransactionType::Hc},
            [&] { ++confirmed; }, [&] { ++declined; });
        Step(30);
        EXPECT_FALSE(answered.IsCompleted()) << "Nothing is answered before the player chooses";
        EXPECT_EQ(TopPopup(), "UseCurrencyConfirmationPopup");
        EXPECT_EQ(Find<Label>("name")->Text(), "Better equipment");
        // Read before the press, so the difference measured after the await covers the whole time
        // from press to completion.
        const double answeredAt = Time::Now();
        answer(*this);
        Await(answered);
        EXPECT_GE(Time::Now() - answeredAt, 0.3) << "The popup stays a moment after the press";
        EXPECT_EQ(confirmed, confirms ? 1 : 0);
        EXPECT_EQ(declined, confirms ? 0 : 1);
        EXPECT_TRUE(TopPopup().isNull());
        // The extra frames give a late second callback time to arrive; the sum would then be 2
        // even if the counts above were right.
        Step(30);
        EXPECT_EQ(confirmed + declined, 1) << "One answer, once";
    }
}

TEST_F(StorePopups, ASuccessPopupIsPushedWithItsPictureOrThePurseAndCallsBackOnceWhenGone) {
    Boot();
    // The second round passes a null picture and expects the coin pile in its place.
    for (const QString& picture : {QString("ui/art/gem_pile"), QString()}) {
        int closed = 0;
        Await(PurchaseSuccessConfirmationGraphics::Open("Pile of Crystals", picture, [&] { ++closed; }));
        EXPECT_EQ(TopPopup(), "PurchaseSuccess");
        EXPECT_EQ(Find<Label>("title")->Text(), "Pile of Crystals");
        EXPECT_EQ(Find<Picture>("picture")->Source(), picture.isEmpty() ? "ui/art/coin_pile" : picture);
        // Awaiting Open returns while the popup is still up, unlike the spend confirmation's task,
        // so the callback must not have run yet.
        EXPECT_EQ(closed, 0);
        Tap("okButton");
        Step(60);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(TopPopup().isNull());
    }
    // Removed by a full-screen push, it still calls back.
    int closed = 0;
    Await(PurchaseSuccessConfirmationGraphics::Open("Hoard", {}, [&] { ++closed; }));
    OpenMainMenu();
    EXPECT_EQ(closed, 1);
}

TEST_F(StorePopups, TheNoAdsButtonShowsUntilTheBlessingNoAdsOrAllThreeTrinketsAreOwnedAndTellsOfTheBlessing) {
    ProvideAssets("store/products", R"({"FullBlessing": {"type": "ProductConfig", "id": "FullBlessing",
        "titleLocale": "daily.rare_chest.title", "descriptionLocale": "daily.rare_chest.description",
        "infoLocale": "daily.chest_info", "icon": "ui/art/chest_golden_closed", "rewardType": "Trinket"}})");
    Boot();
    const auto credits = Get<ICredits>();
    struct Case {
        QStringList owned;
        bool shows;
    };
    // Either spelling of the blessing hides the button by itself, while the trinkets hide it only
    // as a full set: two of the three leave it showing.
    for (const auto& [owned, shows] : {Case{{}, true},
                                       {{"NoAds"}, false},
                                       {{"FullBlessing"}, false},
                                       {{"Full_Blessing"}, false},
                                       {{"TrinketOfOpening", "GiftOfAbundance", "GiftOfPerseverance"}, false},
                                       {{"TrinketOfOpening", "GiftOfAbundance"}, true}}) {
        SCOPED_TRACE(owned.join(", ").toStdString());
        // Unowned credits are written as 0 too, since the purse carries over between rounds.
        // Otherwise NoAds from the second round would still hide the button in the last one, where
        // it must show.
        for (const QString& credit :
             {"NoAds", "FullBlessing", "Full_Blessing", "TrinketOfOpening", "GiftOfAbundance", "GiftOfPerseverance"}) {
            credits->SetCredits(credit, owned.contains(credit) ? 1 : 0, "test");
        }
        // The button decides when the screen is built.
        OpenMainMenu();
        OpenCampaign();
        Step(5);
        EXPECT_EQ(CanTap("noAdsButton"), shows);
    }

    // Relies on the last case in the table being one that shows the button; a hiding case placed
    // last would leave nothing to tap.
    Tap("noAdsButton");
    Step(30);
    EXPECT_EQ(TopPopup(), "ProductInfoWithActionPopup");
    EXPECT_EQ(Find<Label>("name")->Text(), "Better equipment of the furthest world you have reached.");
    Back();
    Step(30);
    EXPECT_TRUE(TopPopup().isNull()) << "Closing it leads nowhere";
    EXPECT_EQ(Get<IScreenFlowController>()->GetCurrentScreenName(), Screens::WorldSelector);
}

// Bought by test purchase from the shortage form: the popup goes before the payment sheet, the celebration names the
// pack with the purse, and the coins come once; a cancel says that nothing was bought, and a second tap buys nothing
// more.
TEST_F(StorePopups, ThePurchasePopupSellsTheShortagePackOnceAndLeavesNoBackKeyActionBehind) {
    Boot();
    OpenCampaign();
    const auto coins = [] { return static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::SoftCurrency)); };
    // Read once for both rounds, which works because the cancelled round comes first and leaves
    // the purse unchanged.
    const int before = coins();
    for (const bool accepts : {false, true}) {
        SCOPED_TRACE(accepts);
        Await(PurchasePopupGraphics::Open(PurchaseOfferLocation::NoScRunPopup));
        Step(30);
        EXPECT_EQ(TopPopup(), "PurchasePopup");
        ASSERT_NE(Find<Label>("complete/amount"), nullptr);
        EXPECT_EQ(Find<Label>("complete/amount")->Text(), "30,000");
        EXPECT_EQ(Find<Label>("complete/title")->Text(), "Mountain of Coins");
        // The point is looked up once and tapped twice, so the second tap lands on the same spot
        // whatever the first has done to the button.
        const std::optional<QPointF> buy = ReachablePoint(Find("purchaseBuy"));
        ASSERT_TRUE(buy);
        TapAt(*buy);
        TapAt(*buy);
        RunUntil([] { return TopPopup().isNull(); }, "the popup goes first");
        Tap(accepts ? "acceptTestPurchase" : "cancelTestPurchase");
        Step(60);
        if (accepts) {
            // Bought between runs: the report carries the current mode's row and says that no run is on.
            ExpectError("there's no ongoing run");
            const QVariantMap purchased = LastSent("product_purchased");
            EXPECT_EQ(purchased["product_type"], "PaidIAP");
            EXPECT_EQ(purchased["run_id"], CurrentModeRun(*Get<IProgressionManager>()).AnalyticsRunId());
            EXPECT_EQ(purchased["offer_location"], GetLocationName(PurchaseOfferLocation::NoScRunPopup));
            EXPECT_EQ(TopPopup(), "PurchaseSuccess");
            EXPECT_EQ(Find<Label>("title")->Text(), "Mountain of Coins");
            Tap("okButton");
        } else {
            // A cancel has the pack's own word too.
            EXPECT_EQ(TopPopup(), "GenericInfoPopup");
            // The popup can be on top before its text is found, and the next line dereferences the
            // label.
            RunUntil([this] { return Find<Label>("GenericInfoPopup/infoText") != nullptr; }, "the word");
            EXPECT_EQ(Find<Label>("GenericInfoPopup/infoText")->Text(), Localize("popup_scpack_failure"));
            Tap("GenericInfoPopup/okButton");
        }
        Step(60);
        EXPECT_TRUE(TopPopup().isNull());
        // Starting from 500 coins, the cancelled round must end at 500 and the accepted one at
        // 30500; a purchase counted twice would give 60500.
        EXPECT_EQ(coins(), before + (accepts ? 30000 : 0));
    }
    // The body's back-key action went with it: the back key now reaches the campaign's own question.
    Back();
    Step(30);
    EXPECT_EQ(TopPopup(), "ExitGamePopup");
}

// The abundance offer of a win: the full blessing bought by test purchase is granted and celebrated; a product
// without a real-money price opens nothing.
TEST_F(StorePopups, TheBlessingPopupSellsTheFullBlessingAndRefusesAProductWithoutAPrice) {
    Boot();
    OpenCampaign();
    ExpectError("has no Iap Price setup");
    // Only the id is set, so the product carries no price.
    auto unpriced = std::make_shared<ProductConfig>();
    unpriced->id = "Unpriced";
    Await(PurchasePopupBlessingGraphics::Open(unpriced, PurchaseOfferLocation::RewardTrinketPopup));
    // Frames are stepped before the check so that a popup opening late would still be caught.
    Step(10);
    EXPECT_TRUE(TopPopup().isNull());

    Await(PurchasePopupBlessingGraphics::Open(
        BundleResources::LoadAsset<ProductConfig>("store/products", "GiftOfAbundance"),
        PurchaseOfferLocation::RewardTrinketPopup));
    // Waits until the button can be tapped instead of stepping a fixed number of frames, so the
    // tap doesn't depend on how long the popup takes to appear.
    RunUntil([this] { return CanTap("buyBlessing"); }, "the blessing");
    Tap("buyBlessing");
    RunUntil([this] { return CanTap("acceptTestPurchase"); }, "the test purchase");
    Tap("acceptTestPurchase");
    ExpectError("there's no ongoing run");
    RunUntil([] { return TopPopup() == "PurchaseSuccess"; }, "the celebration");
    // The product loaded is GiftOfAbundance, but the credit checked is the full blessing, which is
    // what the purchase must grant.
    EXPECT_GT(Get<ICredits>()->GetCreditValue(Credits::FullBlessing), 0);
    Tap("okButton");
    RunUntil([] { return TopPopup().isNull(); }, "every popup gone");
    // Having no popup on top doesn't prove that input is free again, so the touch blocker is
    // checked separately after a little more time; a block left behind would fail here with the
    // game's state printed.
    Advance(1);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked()) << DescribeState().toStdString();
}

}  // namespace
}  // namespace vellmoor
