/*
 * Buys products from small QML store cards and checks what is paid, granted, reported and left on
 * screen. A test builds a product from the price helpers and hands it to Card, which sets up a
 * controller and gathers its purchase results in order. The controllers share one static busy
 * state: a purchase raises it, further starts are ignored meanwhile, and tests wait for it to fall
 * before they read final balances. Chests and messages have to be closed by taps for a purchase to
 * end. The last test runs purchases in processes that are killed, and compares what later launches
 * find saved.
 */
#include <csignal>

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/gacha/gacha_box.h"
#include "economy/i_credits.h"
#include "idle/i_timed_reward_service.h"
#include "inventory/i_inventory_service.h"
#include "offers/ads/i_ads_service.h"
#include "offers/i_iap_service.h"
#include "platform/assets/asset_types.h"
#include "platform/records/json.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "storage/i_persistent_data.h"
#include "store/modules/transaction_modules.h"
#include "store/modules/visibility_modules.h"
#include "store/products/i_store_remote_config_service.h"
#include "store/products/product_controller.h"
#include "store/products/store_events.h"
#include "store/ui/purchase_success_confirmation_graphics.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/kill_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "ui/screen_flow/i_screen_flow_controller.h"

namespace vellmoor {
namespace {

// Callers name the price type themselves, as a lambda gives the compiler nothing to deduce it from
// through std::function. That also lets them write the filler with auto&. The result converts to a
// reference to the base price where a product lists it.
template <class Price>
Ref<Price> PriceOf(std::function<void(Price&)> fill) {
    auto price = std::make_shared<Price>();
    fill(*price);
    return price;
}

// The order of the prices does not decide which button sells for which: a card's modules pick
// their price by type. The box is fixed by manualGachaConfig, so the tests open the same chest
// whatever the player's progress.
Ref<ProductConfig> ChestProduct(std::vector<Ref<ProductTransactionPrice>> prices) {
    auto product = std::make_shared<ProductConfig>();
    product->id = "TestChest";
    product->titleLocale = "store.chest_info_title";
    product->transactionPrices = std::move(prices);
    product->rewardType = ProductRewardType::Chest;
    product->chestRewardData.gachaRarity = GachaBoxRarity::Rare;
    product->chestRewardData.manualGachaConfig =
        BundleResources::LoadAsset<GachaBoxConfig>("gacha/chests", "World1CommonChest");
    return product;
}

// The price holds only a count. The tests below see it taken from Credits::CommonChestKey, so that
// is the credit to fill before a purchase.
Ref<ProductTransactionPrice> KeyPrice(int keys = 1) {
    return PriceOf<ProductChestKeyPrice>([=](auto& price) { price.price = keys; });
}

Ref<ProductTransactionPrice> GemPrice(int gems) {
    return PriceOf<ProductHcPrice>([=](auto& price) { price.hcPrice = gems; });
}

double Balance(Credits credit) {
    return Get<ICredits>()->GetCreditValue(credit);
}

// A card as the store lays one out: keys and gems for a chest, or real money and an ad for gems.
constexpr auto kChestCard = R"(
ProductController {
    width: 240; height: 400
    productTitle: title
    productIcon: picture
    transactionModules: [keys, gems]
    visibilityModules: [check]
    rewardModule: reward
    questRaiseModule: quests
    Caption { id: title; width: 220; height: 30 }
    Picture { id: picture; y: 30; width: 80; height: 80 }
    TextButton { id: buyKeys; objectName: "buyKeys"; y: 120; width: 220 }
    TextButton { id: buyGems; objectName: "buyGems"; y: 200; width: 220 }
    Item { id: bought; objectName: "bought"; y: 280; width: 40; height: 40 }
    ChestKeyTransactionModule { id: keys; hideIfNoPriceOfType: true; transactButton: buyKeys; priceLabel: buyKeys.label }
    HardCurrencyPaymentTransactionModule {
        id: gems; hideIfNoPriceOfType: true; askConfirmation: false; transactButton: buyGems; priceLabel: buyGems.label
    }
    CompletedCheckVisibilityModule { id: check; checkToShow: bought }
    ChestRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
})";

// The module order matters to the tests, which reach the ad module as transactionModules[1]. Both
// modules hide when the product lacks their price, so one card serves the money pack and the ad
// product. Success feedback is off, so a paid purchase ends with no celebration to close.
constexpr auto kCrystalCard = R"(
ProductController {
    width: 240; height: 300
    productTitle: title
    transactionModules: [money, ad]
    rewardModule: reward
    questRaiseModule: quests
    Caption { id: title; width: 220; height: 30 }
    TextButton { id: buyMoney; objectName: "buyMoney"; y: 120; width: 220 }
    TextButton { id: watchAd; objectName: "watchAd"; y: 200; width: 220 }
    IapTransactionModule { id: money; hideIfNoPriceOfType: true; transactButton: buyMoney; priceLabel: buyMoney.label }
    AdTransactionModule { id: ad; hideIfNoPriceOfType: true; transactButton: watchAd; priceLabel: watchAd.label }
    HardCurrencyRewardModule { id: reward; showSuccessFeedback: false }
    ProductQuestRaiseModule { id: quests }
})";

