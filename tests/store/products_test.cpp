/*
 * Reads store products written as JSON, puts them on small QML cards and checks the prices,
 * rewards, countdowns, balances and analytics that come out. The fixture provides the products as
 * the "store-test" bundle before a test body runs, and Product loads them from it by name. Remote
 * values are set before the main menu opens, and cards are loaded after it. A card has to finish
 * Setup before it is tapped, and a purchase is over once AreProductControllersBusy turns false.
 * The pity counter test calls a plain formatting function and needs no running game.
 */
#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/gacha/gacha_box.h"
#include "economy/gacha/i_gacha_service.h"
#include "economy/i_credits.h"
#include "offers/i_iap_service.h"
#include "storage/i_persistent_data.h"
#include "store/modules/visibility_modules.h"
#include "store/products/i_store_remote_config_service.h"
#include "store/products/product_controller.h"
#include "store/products/store_events.h"
#include "support/game_test.h"
#include "support/provide_assets.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/time/countdown_label_graphics.h"

namespace vellmoor {
namespace {

// As content writes a product: a coin pack for gems or coins, and a banner of three chests.
constexpr auto kProducts = R"({
  "Pack": {
    "type": "ProductConfig", "id": "Pack", "titleLocale": "", "icon": "ui/art/coin_pile",
    "transactionPrices": [{"type": "ProductHcPrice", "hcPrice": 80}, {"type": "ProductSCPrice", "scPrice": 120}],
    "rewardType": "Currency",
    "currencyRewardData": {"currencyCredit": "SoftCurrency", "amount": 300, "currencyNameLocale": "store.bought"}
  },
  "Banner": {
    "type": "ProductConfig", "id": "Banner", "titleLocale": "store.chest_info_title",
    "transactionPrices": [{"type": "MultiOfferProductHcPrice", "multiOffer": {"quantity": 3, "price": 100}}],
    "rewardType": "Chest",
    "chestRewardData": {"gachaRarity": "World1", "manualGachaConfig": "@gacha/chests/World1CommonChest"}
  },
  "Patrol": {
    "type": "ProductConfig", "id": "Patrol", "titleLocale": "store.chest_info_title",
    "transactionPrices": [{"type": "ProductTimedRewardPrice", "timedReward": "Gold"}],
    "rewardType": "PatrolReward",
    "patrolRewardData": {"amount": 90, "rewardId": "SC", "patrolTimeNameLocale": "store.claims_left",
                         "currencyNameLocale": "store.bought"}
  }
})";

// The name is the key in the JSON above, not the product's id field, though the two are spelled
// alike here.
Ref<ProductConfig> Product(const QString& name) {
    return BundleResources::LoadAsset<ProductConfig>("store-test", name);
}

class StoreProducts : public GameTest {
protected:
    // Done ahead of the test body, so the bundle is in place by the time a test asks for a
    // product.
    void SetUp() override { ProvideAssets("store-test", kProducts); }
};

TEST_F(StoreProducts, ARemoteRecordChangesTheGemPriceTheRewardAndTheLabelAndTheFirstOfTwoRecordsWins) {
    // The two records differ in price, reward and label, so 50, 500 and a shown label can only
    // come from the first, and a mix of the two would be noticed.
    SetRemoteValue("StoreProducts", R"({"Products": [
        {"Id": "Pack", "Price": 50, "Reward": 500, "ShowLimitedOfferLabel": true},
        {"Id": "Pack", "Price": 1, "Reward": 1, "ShowLimitedOfferLabel": false}]})");
    ExpectError("duplicated in StoreProducts Remote Config");
    OpenMainMenu();
    const auto pack = Product("Pack");
    const auto gems = pack->TryGetPrice<ProductHcPrice>(ProductTransactionType::Hc);
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->PrettyPrice(), "50");
    EXPECT_EQ(gems->AnalyticsCostValue(), "50");
    // A record's Price replaces the gem price alone: the same pack still costs its authored 120
    // coins.
    EXPECT_EQ(pack->TryGetPrice(ProductTransactionType::Sc)->PrettyPrice(), "120");
    EXPECT_EQ(pack->GetRewardData<ProductCurrencyRewardData>()->Amount(), 500);
    EXPECT_TRUE(pack->ShowLimitedOfferLabel());
    // The banner has no remote record, so the pack's label must not spread to it.
    EXPECT_FALSE(Product("Banner")->ShowLimitedOfferLabel());
}

