#include "core/game_services.h"
#include "economy/i_credits.h"
#include "platform/services/outside_services.h"
#include "platform/text/label.h"
#include "store/not_enough_hc_graphics.h"
#include "store/not_enough_sc_graphics.h"
#include "support/game_test.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"

namespace vellmoor {
namespace {

using CurrencyPopups = GameTest;

QString TopPopup() {
    return Get<IScreenFlowController>()->GetTopPopupName();
}

int Balance(Credits credit) {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(credit));
}

Ref<ProductConfig> Pack(const QString& id, int amount) {
    auto pack = std::make_shared<ProductConfig>();
    pack->id = id;
    pack->currencyRewardData.currencyCredit = Credits::HardCurrency;
    pack->currencyRewardData.amount = amount;
    return pack;
}

TEST_F(CurrencyPopups, TheSmallestPackThatCoversTheShortageIsOfferedElseTheLargest) {
    Boot();
    const std::vector packs{Pack("100", 100), Pack("500", 500), Pack("500b", 500), Pack("1200", 1200)};
    struct Case {
        int lacked;
        const char* offered;
    };
    for (const auto& [lacked, offered] : {Case{450, "500"}, {500, "500"}, {2000, "1200"}, {0, "100"}, {101, "500"}}) {
        EXPECT_EQ(NotEnoughCurrencyGraphics::GetDynamicProduct(packs, lacked)->Id(), offered) << lacked;
    }
}

// The crystal pack is bought by test purchase: a double tap buys once, the overlay and touch block end with the
// purchase, and the caller hears of it once, then its close.
TEST_F(CurrencyPopups, TheCrystalShortageSellsItsPackOnceAndAnOfflineStoreLeavesItUsable) {
    Boot();
    OpenCampaign();
    std::vector<ProductTransactionResult> results;
    int closes = 0;
    const auto open = [&](int lacked) {
        NotEnoughHcGraphics::Open(
            lacked, [&](ProductTransactionResult result) { results.push_back(result); }, [&] { ++closes; },
            PurchaseOfferLocation::QuickEarnings);
        RunUntil([this] { return CanTap("buy"); }, "the pack's card");
        Advance(1);
    };

    // Offline, the purchase fails with a message; the popup closes with Fail and nothing is left locked.
    ExpectError("Purchase Failed");
    OutsideServices::SetMode(OutsideService::Billing, ServiceMode::Offline);
    open(450);
    EXPECT_TRUE(Find<Label>("hint")->Text().contains("450"));
    Tap("buy");
    RunUntil([] { return TopPopup() == "GenericInfoPopup"; }, "the failure's message");
    Tap("okButton");
    RunUntil([] { return TopPopup().isNull(); }, "every popup gone");
    Step(5);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    EXPECT_EQ(results, std::vector{ProductTransactionResult::Fail});
    EXPECT_EQ(closes, 1);
    Back();
    Step(30);
    EXPECT_EQ(TopPopup(), "ExitGamePopup") << "The back key is not locked";
    Back();
    Step(30);
    OutsideServices::SetMode(OutsideService::Billing, ServiceMode::Working);
    results.clear();
    closes = 0;

    open(450);
    const int crystals = Balance(Credits::HardCurrency);
    // The pack that covers 450, as its card shows it.
    const int packAmount = QString(Find<Label>("card/amount")->Text()).remove(QRegularExpression("[^0-9]")).toInt();
    EXPECT_GE(packAmount, 450);
    auto* buy = Find("buy");
    const QPointF point = buy->mapToScene(QPointF(buy->width() / 2, buy->height() / 2));
    TapAt(point);
    TapAt(point);
    RunUntil([this] { return CanTap("acceptTestPurchase"); }, "the test purchase");
    Tap("acceptTestPurchase");
    RunUntil([] { return TopPopup() == "PurchaseSuccess"; }, "the celebration");
    Tap("okButton");
    RunUntil([] { return TopPopup().isNull(); }, "every popup gone");
    Advance(1);
    EXPECT_EQ(Balance(Credits::HardCurrency), crystals + packAmount);
    EXPECT_EQ(results, std::vector{ProductTransactionResult::Success});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());

    // Closed without buying: Fail, once, and the close.
    open(10);
    Back();
    RunUntil([] { return TopPopup().isNull(); }, "the popup gone");
    Step(5);
    EXPECT_EQ(results.back(), ProductTransactionResult::Fail);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(closes, 2);
}

// Short of crystals for the coin pack: the crystal shortage offers the crystals lacked for its price, and once it
// closes the coin shortage comes back for the first amount with the first on-purchase action.
TEST_F(CurrencyPopups, LackingCrystalsForTheCoinPackHandsOverToTheCrystalShortageAndComesBack) {
    Boot();
    OpenCampaign();
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 20, "test");
    std::vector<ProductTransactionResult> results;
    int closes = 0;
    NotEnoughScGraphics::Open(
        4000, [&](ProductTransactionResult result) { results.push_back(result); }, [&] { ++closes; }, false,
        PurchaseOfferLocation::InventoryPopup);
    RunUntil([this] { return CanTap("buyHc"); }, "the coin pack");
    Advance(1);
    EXPECT_TRUE(Find<Label>("hint")->Text().contains("4,000") || Find<Label>("hint")->Text().contains("4000"));
    Tap("buyHc");
    RunUntil([] { return TopPopup() == "NotEnoughHcPopup"; }, "the crystal shortage");
    Advance(1);
    // The 5000-coin pack costs 250 crystals; 20 are owned.
    EXPECT_TRUE(Find<Label>("hint")->Text().contains("230")) << Find<Label>("hint")->Text().toStdString();
    EXPECT_TRUE(results.empty());
    Back();
    RunUntil([] { return TopPopup() == "NotEnoughScPopup"; }, "the coin shortage again");
    Advance(1);
    EXPECT_TRUE(Find<Label>("hint")->Text().contains("4,000") || Find<Label>("hint")->Text().contains("4000"));
    Back();
    RunUntil([] { return TopPopup().isNull(); }, "the popups gone");
    Step(5);
    EXPECT_EQ(results, std::vector{ProductTransactionResult::Fail});
    EXPECT_GE(closes, 1);
}

// A full-screen push takes a shortage popup away without its closing steps: its gathered on-close actions are
// dropped rather than run by the next shortage popup.
TEST_F(CurrencyPopups, AShortagePopupTakenAwayByAFullScreenLeavesNothingForTheNext) {
    Boot();
    OpenCampaign();
    int coinCloses = 0;
    int crystalCloses = 0;
    Await(NotEnoughScGraphics::Open(4000, {}, [&] { ++coinCloses; }, false, PurchaseOfferLocation::InventoryPopup));
    Advance(1);
    OpenMainMenu();
    EXPECT_EQ(coinCloses, 0);
    OpenCampaign();
    NotEnoughHcGraphics::Open(10, {}, [&] { ++crystalCloses; }, PurchaseOfferLocation::QuickEarnings);
    RunUntil([this] { return CanTap("buy"); }, "the crystal shortage");
    Advance(1);
    Back();
    RunUntil([] { return TopPopup().isNull(); }, "the popup gone");
    Step(5);
    EXPECT_EQ(crystalCloses, 1);
    EXPECT_EQ(coinCloses, 0);
}

}  // namespace
}  // namespace vellmoor