class StoreCards : public GameTest {
protected:
    Ref<ProductController> Card(const QString& qml, Ref<ProductConfig> product) {
        const auto card = LoadQml<ProductController>(qml);
        Await(card->Setup(std::move(product)));
        // Subscribed after Setup, with the card as the owner of the subscription. Results from
        // several cards of one test land in the same list, so their order across cards can be
        // checked too.
        card->OnPurchase.Subscribe(
            card.get(), [this](ProductController*, ProductTransactionResult result) { results.push_back(result); });
        return card;
    }

    int Items() {
        return static_cast<int>(Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)).size());
    }

    // Waits for the first chest before looping, since the loop alone would end at once while the
    // popup is still on its way. It then taps until something else is on top and has no limit of
    // its own, so call it only when a chest is due.
    void CloseChests() {
        const auto flow = Get<IScreenFlowController>();
        RunUntil([&] { return flow->GetTopPopupName() == Screens::ChestPopup; }, "the chest popup");
        while (flow->GetTopPopupName() == Screens::ChestPopup) {
            TapAt({270, 770});
            Advance(1.6);
        }
    }

    std::vector<ProductTransactionResult> results;
};

TEST_F(StoreCards, AChestBoughtForAKeyIsPaidAndGrantedOnceHoweverOftenItIsTapped) {
    OpenMainMenu();
    Get<ICredits>()->SetCredits(Credits::CommonChestKey, 3, "test");
    const int itemsBefore = Items();
    const auto card = Card(kChestCard, ChestProduct({KeyPrice(), GemPrice(80)}));
    // The label reads as keys held over keys needed: 3 held, 1 to pay.
    EXPECT_EQ(card->transactionModules[0]->priceLabel->Text(), "3/1");

    // A second card of the store waits for the first to finish.
    const auto other = Card(kChestCard, ChestProduct({KeyPrice()}));
    Tap("buyKeys");
    EXPECT_TRUE(ProductController::AreProductControllersBusy());
    // Two more starts during the first purchase, one from the same card and one from the other.
    // Three keys would pay for all three, so the balance of 2 below shows that these were dropped
    // and not queued.
    card->transactionModules[0]->StartTransactionFromStoredAction();
    other->transactionModules[0]->StartTransactionFromStoredAction();
    CloseChests();
    RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the end of the purchase");

    EXPECT_EQ(Balance(Credits::CommonChestKey), 2);
    EXPECT_EQ(Items(), itemsBefore + 1);
    // The list is shared by both cards, so the ignored starts did not even report a failure.
    EXPECT_EQ(results, std::vector{ProductTransactionResult::Success});
    ASSERT_EQ(SentEvents("product_purchased").size(), 1);
    const QVariantMap purchased = LastSent("product_purchased");
    EXPECT_EQ(purchased["product_type"], "ChestKey");
    EXPECT_EQ(purchased["product_cost"], "1");
    EXPECT_EQ(purchased["is_outofstore_offer"], 0);
    // The label follows the keys that are left, and the other card can be bought now.
    EXPECT_EQ(card->transactionModules[0]->priceLabel->Text(), "2/1");
    // The very call that was ignored before now starts a purchase, and takes the keys from 2 to 1.
    other->transactionModules[0]->StartTransactionFromStoredAction();
    EXPECT_TRUE(ProductController::AreProductControllersBusy());
    CloseChests();
    RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the second purchase");
    EXPECT_EQ(Balance(Credits::CommonChestKey), 1);
}