TEST_F(StoreProducts, AMalformedRemoteRecordGivesWayToTheBuiltInProducts) {
    // The price is a word where a number belongs. The record is dropped as a whole, so the service
    // knows no data for the pack and the authored 80 stands, rather than a price of 0.
    SetRemoteValue("StoreProducts", R"({"Products": [{"Id": "Pack", "Price": "fifty"}]})");
    OpenMainMenu();
    EXPECT_TRUE(Logged("RemoteConfig Rejected").join('\n').contains("StoreProducts"));
    EXPECT_FALSE(Get<IStoreRemoteConfigService>()->TryGetProductData("Pack"));
    EXPECT_EQ(Product("Pack")->TryGetPrice(ProductTransactionType::Hc)->PrettyPrice(), "80");
}

TEST_F(StoreProducts, EachKindOfPriceAndRewardReadsAsTheCardShowsIt) {
    OpenMainMenu();
    const auto pack = Product("Pack");
    // An empty title locale reads as a single space, not as an empty string.
    EXPECT_EQ(pack->Title(), " ");
    EXPECT_EQ(pack->AnalyticsId(), "com.halvik.dadovudad.rpg.vellmoor.hc.Pack");
    const PrettyRewardAmountValues coins = pack->GetRewardData().PrettyRewardAmount();
    EXPECT_EQ(coins.Amount, "300");
    EXPECT_EQ(coins.AmountWithName(), "300 " + Localize("store.bought"));
    EXPECT_EQ(coins.SecondaryAmount(), "300");

    // Ninety minutes of patrol are an hour in the name, and what the patrol pays for ninety minutes.
    const auto* patrol = Product("Patrol")->GetRewardData<ProductPatrolRewardData>();
    ASSERT_TRUE(patrol);
    // 90 / 60 is 1.5, and the half hour is cut off, which gives 1.
    EXPECT_EQ(patrol->AmountHours(), 1);
    EXPECT_EQ(patrol->PrettyRewardAmount().SecondaryAmount(), "1");
    // Amount is the payout in coins, while SecondaryAmount above is the hours; the two are easily
    // swapped.
    EXPECT_EQ(patrol->PrettyRewardAmount().Amount, QString::number(patrol->Amount()));

    // The free kinds read as an ad's claim, or as the trinket's for whoever owns it.
    const auto free = Product("Patrol")->TryGetPrice(ProductTransactionType::TimedReward);
    // The text is worked out when asked for: the same price object reads differently a few lines
    // down, once the trinket is owned.
    EXPECT_EQ(free->PrettyPrice(), Localize(ProductAdPriceBase::watchAdLocale));
    EXPECT_EQ(free->AnalyticsCostValue(), "0");
    Get<ICredits>()->SetCredits(Credits::TrinketOfOpening, 1, "test");
    EXPECT_EQ(free->PrettyPrice(), Localize(ProductAdPriceBase::claimWithTrinketLocale));

    // The banner's only price is a multi-offer one. It is found under its own type and not under
    // Hc, so code that wants its gem price has to ask for MultiOfferHc.
    EXPECT_EQ(Product("Banner")->TryGetPrice(ProductTransactionType::MultiOfferHc)->RewardQuantity(), 3);
    EXPECT_FALSE(Product("Banner")->TryGetPrice(ProductTransactionType::Hc));
    // Asking for a reward of the wrong kind logs an error and gives null, so a caller must test
    // the result.
    ExpectError("RewardData is not of type ProductChestRewardData. RewardType is Currency");
    EXPECT_FALSE(pack->GetRewardData<ProductChestRewardData>());
    ExpectError("does not have a Generid Index");
    // A product without an index reads as 0 and logs an error, so 0 alone does not tell a real
    // index from a missing one.
    EXPECT_EQ(pack->GenericIndex(), 0);
}

// The banner module is tied to the plain gem module through hcTransactionModule, so both must be
// on the card. The gem module hides itself, as the banner has no price of its type. With
// askConfirmation and canRedirectToStore off, a tap leads to payment or refusal with no popup in
// between.
constexpr auto kBannerCard = R"(
ProductController {
    width: 240; height: 300
    productTitle: title
    transactionModules: [banner, gems]
    rewardModule: reward
    questRaiseModule: quests
    Caption { id: title; width: 220; height: 30 }
    TextButton { id: buyBanner; objectName: "buyBanner"; y: 120; width: 220 }
    TextButton { id: buyGems; y: 200; width: 220 }
    MultiOfferHardCurrencyTransactionModule {
        id: banner; transactButton: buyBanner; priceLabel: buyBanner.label; hcTransactionModule: gems
    }
    HardCurrencyPaymentTransactionModule {
        id: gems; hideIfNoPriceOfType: true; askConfirmation: false; canRedirectToStore: false; transactButton: buyGems
    }
    ChestRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
})";