TEST_F(StoreCards, ATransactionThatFailsOrEndsUnansweredUnlocksTheStoreAndTakesNothing) {
    OpenMainMenu();
    Get<ICredits>()->SetCredits(Credits::CommonChestKey, 3, "test");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 500, "test");
    int started = 0;
    int finished = 0;
    // The events are static and outlive the test, so the subscriptions hang on this local. It is
    // declared after the two counters and therefore destroyed before them, and no late event can
    // write to a counter that is gone.
    const Lifetime counting;
    ProductController::OnTrasactionStarted.Subscribe(counting, [&] { ++started; });
    ProductController::OnTrasactionFinished.Subscribe(counting, [&] { ++finished; });

    // A chest card whose product grants gems: its chest module grants nothing and never calls back.
    auto misfit = ChestProduct({KeyPrice()});
    // The card's ChestRewardModule now meets a currency reward, which it refuses to process.
    misfit->rewardType = ProductRewardType::Currency;
    ExpectError("is trying to process");
    ExpectError("the reward ended without being given");
    const auto card = Card(kChestCard, misfit);
    Tap("buyKeys");
    RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the store to unlock");

    EXPECT_EQ(results, std::vector{ProductTransactionResult::Fail});
    // The key is still there: a reward that is not given costs nothing.
    EXPECT_EQ(Balance(Credits::CommonChestKey), 3);

    // A card that goes in the middle of its purchase, with the screen that held it, leaves the store unlocked.
    const auto chest = Card(kChestCard, ChestProduct({KeyPrice()}));
    chest->transactionModules[0]->StartTransactionFromStoredAction();
    const auto flow = Get<IScreenFlowController>();
    // By the time the chest popup is up the purchase is past its payment, as the balance checked
    // at the end shows.
    RunUntil([&] { return flow->GetTopPopupName() == Screens::ChestPopup; }, "the chest popup");
    Destroy(chest.get());
    Destroy(card.get());
    Step(2);
    // Read while the chest popup is still open, so it is the loss of the card that unlocks the
    // store and not the closing of the chest.
    EXPECT_FALSE(ProductController::AreProductControllersBusy());
    CloseChests();
    EXPECT_EQ(started, 2);
    // A purchase cut short by its card's destruction still raises the finish event, so whoever
    // counts starts against finishes stays even.
    EXPECT_EQ(finished, 2);
    // The misfit took nothing and the second purchase took its key before its card went: 3 - 1 =
    // 2.
    EXPECT_EQ(Balance(Credits::CommonChestKey), 2);
    // Neither attempt is reported: one failed, and the other lost its card before the end.
    EXPECT_TRUE(SentEvents("product_purchased").isEmpty());
}

TEST_F(StoreCards, ACardBoughtForTheDayStaysUnavailableWhenAPurchaseSetsItUpAgain) {
    OpenMainMenu();
    Get<ICredits>()->SetCredits(Credits::CommonChestKey, 3, "test");
    const auto card = Card(kChestCard, ChestProduct({KeyPrice()}));
    ProductTransactionModule* keys = card->transactionModules[0];
    ASSERT_TRUE(keys->IsAvailable());
    // Set from outside, without a purchase, so the three keys stay in hand and lack of keys cannot
    // be why the card is unavailable later.
    card->SetState(ProductControllerState::CompletedAndUnavailable);
    Step(2);
    EXPECT_TRUE(Find("bought"));

    // Any real-money purchase or restore sets every card up again.
    Get<IIAPService>()->OnPurchased();
    Get<IIAPService>()->OnRestorePurchase();
    // Ten frames for the set-ups that the two events start; a card that forgot its state would be
    // on sale again by then.
    Step(10);
    EXPECT_FALSE(keys->IsAvailable());
    EXPECT_FALSE(keys->transactButton->isVisible());
    EXPECT_TRUE(Find("bought"));
    // Goes past the hidden button to the module itself, which must refuse on its own, because a
    // stored action can reach it without a tap.
    keys->StartTransactionFromStoredAction();
    EXPECT_FALSE(ProductController::AreProductControllersBusy());
    EXPECT_EQ(Balance(Credits::CommonChestKey), 3);

    // A card that has not finished its set-up has no state to change.
    const auto unset = LoadQml<ProductController>(kChestCard);
    ExpectError("You should not set state before calling setup first");
    unset->SetState(ProductControllerState::CompletedAndUnavailable);
    EXPECT_EQ(unset->State(), ProductControllerState::NotSetup);
}

TEST_F(StoreCards, AShortageOffersThePackAndAPurchaseReportsWhereItWasOffered) {
    OpenMainMenu();
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 10, "test");
    const auto card = Card(kChestCard, ChestProduct({GemPrice(80)}));
    Tap("buyGems");
    const auto flow = Get<IScreenFlowController>();
    RunUntil([&] { return flow->GetTopPopupName() == Screens::ProductInfoWithActionPopup; }, "the shortage offer");
    // The attempt ends while the offer is still open: the store is free again before the player
    // answers it.
    RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the end of the attempt");
    // This card leaves the way to the store open, and its shortage counts as Fail. The banner card
    // in products_test.cpp, with canRedirectToStore off, reports InsufficientResource instead.
    EXPECT_EQ(results, std::vector{ProductTransactionResult::Fail});
    EXPECT_EQ(Balance(Credits::HardCurrency), 10);
    Tap("ProductInfoWithActionPopup/closeButton");
    RunUntil([&] { return flow->GetTopPopupName().isEmpty(); }, "the offer to close");

    // The store's override counts only for products that follow it; a card of its own reports its own place.
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 100, "test");
    ProductController::OfferLocationOverride = PurchaseOfferLocation::DailyStore;
    // Both halves are needed for the override to count: the static location above and this flag on
    // the product that the card was set up with.
    card->SetupProductConfig()->shouldOverrideOfferLocation = true;
    Tap("buyGems");
    CloseChests();
    RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the purchase");
    // The override is static, so it is cleared for the sake of later tests, but only after the
    // purchase has ended, so that it holds for the whole of it.
    ProductController::OfferLocationOverride = PurchaseOfferLocation::None;
    EXPECT_EQ(Balance(Credits::HardCurrency), 20);
    const QVariantMap purchased = LastSent("product_purchased");
    EXPECT_EQ(purchased["offer_location"], "daily_store");
    // An overridden location counts as an offer outside the store; the key purchase without one
    // reports 0.
    EXPECT_EQ(purchased["is_outofstore_offer"], 1);
    EXPECT_EQ(purchased["product_type"], "PaidHC");
    EXPECT_EQ(purchased["product_cost"], "80");
}

TEST_F(StoreCards, RealMoneyPaysOnlyOnAnAcceptedTestPurchaseAndAFailureWaitsForItsMessage) {
    OpenMainMenu();
    auto product = std::make_shared<ProductConfig>();
    product->id = "HcPack1";
    product->titleLocale = "store.chest_info_title";
    product->transactionPrices = {PriceOf<ProductIapPrice>([](auto& price) { price.iapType = IAPType::HCPack1; })};
    product->currencyRewardData.currencyCredit = Credits::HardCurrency;
    product->currencyRewardData.amount = 5;
    // A real-money price grants what the purchase item grants, never the asset's own amount.
    EXPECT_EQ(product->GetRewardData<ProductCurrencyRewardData>()->Amount(),
              Get<IIAPService>()->GetIapData(IAPType::HCPack1)->ItemCurrencies().front().CurrencyQuantity);
    const double gems = Balance(Credits::HardCurrency);
    // Read through Amount(), because the plain amount field was set to 5 above and is not what a
    // real-money purchase pays.
    const int packGems = product->currencyRewardData.Amount();
    const auto card = Card(kCrystalCard, product);

    Tap("buyMoney");
    Tap("acceptTestPurchase");
    RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the purchase");
    EXPECT_EQ(Balance(Credits::HardCurrency), gems + packGems);

    // From here on billing declines. The error text is matched as a pattern, where .* stands for
    // the product's name.
    OutsideServices::SetMode(OutsideService::Billing, ServiceMode::Failure);
    ExpectError("Purchase Failed for product .* PaymentDeclined");
    // Tolerated rather than required, unlike the line above: it concerns the cancel further down
    // and not the declined payment.
    IgnoreErrors("UserCancelled");
    Tap("buyMoney");
    const auto flow = Get<IScreenFlowController>();
    RunUntil([&] { return flow->GetTopPopupName() == Screens::GenericInfoPopup; }, "the failure's message");
    // The popup can be on top before its label can be found, so the text is waited for separately;
    // reading it at once could mean reading through null.
    RunUntil([this] { return Find<Label>("GenericInfoPopup/infoText") != nullptr; }, "the word");
    EXPECT_EQ(Find<Label>("GenericInfoPopup/infoText")->Text(), Localize("popup_trinket_failure"))
        << "The card's own word, whatever the reason";
    Step(30);
    // Thirty frames on, the store is still locked: the failed purchase does not end until its
    // message is answered.
    EXPECT_TRUE(ProductController::AreProductControllersBusy());
    Tap("GenericInfoPopup/okButton");
    RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the end of the failed purchase");
    // Working again, so that the next tap brings up the test purchase with its cancel button
    // instead of another decline.
    OutsideServices::SetMode(OutsideService::Billing, ServiceMode::Working);

    Tap("buyMoney");
    Tap("cancelTestPurchase");
    RunUntil([&] { return flow->GetTopPopupName() == Screens::GenericInfoPopup; }, "the cancel's message");
    Tap("GenericInfoPopup/okButton");
    RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the end of the cancelled purchase");

    // A cancel has no result of its own and counts as Fail, just as a declined payment does.
    EXPECT_EQ(results, (std::vector{ProductTransactionResult::Success, ProductTransactionResult::Fail,
                                    ProductTransactionResult::Fail}));
    EXPECT_EQ(Balance(Credits::HardCurrency), gems + packGems);
    EXPECT_EQ(SentEvents("product_purchased").size(), 1);
}