TEST_F(StoreProducts, ABannerSellsItsChestsTogetherAndIsReportedOnlyWhenPaid) {
    OpenMainMenu();
    const auto card = LoadQml<ProductController>(kBannerCard);
    Await(card->Setup(Product("Banner")));
    std::vector<ProductTransactionResult> results;
    card->OnPurchase.Subscribe(card.get(),
                               [&](ProductController*, ProductTransactionResult result) { results.push_back(result); });
    EXPECT_EQ(card->transactionModules[0]->priceLabel->Text(), "100");

    // Too few gems, with no way to the store: nothing is offered or reported.
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 99, "test");
    // 99 gems are one short of the price of 100. The attempt still ends in a result,
    // InsufficientResource, which comes first in the list checked below.
    Tap("buyBanner");
    RunUntil([] { return !ProductController::AreProductControllersBusy(); }, "the refused purchase");

    // One payment for three chests leaves 150 - 100 = 50 gems; a price taken per chest could not
    // be met.
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 150, "test");
    Tap("buyBanner");
    const auto flow = Get<IScreenFlowController>();
    // The three chests open one after another.
    for (int tap = 0; tap < 100 && ProductController::AreProductControllersBusy(); ++tap) {
        if (flow->GetTopPopupName() == Screens::ChestPopup) TapAt({270, 770});
        Advance(0.5);
    }
    EXPECT_EQ(results,
              (std::vector{ProductTransactionResult::InsufficientResource, ProductTransactionResult::Success}));
    EXPECT_EQ(Get<ICredits>()->GetCreditValue(Credits::HardCurrency), 50);
    // A single event stands for both attempts and for the three chests: the refusal sends none,
    // and the quantity travels in the amount field.
    ASSERT_EQ(SentEvents("banner_purchased").size(), 1);
    EXPECT_EQ(LastSent("banner_purchased")["amount"], 3);
    EXPECT_EQ(LastSent("banner_purchased")["product_id"], "com.halvik.dadovudad.rpg.vellmoor.hc.Banner");
    EXPECT_EQ(LastSent("product_purchased")["product_type"], "PaidHC");
}

TEST_F(StoreProducts, TheDailyOffersAreReportedByTheirPlainIdsInTheirOrder) {
    OpenMainMenu();
    Await(SendAnalytics<AnalyticsEventProductOffered>(
        std::vector{Product("Banner"), Product("Pack"), Product("Patrol")}));
    const QVariantMap offered = LastSent("product_offered");
    // Three entries in all, so the event carries the numbered ids and nothing beside them. They
    // are the plain ids, unlike the prefixed product_id of a purchase.
    EXPECT_EQ(offered.size(), 3);
    EXPECT_EQ(offered["product_id1"], "Banner");
    EXPECT_EQ(offered["product_id2"], "Pack");
    EXPECT_EQ(offered["product_id3"], "Patrol");
}

TEST(StorePityCounters, TheOpeningsLeftNeverReadBelowOne) {
    const QString format = "{0} left";
    // With a limit of 10, a counter of 7 leaves 10 - 7 = 3. At 10 the difference is 0 and at 12 it
    // is -2, and both are shown as 1.
    const std::vector<std::pair<int, QString>> cases = {
        {0, "10 left"}, {7, "3 left"}, {9, "1 left"}, {10, "1 left"}, {12, "1 left"}};
    for (const auto& [counter, shown] : cases) {
        EXPECT_EQ(PityCountersVisibilityModule::GetFormattedCountdown({counter, 10}, format), shown) << counter;
    }
}

// The same button is given to purchaseButtonToInactivate and to buttonToHide, so an owned trinket
// both disables and hides it. The check and the ribbon are separate items, each driven by its own
// visibility module.
constexpr auto kTrinketCard = R"(
ProductController {
    width: 240; height: 300
    productTitle: title
    transactionModules: [money]
    visibilityModules: [owned, discount]
    rewardModule: reward
    questRaiseModule: quests
    Caption { id: title; width: 220; height: 30 }
    TextButton { id: buy; objectName: "buyTrinket"; y: 120; width: 220 }
    Item { id: check; objectName: "ownedCheck"; y: 200; width: 40; height: 40 }
    Item { id: ribbon; objectName: "discountRibbon"; y: 240; width: 60; height: 30 }
    Caption { id: discountText; objectName: "discountText"; y: 240; width: 60; height: 30 }
    IapTransactionModule { id: money; transactButton: buy; priceLabel: buy.label }
    TrinketCheckVisibilityModule { id: owned; purchaseButtonToInactivate: buy; buttonToHide: buy; checkToShow: check }
    ProductConfigDiscountLabelVisibilityModule { id: discount; rootObject: ribbon; discountLabel: discountText }
    IAPProductRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
})";