TEST_F(StoreCards, AnAdCardSetUpWithoutAnAdSaysSoAtEveryTapUntilItIsSetUpAgain) {
    // Set before the menu opens, so that there is no ad to be found when the card is set up.
    Settings::Set("ads/no_fill", "true");
    OpenMainMenu();
    auto product = std::make_shared<ProductConfig>();
    product->id = "AdCrystals";
    product->titleLocale = "store.chest_info_title";
    product->transactionPrices = {PriceOf<ProductAdPrice>(
        [](auto& price) { price.adPlacement = AdsConstants::AdPlacementSerialized::TimedRewardCrystal; })};
    product->currencyRewardData.currencyCredit = Credits::HardCurrency;
    product->currencyRewardData.amount = 5;
    const double gems = Balance(Credits::HardCurrency);
    const auto card = Card(kCrystalCard, product);
    // The label still promises a free reward: the lack of an ad is not shown until the tap.
    EXPECT_EQ(card->transactionModules[1]->priceLabel->Text(), Localize("screen_store_free_reward_button"));

    // The card's own question, asked at its set-up, is answered before this later one.
    const auto ads = Get<IAdsService>();
    EXPECT_FALSE(Await(ads->HasRewardedVideo()));

    // An ad that loads after the set-up is not looked for at the tap: the card still has none.
    Settings::Set("ads/no_fill", "false");
    ads->LoadRewardedVideo();
    RunUntil([&] { return Await(ads->HasRewardedVideo()); }, "an ad to load");
    const auto flow = Get<IScreenFlowController>();
    // Tapped twice to show that a refusal does not itself send the card looking for the ad that
    // has loaded by now.
    for (int tap = 0; tap < 2; ++tap) {
        Tap("watchAd");
        RunUntil([&] { return flow->GetTopPopupName() == Screens::GenericInfoPopup; }, "the word of no ad");
        RunUntil([this] { return Find<Label>("GenericInfoPopup/infoText") != nullptr; }, "the word");
        EXPECT_EQ(Find<Label>("GenericInfoPopup/infoText")->Text(), Localize("no_ads_loaded"));
        Tap("GenericInfoPopup/okButton");
        // The refused claim keeps the store locked until its message is closed, so the second tap
        // has to wait for this.
        RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the end of the refused claim");
    }
    EXPECT_TRUE(Await(ads->HasRewardedVideo())) << "No ad is shown for a card that found none";
    EXPECT_EQ(Balance(Credits::HardCurrency), gems);

    // Set up again, it finds the ad, which is watched at the tap.
    Await(card->Setup(product));
    Tap("watchAd");
    RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the ad to be watched");
    EXPECT_EQ(results, (std::vector{ProductTransactionResult::Fail, ProductTransactionResult::Fail,
                                    ProductTransactionResult::Success}));
    // For an ad the product's own amount is paid, so the 5 set above counts here, unlike in a
    // real-money pack.
    EXPECT_EQ(Balance(Credits::HardCurrency), gems + 5);
    EXPECT_EQ(LastSent("product_purchased")["product_type"], "RewardedAd");
}

// The timer label and the claim count are each passed twice, once as the object to show or hide
// and once as the text to fill. The claim module and the visibility module are separate, so the
// button and the timer have to agree through the timed reward's own state.
constexpr auto kFreeCoinsCard = R"(
ProductController {
    width: 240; height: 300
    productTitle: title
    transactionModules: [claim]
    visibilityModules: [timer]
    rewardModule: reward
    questRaiseModule: quests
    Caption { id: title; width: 220; height: 30 }
    TextButton { id: claimButton; objectName: "claimCoins"; y: 120; width: 220 }
    Caption { id: timerLabel; objectName: "timerLabel"; y: 200; width: 220; height: 30 }
    Caption { id: claimsLeft; objectName: "claimsLeft"; y: 240; width: 60; height: 30 }
    TimedRewardAdTransactionModule { id: claim; transactButton: claimButton; priceLabel: claimButton.label }
    TimedRewardVisibilityModule {
        id: timer; timerLabelObj: timerLabel; timerLabel: timerLabel; availableClaimsObj: claimsLeft
        availableClaimsLabel: claimsLeft
    }
    SoftCurrencyRewardModule { id: reward; showSuccessFeedback: false }
    ProductQuestRaiseModule { id: quests }
})";

TEST_F(StoreCards, FreeCoinsAreClaimedWithinTheirLimitCountedWithTheirPaymentAndComeBackWithTheInterval) {
    // Two claims a minute keep the test short: the limit is used up in two taps and the interval
    // can be waited out. It has to be set before the menu opens.
    SetRemoteValue("TimedRewards", R"({"TimedRewardsRemoteData": [{"TimedReward": "Gold",
        "TimedRewardCategory": "Store", "MaxClaimsPerInterval": 2, "IntervalDuration": "0d0h1m"}]})");
    OpenMainMenu();
    // The trinket's owner claims without an ad.
    Get<ICredits>()->SetCredits(Credits::TrinketOfOpening, 1, "test");
    auto product = std::make_shared<ProductConfig>();
    product->id = "FreeCoins";
    product->titleLocale = "store.chest_info_title";
    product->transactionPrices = {
        PriceOf<ProductTimedRewardPrice>([](auto& price) { price.timedReward = TimedReward::Gold; })};
    product->currencyRewardData.currencyCredit = Credits::SoftCurrency;
    product->currencyRewardData.amount = 300;
    const double coins = Balance(Credits::SoftCurrency);
    const auto card = Card(kFreeCoinsCard, product);
    ProductTransactionModule* claim = card->transactionModules[0];
    EXPECT_TRUE(Find("claimsLeft"));
    EXPECT_EQ(Find<Label>("claimsLeft")->Text(), "2");

    for (int i = 0; i < 2; ++i) {
        Tap("claimCoins");
        // The second tap would be ignored if it came while the first claim was still busy.
        RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "a claim");
    }
    // Two claims of 300 coins make 600.
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + 600);
    EXPECT_EQ(results, (std::vector{ProductTransactionResult::Success, ProductTransactionResult::Success}));
    // The same button reports what really paid: the trinket here, where a claim by a watched ad
    // reports RewardedAd.
    EXPECT_EQ(LastSent("product_purchased")["product_type"], "Trinket");
    EXPECT_FALSE(claim->IsAvailable());
    // With no claims left, the button goes and the timer label is shown.
    EXPECT_FALSE(Find("claimCoins"));
    EXPECT_TRUE(Find("timerLabel"));
    const auto availability = Await(Get<ITimedRewardService>()->GetAvailability(TimedReward::Gold));
    EXPECT_EQ(availability.AvailableClaims, 0);

    // The button comes back by itself once the interval has run out.
    Advance(static_cast<double>(availability.EpochTimeToNextClaim) + 3);
    // Nothing was tapped, raised or set up since the last claim, so the card noticed the end of
    // the interval by itself.
    EXPECT_TRUE(claim->IsAvailable());
    EXPECT_TRUE(Find("claimCoins"));
}

// A chest card sold for keys, whose information button opens `info`.
QString ChestWithInfoCard(const QString& info) {
    // The text of info is spliced in as a child of the card. It must be a whole QML object with
    // the id info, which informationModules refers to, and it can use infoButton and keys because
    // they belong to the same component.
    return R"(
ProductController {
    width: 240; height: 300
    productTitle: title
    transactionModules: [keys]
    informationModules: [info]
    rewardModule: reward
    questRaiseModule: quests
    Caption { id: title; width: 220; height: 30 }
    TextButton { id: buyKeys; objectName: "buyKeys"; y: 120; width: 220 }
    IconButton { id: infoButton; objectName: "chestInfo"; y: 200; icon: "info" }
    ChestKeyTransactionModule { id: keys; transactButton: buyKeys; priceLabel: buyKeys.label }
    )" + info +
           R"(
    ChestRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
})";
}

// prioritizedTransactions names the card's own module, so the popup sells through the same payment
// path as the card's button.
constexpr auto kInfoWithActions =
    R"(ChestInfoActionInformationModule { id: info; button: infoButton; prioritizedTransactions: [keys] })";

TEST_F(StoreCards, AChestBoughtFromItsInformationIsBoughtOnceThePopupHasGoneAndSaysWhereItWasOffered) {
    OpenMainMenu();
    Get<ICredits>()->SetCredits(Credits::CommonChestKey, 1, "test");
    auto product = ChestProduct({KeyPrice()});
    // Gives the popup its text; ChestProduct leaves infoLocale unset.
    product->infoLocale = "tutorial_chest_key_text";
    const auto card = Card(ChestWithInfoCard(kInfoWithActions), product);
    const auto flow = Get<IScreenFlowController>();

    // Closed without buying: nothing happens.
    Tap("chestInfo");
    RunUntil([&] { return flow->GetTopPopupName() == Screens::PurchaseChestInfoWithActionPopup; }, "the chest's info");
    Tap("PurchaseChestInfoWithActionPopup/closeButton");
    RunUntil([&] { return flow->GetTopPopupName().isEmpty(); }, "the info to close");
    // A few frames in which a purchase wrongly started by closing the popup would show up.
    Step(5);
    EXPECT_FALSE(ProductController::AreProductControllersBusy());
    EXPECT_EQ(Balance(Credits::CommonChestKey), 1);

    Tap("chestInfo");
    RunUntil([&] { return flow->GetTopPopupName() == Screens::PurchaseChestInfoWithActionPopup; }, "the chest's info");
    Tap("PurchaseChestInfoWithActionPopup/actionKeys");
    // Waits for the chest to come to the top, which happens only after the information popup has
    // gone.
    CloseChests();
    RunUntil([&] { return !ProductController::AreProductControllersBusy(); }, "the purchase");
    EXPECT_EQ(Balance(Credits::CommonChestKey), 0);
    EXPECT_EQ(LastSent("product_purchased")["offer_location"], "store_info_popup");
    // The popup is a place of its own in the report, yet it still counts as inside the store,
    // unlike an overridden location.
    EXPECT_EQ(LastSent("product_purchased")["is_outofstore_offer"], 0);

    // With no key left the popup only says so.
    ExpectError("No Available transactions. Product: ");
    Tap("chestInfo");
    RunUntil([&] { return flow->GetTopPopupName() == Screens::PurchaseChestInfoWithActionPopup; }, "the chest's info");
    // With the balance at 0 the popup offers actionPlain in place of actionKeys, and pressing it
    // does no more than close.
    Tap("PurchaseChestInfoWithActionPopup/actionPlain");
    RunUntil([&] { return flow->GetTopPopupName().isEmpty(); }, "the info to close");
    Step(5);
    // Three visits to the popup and one result: closing it, or pressing the plain button, reports
    // nothing at all, not even a failure.
    EXPECT_EQ(results, std::vector{ProductTransactionResult::Success});
}