TEST_F(StoreProducts, AnOwnedTrinketShowsItsCheckInPlaceOfItsPriceAndADiscountShowsItsPercentage) {
    OpenMainMenu();
    // Built in code rather than loaded, because this product needs a discount and a trinket price
    // that the JSON products lack.
    auto trinket = std::make_shared<ProductConfig>();
    trinket->id = "Trinket";
    trinket->titleLocale = "store.chest_info_title";
    trinket->rewardType = ProductRewardType::Trinket;
    auto price = std::make_shared<ProductIapPrice>();
    price->iapType = IAPType::TrinketOfOpening;
    trinket->transactionPrices = {price};
    trinket->hasDiscount = true;
    trinket->discount = 25;
    const auto card = LoadQml<ProductController>(kTrinketCard);
    Await(card->Setup(trinket));
    EXPECT_TRUE(Find("buyTrinket"));
    // Find passes over hidden items: the check is part of the card from the start, yet it is not
    // found until it is shown.
    EXPECT_FALSE(Find("ownedCheck"));
    EXPECT_TRUE(Find("discountRibbon"));
    EXPECT_EQ(Find<Label>("discountText")->Text(), "25% OFF");
    EXPECT_EQ(card->transactionModules[0]->priceLabel->Text(),
              Get<IIAPService>()->GetLocalizedPriceForIapSmallCurrencySymbol(IAPType::TrinketOfOpening));

    Get<ICredits>()->SetCredits(Credits::TrinketOfOpening, 1, "test");
    // The credit alone is not what the card waits for; raising the restore event makes it set
    // itself up again, and the five frames give that time to finish.
    Get<IIAPService>()->OnRestorePurchase();
    Step(5);
    EXPECT_FALSE(Find("buyTrinket"));
    EXPECT_TRUE(Find("ownedCheck"));
    EXPECT_FALSE(card->transactionModules[0]->transactButton->IsInteractable());
}

// Each module has its own timerId, under which a remote length is looked up, and its own label.
// Two are authored at six hours and the third at no length at all.
constexpr auto kCountdowns = R"(
Item {
    width: 300; height: 100
    CountdownLabel { id: sixHours; width: 140; height: 30 }
    CountdownLabel { id: remote; y: 30; width: 140; height: 30 }
    CountdownLabel { id: none; y: 60; width: 140; height: 30 }
    CountdownTimerVisibilityModule { objectName: "sixHours"; countdown: sixHours; timerId: "six"; countdownDuration: "0d6h0m" }
    CountdownTimerVisibilityModule { objectName: "remote"; countdown: remote; timerId: "remote"; countdownDuration: "0d6h0m" }
    CountdownTimerVisibilityModule { objectName: "broken"; countdown: none; timerId: "broken"; countdownDuration: "0d0h0m" }
})";

TEST_F(StoreProducts, ACountdownKeepsItsPeriodTakesARemoteLengthAndAZeroLengthDoesNotRunAway) {
    // The first record turns six hours into a day. The second lacks the hour and minute marks, so
    // it cannot be read, and "six" has no record and keeps its authored length.
    SetRemoteValue("StoreItemsCountdown", R"({"StoreItemCountdownRemoteData": [
        {"TimerId": "remote", "DayHourMinutes": "1d0h0m"}, {"TimerId": "broken", "DayHourMinutes": "5d3"}]})");
    OpenMainMenu();
    LoadQml(kCountdowns);
    Step(2);
    auto* six = Find<CountdownTimerVisibilityModule>("sixHours");
    auto* remote = Find<CountdownTimerVisibilityModule>("remote");
    auto* broken = Find<CountdownTimerVisibilityModule>("broken");
    ASSERT_TRUE(six && remote && broken);
    const qint64 start = Epoch::Now();
    Await(six->UpdateVisibility());
    Await(remote->UpdateVisibility());
    // What is stored is the moment the period ends, not its length, which is how the time left can
    // be worked out later from the clock alone.
    EXPECT_EQ(Get<IPersistentData>()->GetValue<qint64>(six->PersistenceKey()), start + 6 * Epoch::Hour);
    EXPECT_EQ(remote->GetRemainingTime(), Epoch::Day);

    // Two hours later the same period goes on; a malformed remote length falls back on the authored one, and a
    // period of no length shows no countdown rather than starting the next one for ever.
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(2 * Epoch::Hour);
    // 6 - 2 = 4 hours left; a period begun anew by the second reading would show 6.
    EXPECT_EQ(six->GetRemainingTime(), 4 * Epoch::Hour);
    EXPECT_EQ(broken->GetRemoteOrDefaultTimerDuration(), 0);
    // The check is that these calls return at all: a zero-length period that restarted at its own
    // end would keep the update going.
    Await(broken->UpdateVisibility());
    Step(3);
    // Epoch keeps this switch in static state, so it is turned off before another test reads the
    // clock.
    Epoch::SetDebug(false);
}

}  // namespace
}  // namespace vellmoor