// The information of a card that sells from it: the details with the price, and nothing at all while nothing can pay.
constexpr auto kInfoToBuy = R"(ProductInfoPopupInformationModule {
        id: info; actionType: "StartTransaction"; ctaLocale: "popup_next_button"; button: infoButton
        prioritizedTransactions: [keys]
    })";

TEST_F(StoreCards, InformationThatSellsOpensNothingWhileNothingCanPay) {
    OpenMainMenu();
    const auto card = Card(ChestWithInfoCard(kInfoToBuy), ChestProduct({KeyPrice()}));
    const auto flow = Get<IScreenFlowController>();
    ExpectError("No Available transactions. Product: ");
    Tap("chestInfo");
    // Long enough for a popup that was only slow to open to be caught as well.
    Step(30);
    EXPECT_EQ(flow->GetTopPopupName(), "");
    // One tap logs the error once, so it is not repeated on each of the thirty frames.
    EXPECT_EQ(Logged("No Available transactions").size(), 1);

    Get<ICredits>()->SetCredits(Credits::CommonChestKey, 1, "test");
    // The card is not set up again after the key arrives, so what can pay is judged afresh and not
    // remembered from the set-up.
    Step(2);
    Tap("chestInfo");
    RunUntil([&] { return flow->GetTopPopupName() == Screens::ProductInfoWithActionPopup; }, "the card's info");
}

// A patrol's worth of coins, bought for crystals: the store's own celebration says how many, and no reward popup shows.
constexpr auto kPatrolCard = R"(
ProductController {
    width: 240; height: 300
    productTitle: title
    transactionModules: [gems]
    rewardModule: reward
    questRaiseModule: quests
    Caption { id: title; width: 220; height: 30 }
    TextButton { id: buyGems; objectName: "buyGems"; y: 120; width: 220 }
    HardCurrencyPaymentTransactionModule {
        id: gems; askConfirmation: false; transactButton: buyGems; priceLabel: buyGems.label
    }
    PatrolGenericRewardModule { id: reward }
    ProductQuestRaiseModule { id: quests }
})";

TEST_F(StoreCards, APatrolsWorthIsCelebratedByTheStoreWithItsAmount) {
    OpenMainMenu();
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 100, "test");
    // An authored product rather than one built here, so its amount is read from it below and not
    // written out as a number.
    const auto product = BundleResources::LoadAsset<ProductConfig>("daily-store", "DailyPatrolShort");
    const auto card = Card(kPatrolCard, product);
    const double coins = Balance(Credits::SoftCurrency);
    const int amount = product->patrolRewardData.Amount();
    // Guards the balance check below, which an amount of 0 would pass without a single coin being
    // granted.
    ASSERT_GT(amount, 0);
    Tap("buyGems");
    // The celebration is looked up by its type, because it is not awaited as a popup of the screen
    // flow.
    RunUntil([&] { return !FindAll<PurchaseSuccessConfirmationGraphics>().empty(); }, "the celebration");
    const auto celebrations = FindAll<PurchaseSuccessConfirmationGraphics>();
    EXPECT_EQ(celebrations.front()->productTitleText->Text(),
              product->patrolRewardData.PrettyRewardAmount().AmountWithName());
    // The coins are in the balance while the celebration is still on screen; only the result of
    // the purchase waits for it to close.
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins + amount);
    EXPECT_TRUE(results.empty()) << "The purchase ends when the celebration closes";
    Tap("okButton");
    RunUntil([&] { return !results.empty(); }, "the end of the purchase");
    EXPECT_EQ(results, std::vector{ProductTransactionResult::Success});
    EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::GenericRewardsPopup));
}

// The hider is pointed at the Item around the controller, so the root here is that Item and the
// controller has to be looked up inside it.
constexpr auto kWorldChestCard = R"(
Item {
    id: holder
    width: 240; height: 300
    ProductController {
        anchors.fill: parent
        productTitle: title
        hiderModule: hider
        transactionModules: [gems]
        rewardModule: reward
        questRaiseModule: quests
        Caption { id: title; width: 220; height: 30 }
        TextButton { id: buyGems; y: 120; width: 220 }
        ChestByWorldHiderModule { id: hider; entireProductHolder: holder }
        HardCurrencyPaymentTransactionModule { id: gems; transactButton: buyGems }
        ChestRewardModule { id: reward }
        ProductQuestRaiseModule { id: quests }
    }
})";

TEST_F(StoreCards, AWorldsChestShowsOnceThePlayerHasReachedThatWorld) {
    OpenMainMenu();
    // World 2 is the furthest reached, which puts one case beyond it, one exactly on it, one
    // before it and one with no world at all.
    SetHighscore(*this, {.ReachedWorld = 2, .ViewedWorld = 2});
    for (const auto& [world, shows] :
         std::vector<std::pair<std::optional<int>, bool>>{{3, false}, {2, true}, {1, true}, {std::nullopt, true}}) {
        auto product = ChestProduct({GemPrice(80)});
        // Without a world the index is left at 0 and the flag is false; it is the flag that keeps
        // this 0 from being taken for a world, and the chest shows.
        product->hasGenericIndex = world.has_value();
        product->genericIndex = world.value_or(0);
        const auto holder = LoadQml(kWorldChestCard);
        auto* card = holder->findChild<ProductController*>();
        Await(card->Setup(product));
        EXPECT_EQ(holder->isVisible(), shows) << world.value_or(0);
        // Setup of a hidden card does come to an end, as the wait above shows, but leaves the card
        // not set up, so its end alone does not mean the card can sell.
        EXPECT_EQ(card->IsSetup(), shows) << world.value_or(0);
        Destroy(holder);
    }
}

// A purchase for gems killed at any frame has both paid and granted, or neither.
using StoreCardsRestart = KillTest;

TEST_F(StoreCardsRestart, AChestKilledAtAnyFrameOfItsPurchaseIsPaidAndGrantedTogetherOrNotAtAll) {
    // Gems and item count are read as one pair of whole numbers, the same way before the purchase
    // and after the kill, so the two readings can be compared directly.
    const auto state = [](GameHarness& game) {
        const int items =
            static_cast<int>(game.Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)).size());
        return std::pair(static_cast<int>(Balance(Credits::HardCurrency)), items);
    };
    int paidRuns = 0;
    for (const int frames : {0, 1, 2, 4, 8, 30}) {
        SCOPED_TRACE(frames);
        // A separate folder for each frame count, so that a chest bought in one round does not
        // change the starting point of the next.
        UseFolder(QString::number(frames));
        Launch([&](GameHarness& game) {
            game.OpenMainMenu();
            Get<ICredits>()->SetCredits(Credits::HardCurrency, 100, "test");
            const auto [gems, items] = state(game);
            // Kept for the launch after the kill, which has to know how many items there were
            // before. The gems need no such note, as they start at 100 in every round.
            Keep("items", items);
            EXPECT_EQ(gems, 100);
        });
        // Not KillAfter: the card has to live on through the frames up to the kill.
        EXPECT_EQ(ExitCodeOfLaunch([&](GameHarness& game) {
                      game.OpenMainMenu();
                      const auto card = game.LoadQml<ProductController>(kChestCard);
                      game.Await(card->Setup(ChestProduct({GemPrice(80)})));
                      // Module 1 is the gem module in the card's list; the product has no key
                      // price, so module 0 has nothing to sell. The start is direct, so the frames
                      // are counted from the purchase itself and not from a tap.
                      card->transactionModules[1]->StartTransactionFromStoredAction();
                      game.Step(frames);
                      // No clean-up or last save can run after this signal. The launch must end
                      // with 128 + 9 = 137; another code would mean that it stopped for some other
                      // reason.
                      raise(SIGKILL);
                  }),
                  128 + SIGKILL);
        Launch([&](GameHarness& game) {
            game.OpenMainMenu();
            const int itemsBefore = Kept("items").toInt();
            const auto [gems, items] = state(game);
            // Paid means 100 - 80 = 20 gems and one item more, together. 20 gems with the old
            // count, or 100 gems with a new item, match neither this nor the untouched state.
            const bool paid = gems == 20 && items == itemsBefore + 1;
            const bool untouched = gems == 100 && items == itemsBefore;
            EXPECT_TRUE(paid || untouched) << gems << " gems, " << items - itemsBefore << " new items";
            // Only the paid outcome is noted, for the count outside the launch.
            if (paid) Keep("paid", true);
        });
        if (WasKept("paid")) ++paidRuns;
    }
    // The kills fell on both sides of the payment.
    EXPECT_GT(paidRuns, 0);
    // Six frame counts are tried, so at least one run must have been killed before payment was
    // saved. The 6 has to follow the list above if that changes.
    EXPECT_LT(paidRuns, 6);
}

}  // namespace
}  // namespace vellmoor
