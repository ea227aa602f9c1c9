/*
 * Plays purchases through the running game against the local test store. A buy goes in through
 * IIAPService, the test-purchase sheet is answered by taps, and the checks then read the wallet,
 * the save, the store's open transactions and the sent events. Buy hands back a record that its
 * callback fills in later, so a test usually waits for the answer, then for the store to settle,
 * and then reads balances. Modes and settings of the test store pick the trouble to play and have
 * to be set before the step they are to affect. Tests on the Purchases fixture stay in one run,
 * while those on PurchasesRestart launch the game several times and carry values across with Keep
 * and Kept.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "content/localization/i_localization.h"
#include "core/constants/ads_constants.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "offers/ads/i_ads_service.h"
#include "offers/i_iap_service.h"
#include "offers/purchases/iap_service.h"
#include "offers/purchases/iap_store.h"
#include "offers/purchases/iap_types.h"
#include "platform/assets/archive.h"
#include "platform/services/currency.h"
#include "platform/services/local_billing.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "platform/system/application.h"
#include "platform/text/label.h"
#include "storage/i_database_service.h"
#include "storage/i_persistent_data.h"
#include "support/game_test.h"
#include "support/kill_test.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "support/test_store.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using enum PurchaseFailureReason;

// The tests name products by their last part, such as crystals_1, and put this in front to get the
// full store id.
const QString kPrefix = "com.halvik.dadovudad.rpg.vellmoor.iap.";

// Counting the calls, rather than keeping a flag, lets a test tell no answer (0) from one answer
// and from a second one that should not come.
struct Answer {
    int calls = 0;
    bool succeeded = false;
    // Unknown is also what a successful buy reports, so this field says nothing until calls is
    // above 0.
    PurchaseFailureReason reason = Unknown;
};

// The callback shares ownership of the Answer, so a late answer still has somewhere to go if the
// caller has dropped the result. A buy that is refused at once has already been counted when this
// returns, which is why some tests check calls without running a frame.
Ref<Answer> Buy(IAPType type, PurchaseOfferLocation location = PurchaseOfferLocation::StoreItem) {
    const auto answer = std::make_shared<Answer>();
    Get<IIAPService>()->PurchaseIap(type,
                                    [answer](bool succeeded, PurchaseFailureReason reason) {
                                        ++answer->calls;
                                        answer->succeeded = succeeded;
                                        answer->reason = reason;
                                    },
                                    {location});
    return answer;
}

int Balance(Credits credit) {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(credit));
}

// The cast reaches members that belong to the test store, such as OpenTransactions and
// OwnedProducts. It gives null if another kind of billing is registered, so it suits only games
// that run on LocalBilling.
Ref<LocalBilling> Billing() {
    return std::dynamic_pointer_cast<LocalBilling>(Get<IBillingSdk>());
}

// The player at the main menu, with the purchase store ready.
void OpenStore(GameHarness& game) {
    // The main menu can be up before the store is ready. The condition first asks whether the
    // service exists at all, so that IsEnabled is not called on a missing one.
    game.OpenMainMenu();
    game.RunUntil([] { return GameServices::GetService<IAPStore>() && Get<IAPStore>()->IsEnabled(); },
                  "the purchase store");
}

// Waits for the store to finish its work on purchases. Tests call it before they compare balances
// and records, because a buyer's answer alone does not show that the records are closed.
void Settle(GameHarness& game) {
    game.Await(Get<IAPStore>()->Settled());
}

// Returns on the first answer. A test that cares about a second one has to check that calls is
// still 1 later on.
void AwaitAnswer(GameHarness& game, const Ref<Answer>& answer) {
    game.RunUntil([&] { return answer->calls > 0; }, "the purchase's answer");
}

// What the save and the test store hold of purchases, apart from the wallet.
struct Records {
    // The count kept in the save, which goes up with restored non-consumables as well as with
    // bought products.
    int purchases;
    // Rows still in the table of incomplete purchases. A buy that has gone through leaves none.
    int incompleteRows;
    // Transactions that the test store still holds open. Together with the rows above, 0 here
    // means that game and store agree that nothing is owed.
    int openTransactions;
    // Lets one EXPECT_EQ compare the three counts together, so {1, 0, 0} reads as one purchase
    // counted and nothing left over.
    bool operator==(const Records&) const = default;
};

// Two of the counts come from awaited reads, so this needs a running game. The store is asked
// last, after both reads are done.
Records RecordsNow(GameHarness& game) {
    return {game.Await(GetIAPData()).Purchases,
            static_cast<int>(game.Await(GameDatabase()->GetTable<IncompletePurchaseDAO>()).size()),
            Billing()->OpenTransactions()};
}

// These wrappers pass the fixture itself as the harness. The namespace has to be spelled out in
// the calls: a plain OpenStore inside the class would find the member, which hides the free
// function of that name.
class Purchases : public GameTest {
protected:
    void OpenStore() { vellmoor::OpenStore(*this); }
    void Settle() { vellmoor::Settle(*this); }
    void AwaitAnswer(const Ref<Answer>& answer) { vellmoor::AwaitAnswer(*this, answer); }
};

// One buy out of five succeeds here. The balance is checked after the paid pack and again after
// the cancel and the back press, against the same crystals + 80.
TEST_F(Purchases, APaidPackIsGrantedOnceWhileADoubleTapACancelAndABackPressGrantNothing) {
    OpenStore();
    EXPECT_EQ(Billing()->ServicesEnvironment(), Application::IsDevelopmentBuild() ? "dev" : "prod");
    const auto service = Get<IIAPService>();
    EXPECT_EQ(service->GetLocalizedPriceForIap(IAPType::HCPack1), "0,99 €");
    // The small-symbol form puts the currency sign in front at 70% size and keeps the decimal
    // point, unlike the plain form above with its comma and trailing sign.
    EXPECT_EQ(service->GetLocalizedPriceForIapSmallCurrencySymbol(IAPType::HCPack3), "<size=70%>€</size>4.99");
    EXPECT_EQ(service->GetIapImage(IAPType::HCPack1), PictureRef("ui/art/gem_pile"));
    const Lifetime listening("purchases");
    int purchasedEvents = 0;
    service->OnPurchased.Subscribe(listening, [&] { ++purchasedEvents; });
    const int crystals = Balance(Credits::HardCurrency);

    const auto first = Buy(IAPType::HCPack1);
    // No frame runs between the two buys, so the first is still open. The second is answered
    // inside its own call, before the sheet has been touched.
    const auto doubleTap = Buy(IAPType::HCPack1);
    EXPECT_EQ(doubleTap->calls, 1);
    EXPECT_EQ(doubleTap->reason, ExistingPurchasePending);
    Tap("acceptTestPurchase");
    AwaitAnswer(first);
    Settle();
    EXPECT_TRUE(first->succeeded);
    EXPECT_EQ(first->reason, Unknown);
    EXPECT_EQ(Balance(Credits::HardCurrency), crystals + 80);
    EXPECT_EQ(purchasedEvents, 1);
    EXPECT_EQ(RecordsNow(*this), (Records{1, 0, 0}));
    // Two buys were asked for, but the double tap was turned away before a request was sent.
    EXPECT_EQ(SentEvents("hv_iap_request").size(), 1);
    EXPECT_EQ(LastSent("hv_iap_purchase")["hiap_id"], kPrefix + "crystals_1");
    EXPECT_EQ(LastSent("hv_iap_purchase")["hcurrency_code"], "EUR");
    EXPECT_EQ(SentUserProperty("cumulative_purchases"), "1");
    // The running total in money equals the price of the one pack bought so far, 0.99.
    EXPECT_EQ(SentUserProperty("cumulative_purchases_currency"), "0.99");

    const auto cancelled = Buy(IAPType::HCPack2);
    Tap("cancelTestPurchase");
    AwaitAnswer(cancelled);
    const auto backedOut = Buy(IAPType::HCPack2);
    // The back press has to meet the sheet, so the test waits until the sheet can be tapped.
    // Pressed earlier, it would go to whatever screen is in front.
    RunUntil([&] { return CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
    Back();
    AwaitAnswer(backedOut);
    Settle();
    for (const auto& answer : {cancelled, backedOut}) {
        EXPECT_FALSE(answer->succeeded);
        EXPECT_EQ(answer->reason, UserCancelled);
    }
    EXPECT_EQ(Balance(Credits::HardCurrency), crystals + 80);
    // The cancel and the back press make two. The double tap also ended in a refusal, but it is
    // not counted as a failed purchase.
    EXPECT_EQ(SentEvents("hv_iap_purchase_fail").size(), 2);
    EXPECT_EQ(RecordsNow(*this), (Records{1, 0, 0}));

    // No item is set up for this type, so the buy ends in the call itself, with a logged error and
    // no sheet to wait for.
    ExpectError("No iapItem found for itemType World1Chest");
    const auto chest = Buy(IAPType::World1Chest);
    EXPECT_EQ(chest->calls, 1);
    EXPECT_EQ(chest->reason, ProductUnavailable);
}

// Offline, failing, lost while the sheet is up, stalled: each buy ends with its reason and costs nothing, and the
// store takes the next buy.
TEST_F(Purchases, AStoreThatIsOfflineFailingOrStalledAnswersWithItsReasonAndStaysUsable) {
    OpenStore();
    const int crystals = Balance(Credits::HardCurrency);
    IgnoreErrors("Purchase Failed for product");
    struct Case {
        ServiceMode mode;
        // False sets the mode before the buy, so no sheet has to be accepted. True lets the sheet
        // open in a working store and changes the mode just before the player accepts.
        bool afterTheSheet;
        PurchaseFailureReason reason;
    };
    // The Failure mode fails with the reason named here, so this text has to match the reason
    // expected in the second case.
    Settings::Set("billing/failure_reason", "PaymentDeclined");
    for (const Case& trouble :
         {Case{ServiceMode::Offline, false, PurchasingUnavailable}, Case{ServiceMode::Failure, false, PaymentDeclined},
          Case{ServiceMode::Offline, true, PurchasingUnavailable}}) {
        // Offline is played twice, with the same expected reason, so the trace has to say when the
        // trouble began.
        SCOPED_TRACE(EnumName(trouble.mode).toStdString() + (trouble.afterTheSheet ? " after the sheet" : ""));
        if (!trouble.afterTheSheet) OutsideServices::SetMode(OutsideService::Billing, trouble.mode);
        const auto answer = Buy(IAPType::HCPack2);
        if (trouble.afterTheSheet) {
            RunUntil([&] { return CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
            OutsideServices::SetMode(OutsideService::Billing, trouble.mode);
            Tap("acceptTestPurchase");
        }
        AwaitAnswer(answer);
        EXPECT_FALSE(answer->succeeded);
        EXPECT_EQ(answer->reason, trouble.reason);
        // A reason without a text key would leave the buyer with nothing to read.
        EXPECT_FALSE(PurchaseFailureTextKey(trouble.reason).isEmpty());
        EXPECT_FALSE(CanTap("acceptTestPurchase"));
        // The next case may need a working store to get its sheet open, so the mode is put back
        // after the answer has come and not before.
        OutsideServices::SetMode(OutsideService::Billing, ServiceMode::Working);
    }

    OutsideServices::SetMode(OutsideService::Billing, ServiceMode::Stall);
    const auto stalled = Buy(IAPType::HCPack2);
    // A stall is not a failure: after 120 frames the buyer has heard nothing. The buy is held
    // rather than dropped, so once the store works again the same buy brings up its sheet and
    // succeeds.
    Step(120);
    EXPECT_EQ(stalled->calls, 0);
    OutsideServices::SetMode(OutsideService::Billing, ServiceMode::Working);
    Tap("acceptTestPurchase");
    AwaitAnswer(stalled);
    Settle();
    EXPECT_TRUE(stalled->succeeded);
    // The 170 is one grant of HCPack2. The three failed tries for the same pack added nothing, and
    // the records below count one purchase.
    EXPECT_EQ(Balance(Credits::HardCurrency), crystals + 170);
    EXPECT_EQ(RecordsNow(*this), (Records{1, 0, 0}));
}

TEST_F(Purchases, AStoreThatCannotStartRefusesEveryBuyAtOnceAndShowsNoPriceOrDiscount) {
    // Marks HCPack1 as discounted, with two products that do have prices when the store works. The
    // missing discount further down therefore comes from the store that did not start, not from a
    // missing mark.
    SetRemoteValue("IapItems", R"({"IapItemsRemoteData": [{"IapType": "HCPack1", "IapItemId": ")" + kPrefix +
                                   R"(crystals_1", "HasActiveDiscount": true, "FullPriceItemId": ")" + kPrefix +
                                   R"(crystals_2"}]})");
    // Set before the main menu opens, so that the store's first start already meets it.
    OutsideServices::SetMode(OutsideService::Billing, ServiceMode::Offline);
    ExpectError("<color=red>The purchase store cannot start: PurchasingUnavailable</color> Billing is offline");
    ExpectError("Trying to call GetAll(Available|Bought)Products before Initialization is complete.");
    // OpenStore would wait for the store to be enabled, so this test opens the menu itself and
    // waits for the event that reports how the start ended.
    OpenMainMenu();
    RunUntil([] { return !SentEvents("hv_initialization").isEmpty(); }, "the store's start");
    EXPECT_EQ(LastSent("hv_initialization")["hinitialization_status"], 0);
    EXPECT_EQ(LastSent("hv_initialization")["herror_string"], "PurchasingUnavailable");

    const auto service = Get<IIAPService>();
    const auto answer = Buy(IAPType::HCPack1);
    EXPECT_EQ(answer->calls, 1);
    EXPECT_EQ(answer->reason, PurchasingUnavailable);
    // Without a price from the store, the button text falls back to this word.
    EXPECT_EQ(service->GetLocalizedPriceForIap(IAPType::HCPack1), "Buy");
    EXPECT_FALSE(service->HasActiveDiscount(IAPType::HCPack1));
    EXPECT_EQ(service->GetActiveDiscountPercentage(IAPType::HCPack1), Decimal{});
    // Starts at -1 so that three outcomes stay apart: -1 for no answer, 0 for a failed restore and
    // 1 for a successful one. It is read straight after the call, so the refusal has to come at
    // once.
    const auto restored = std::make_shared<int>(-1);
    service->RestorePurchases(false, [restored](bool succeeded) { *restored = succeeded; });
    EXPECT_EQ(*restored, 0);
}

TEST_F(Purchases, APendingPaymentAnswersTheBuyerOnceAndIsGrantedWhenItSettles) {
    OpenStore();
    const int crystals = Balance(Credits::HardCurrency);
    // With this set, accepting the sheet leaves the payment open instead of completing it.
    Settings::Set("billing/pending", "true");
    const auto pending = Buy(IAPType::HCPack1);
    Tap("acceptTestPurchase");
    AwaitAnswer(pending);
    EXPECT_FALSE(pending->succeeded);
    EXPECT_EQ(pending->reason, ExistingPurchasePending);
    // The first buyer already has an answer, yet the payment is still open, so a buy of another
    // product is refused for the same reason.
    const auto meanwhile = Buy(IAPType::HCPack2);
    EXPECT_EQ(meanwhile->reason, ExistingPurchasePending);
    // Waiting does not turn a pending payment into a grant: the balance has to stay where it was
    // until the store completes it.
    Advance(30);
    EXPECT_EQ(Balance(Credits::HardCurrency), crystals);

    Settings::Set("billing/pending", "false");
    Advance(1);
    Settle();
    // The late grant reaches the wallet and sends its purchase event, but the buyer, who was told
    // that the payment is pending, is not called a second time.
    EXPECT_EQ(pending->calls, 1);
    EXPECT_EQ(Balance(Credits::HardCurrency), crystals + 80);
    EXPECT_EQ(SentEvents("hv_iap_purchase").size(), 1);
    EXPECT_EQ(RecordsNow(*this), (Records{1, 0, 0}));

    const auto next = Buy(IAPType::HCPack2);
    Tap("acceptTestPurchase");
    AwaitAnswer(next);
    Settle();
    EXPECT_TRUE(next->succeeded);
    // 80 from the pending HCPack1 plus 170 from HCPack2. The second buy also shows that the
    // settled payment no longer blocks the store.
    EXPECT_EQ(Balance(Credits::HardCurrency), crystals + 250);
}

// A receipt that cannot be read ends the buy with a failure, rather than leave it open until the next start.
TEST_F(Purchases, AReceiptTooShortToReadEndsTheBuyAndTheNextOneIsTaken) {
    OpenStore();
    const int crystals = Balance(Credits::HardCurrency);
    // Makes the test store hand out a receipt that the game cannot read, so the purchase fails
    // after the player has accepted it.
    Settings::Set("billing/short_receipt", "true");
    const auto unreadable = Buy(IAPType::HCPack1);
    Tap("acceptTestPurchase");
    AwaitAnswer(unreadable);
    EXPECT_FALSE(unreadable->succeeded);
    ExpectError("refused the purchase LOCAL.* Receipt Invalid! could not get purchaseState from json.");

    Settings::Set("billing/short_receipt", "false");
    const auto next = Buy(IAPType::HCPack2);
    Tap("acceptTestPurchase");
    AwaitAnswer(next);
    Settle();
    EXPECT_TRUE(next->succeeded) << EnumName(next->reason).toStdString();
    // Only HCPack2's 170 is added. With the unreadable HCPack1 granted as well, it would be 250.
    EXPECT_EQ(Balance(Credits::HardCurrency), crystals + 170);
    // The later success must not reach the callback of the earlier, failed buy.
    EXPECT_EQ(unreadable->calls, 1);
}

TEST_F(Purchases, NoAdsBlocksAdsForGoodAndIsNotSoldAgain) {
    OpenStore();
    const Lifetime listening("no-ads");
    int noAdsEvents = 0;
    Get<IIAPService>()->OnNoAdsPurchased.Subscribe(listening, [&] { ++noAdsEvents; });
    const auto noAds = Buy(IAPType::NoAds, PurchaseOfferLocation::NoScRunPopup);
    Tap("acceptTestPurchase");
    AwaitAnswer(noAds);
    Settle();
    EXPECT_TRUE(noAds->succeeded);
    EXPECT_EQ(noAdsEvents, 1);
    EXPECT_EQ(Balance(Credits::NoAds), 1);
    // Owning the product has to show in three places: the wallet, the ads service's list of blocks
    // and the store's list of owned products.
    EXPECT_TRUE(Get<IAdsService>()->InterstitialBlocks().contains(AdsConstants::NoAdsBlock));
    EXPECT_EQ(Billing()->OwnedProducts(), QStringList{kPrefix + "noads"});

    const auto again = Buy(IAPType::NoAds);
    // Unknown is also the value an Answer starts with, so this count is what proves that the
    // refusal was really delivered. It comes within the call, and no sheet opens.
    EXPECT_EQ(again->calls, 1);
    EXPECT_FALSE(again->succeeded);
    EXPECT_EQ(again->reason, Unknown);
    EXPECT_FALSE(CanTap("acceptTestPurchase"));
    EXPECT_EQ(Balance(Credits::NoAds), 1);
}

// The test store's price list is kept beside the game's own catalogue: it prices every product that the game sells,
// with a title, and names none that the catalogue lacks, so a product added to one and not the other fails here.
TEST_F(Purchases, TheTestStorePricesEveryProductOfTheGamesCatalogueAndNoOther) {
    // Both files hold a "products" array of objects with an "id". JSON that cannot be parsed, or
    // that lacks the array, gives an empty list instead of an error.
    const auto ids = [](const QByteArray& json) {
        QStringList found;
        for (const QJsonValue product : QJsonDocument::fromJson(json).object()["products"].toArray()) {
            found.append(product["id"].toString());
        }
        // Sorting makes the order of the files irrelevant. Duplicates are kept, so a product
        // listed twice in one file alone still makes the lists differ.
        found.sort();
        return found;
    };
    const QStringList catalogue = ids(Archives::Open("iap-config")->FileBytes("IAPCatalogue"));
    QFile prices(Application::ShippedFolder() + "/" + LocalBilling::kProductsFileName);
    ASSERT_TRUE(prices.open(QIODevice::ReadOnly)) << prices.fileName().toStdString();
    // Two empty lists would compare as equal, so an unreadable catalogue has to stop the test
    // here.
    ASSERT_FALSE(catalogue.isEmpty());
    EXPECT_EQ(ids(prices.readAll()), catalogue);

    OpenStore();
    const std::vector<BillingProduct> products = Billing()->Products();
    // The lists above come from the files. This checks that the running store has also loaded as
    // many products as the catalogue names.
    EXPECT_EQ(products.size(), static_cast<size_t>(catalogue.size()));
    for (const BillingProduct& product : products) {
        EXPECT_TRUE(product.availableToPurchase && !product.localizedTitle.isEmpty()) << product.id.toStdString();
    }
}

// The remote record sells another of an item's products and marks discounts; what it cannot back is ignored.
TEST_F(Purchases, ARemoteDiscountNeedsBothPricesAndARemoteProductMustBeTheItemsOwn) {
    // Builds one remote record entry that asks for a discount. The entries below differ in whether
    // their type and products can back that up.
    const auto entry = [](const QString& type, const QString& id, const QString& fullPrice) {
        return QString(R"({"IapType": "%1", "IapItemId": "%2", "HasActiveDiscount": true, "FullPriceItemId": "%3"})")
            .arg(type, kPrefix + id, kPrefix + fullPrice);
    };
    // HCPack1 names two priced products and gets its discount. HCPack2 names a product that is not
    // its own, and HCPack3 a full-price product that does not exist. The last entry differs from
    // the type's name in letter case, and it yields no discount.
    SetRemoteValue("IapItems", R"({"IapItemsRemoteData": [)" + entry("HCPack1", "crystals_1", "crystals_2") + "," +
                                   entry("HCPack2", "crystals_6", "crystals_3") + "," +
                                   entry("HCPack3", "crystals_3", "no_such_product") + "," +
                                   entry("hcpack4", "crystals_4", "crystals_6") + "]}");
    OpenStore();
    const auto service = Get<IIAPService>();
    // 1 - 0.99 / 1.99, to four places.
    EXPECT_EQ(service->GetActiveDiscountPercentage(IAPType::HCPack1), *Decimal::Parse("0.5025"));
    EXPECT_TRUE(service->HasActiveDiscount(IAPType::HCPack1));
    // Without a full price to compare with, the mark alone does not count, and the percentage
    // stays at zero.
    EXPECT_FALSE(service->HasActiveDiscount(IAPType::HCPack3));
    EXPECT_EQ(service->GetActiveDiscountPercentage(IAPType::HCPack3), Decimal{});
    EXPECT_FALSE(service->HasActiveDiscount(IAPType::HCPack4));
    EXPECT_EQ(service->GetIapData(IAPType::HCPack4)->GetItemId(), kPrefix + "crystals_4");

    ExpectError("The remote IapItems sells .*crystals_6 for HCPack2");
    // The foreign product is refused with an error and the item keeps its default one, so the buy
    // below still grants HCPack2's own 170 crystals.
    EXPECT_EQ(service->GetIapData(IAPType::HCPack2)->GetItemId(), kPrefix + "crystals_2");
    const int crystals = Balance(Credits::HardCurrency);
    const auto bought = Buy(IAPType::HCPack2);
    Tap("acceptTestPurchase");
    AwaitAnswer(bought);
    Settle();
    EXPECT_EQ(Balance(Credits::HardCurrency), crystals + 170);
}

TEST_F(Purchases, AMalformedRemoteItemRecordGivesWayToTheDefaults) {
    // A number stands where the list of entries belongs. The record is rejected with a log line,
    // and the items keep their default products and no discount.
    SetRemoteValue("IapItems", R"({"IapItemsRemoteData": 5})");
    OpenStore();
    EXPECT_THAT(Logged("RemoteConfig Rejected"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(Get<IIAPService>()->GetIapData(IAPType::HCPack1)->GetItemId(), kPrefix + "crystals_1");
    EXPECT_FALSE(Get<IIAPService>()->HasActiveDiscount(IAPType::HCPack1));
}

// What the player owns at the test store, from another device, is brought back from the settings.
TEST_F(Purchases, ARestoreFromTheSettingsGrantsWhatTheStoreSaysIsOwnedAndSaysSo) {
    // Written before the game starts, so that the store finds two owned products that this save
    // has never been granted.
    QFile file(Application::DataFolder() + "/" + LocalBilling::kFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QJsonDocument(QJsonObject{{"owned", QJsonArray{kPrefix + "gift_abundance", kPrefix + "noads"}}}).toJson());
    // Closing flushes the buffered text to disk before the game reads the file.
    file.close();
    OpenStore();
    Tap("settingsButton");
    Tap("restoreButton");
    // Until the word is up, touch stays blocked: a tap on the way could start a change of screen over which it
    // could not open.
    int unblockedFrames = 0;
    RunUntil(
        [&] {
            // The condition doubles as a probe. Whenever it is tested with the popup not yet open
            // and touch not blocked, the count goes up by one, and any such moment fails the check
            // after the wait.
            const bool isUp = Get<IScreenFlowController>()->IsPopupOpen(Screens::GenericInfoPopup);
            unblockedFrames += !isUp && !Get<ITouchBlockerService>()->IsBlocked();
            return CanTap("okButton");
        },
        "the word that the purchases are back");
    EXPECT_EQ(unblockedFrames, 0);
    EXPECT_FALSE(Get<IScreenFlowController>()->IsPopupOpen(Screens::SettingsPopup));
    ASSERT_TRUE(Find<Label>("infoText"));
    EXPECT_EQ(Find<Label>("infoText")->Text(), "Your purchases have been restored.");
    Tap("okButton");
    Settle();
    EXPECT_EQ(Balance(Credits::GiftOfAbundance), 1);
    EXPECT_EQ(Balance(Credits::NoAds), 1);
    EXPECT_EQ(SentEvents("hv_restore_purchases").size(), 2);
}

TEST(Money, PricesAreFixedPointAndPrintWithTheirOwnCurrency) {
    // An amount is held as a whole number of ten-thousandths, so 4.99 becomes 49900 and -0.5
    // becomes -5000, with no binary rounding.
    EXPECT_EQ(Decimal::Parse("4.99")->units, 49900);
    EXPECT_EQ(Decimal::Parse("-0.5")->units, -5000);
    // More than four decimals, an exponent, a decimal comma and text without digits are all
    // refused instead of being rounded or read in part.
    for (const QString bad : {"4.99999", "1e3", "4,99", "", "."})
        EXPECT_FALSE(Decimal::Parse(bad)) << bad.toStdString();
    // In units this is 10000 - 6000 = 4000. Without a number of places, the text drops trailing
    // zeros and gives 0.4, not 0.4000.
    EXPECT_EQ((Decimal::FromInt(1) - *Decimal::Parse("6") / *Decimal::Parse("10")).ToText(), "0.4");
    // A half is rounded away from zero on both sides: 2.345 gives 2.35, and -2.345 gives -2.35,
    // here with a comma.
    EXPECT_EQ(Decimal::Parse("2.345")->ToText(2), "2.35");
    EXPECT_EQ(Decimal::Parse("-2.345")->ToText(2, ','), "-2,35");

    // The currency decides sign, place and decimals: the euro follows its number, and the yen has
    // no decimals, so 4.99 rounds to 5. A currency without a sign of its own shows its code and a
    // space.
    const std::pair<const char*, const char*> prices[] = {{"EUR", "4,99 €"}, {"USD", "$4.99"},    {"GBP", "£4.99"},
                                                          {"JPY", "¥5"},     {"CHF", "CHF 4.99"}, {"XYZ", "XYZ 4.99"}};
    for (const auto& [code, text] : prices) EXPECT_EQ(Currency::PriceText(*Decimal::Parse("4.99"), code), text);
    EXPECT_EQ(Currency::SymbolOrCode("CHF"), "CHF");
}

using PurchasesRestart = KillTest;

// A file that is missing or cannot be parsed gives an empty object, so callers can add their keys
// to the result either way.
QJsonObject ReadBillingFile(const QString& folder) {
    QFile file(folder + "/" + LocalBilling::kFileName);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// The game is killed on each of the first frames after the player accepts a test purchase: the next start finds it
// granted exactly once when the test store took the payment, and not at all when it did not. A payment that the
// store delivers only after a restart is granted then, once.
TEST_F(PurchasesRestart, AKillAtAnyFrameOfABuyGrantsItOnceWhenPaidAndNeverWhenNot) {
    struct Case {
        // How many frames the game still runs after the sheet is accepted before it is killed.
        int frames;
        bool deliverAfterRestart;
    };
    int paidCount = 0;
    std::vector<Case> cases;
    // The first frames, 0 to 6, are tried one by one, then the steps grow wider up to 30.
    for (const int frames : {0, 1, 2, 3, 4, 5, 6, 8, 12, 30}) cases.push_back({frames, false});
    cases.push_back({10, true});
    for (const Case& kill : cases) {
        SCOPED_TRACE(QString("%1 frames%2")
                         .arg(kill.frames)
                         .arg(kill.deliverAfterRestart ? ", delivered later" : "")
                         .toStdString());
        // The folder name joins both fields, so 10 frames with late delivery gives "10-1". No case
        // then starts from the save or store file of another.
        UseFolder(QString("%1-%2").arg(kill.frames).arg(kill.deliverAfterRestart));
        Launch([&](GameHarness& game) {
            OpenStore(game);
            // The balance is noted in an earlier launch, because the one that buys is killed and
            // could not report it reliably.
            Keep("crystals", Balance(Credits::HardCurrency));
        });
        // The result tells whether the store had taken the payment by the time of the kill, and
        // the expected balance and records below depend on it.
        const bool paid = KilledAfter(kill.frames, [&](GameHarness& game) {
            OpenStore(game);
            // Has to be set before the buy, so that this payment is the one held back until the
            // next start.
            if (kill.deliverAfterRestart) Settings::Set("billing/deliver_after_restart", "true");
            Buy(IAPType::HCPack3);
            game.Tap("acceptTestPurchase");
        });
        paidCount += paid;
        Launch([&](GameHarness& game) {
            const int before = Kept("crystals").toInt();
            OpenStore(game);
            Settle(game);
            // The extra 30 frames and the second wait give a repeated grant time to arrive, so
            // that it would show in the balance.
            game.Step(30);
            Settle(game);
            // A paid HCPack3 is worth 450 crystals. An unpaid one leaves both the balance and the
            // count of purchases as they were, and neither outcome leaves a row or transaction
            // open.
            EXPECT_EQ(Balance(Credits::HardCurrency), before + (paid ? 450 : 0));
            EXPECT_EQ(RecordsNow(game), (Records{paid ? 1 : 0, 0, 0}));
        });
    }
    // The kills fall before and after the payment.
    EXPECT_GT(paidCount, 1);
    // With 11 cases, the paid ones have to number from 2 to 10. At either extreme, one of the two
    // outcomes would hardly have been tried.
    EXPECT_LT(paidCount, static_cast<int>(cases.size()));
}

// A restore on a fresh save, with the test store's file of what the player owns, brings back each non-consumable once;
// buying one that the store already has restores them all instead of charging again.
TEST_F(PurchasesRestart, ARestoreOnAFreshSaveBringsBackEachOwnedNonConsumableOnce) {
    // Kept because options.dataFolder is changed below, while the store's file is copied from this
    // first folder both times.
    const QString first = options.dataFolder;
    Launch([](GameHarness& game) {
        OpenStore(game);
        // Two non-consumables and one consumable, so that the restore has something to bring back
        // and something to leave out.
        for (const IAPType type : {IAPType::FullBlessing, IAPType::NoAds, IAPType::HCPack1}) {
            const auto answer = Buy(type);
            game.Tap("acceptTestPurchase");
            AwaitAnswer(game, answer);
        }
        Settle(game);
    });
    // Copies the store's file but not the save, so the new game has an empty wallet while the
    // store still knows what was bought. QFile::copy does not replace an existing file, so each
    // call needs a new folder name.
    const auto freshFolderWithTheStoresFile = [&](const QString& name) {
        options.dataFolder = folder.filePath(name);
        QDir().mkpath(options.dataFolder);
        QFile::copy(first + "/" + LocalBilling::kFileName, options.dataFolder + "/" + LocalBilling::kFileName);
    };

    freshFolderWithTheStoresFile("restored");
    Launch([](GameHarness& game) {
        OpenStore(game);
        // Starting the game does not restore by itself: the wallet is empty until RestorePurchases
        // is called.
        EXPECT_EQ(Balance(Credits::FullBlessing), 0);
        const Lifetime listening("restores");
        int restoreEvents = 0;
        Get<IIAPService>()->OnRestorePurchase.Subscribe(listening, [&] { ++restoreEvents; });
        // The second restore also reports success and raises its event, but both balances have to
        // stay at 1.
        for (int time = 0; time < 2; ++time) {
            const auto restored = std::make_shared<int>(-1);
            Get<IIAPService>()->RestorePurchases(false, [restored](bool succeeded) { *restored = succeeded; });
            Settle(game);
            EXPECT_EQ(*restored, 1);
        }
        EXPECT_EQ(restoreEvents, 2);
        EXPECT_EQ(Balance(Credits::FullBlessing), 1);
        EXPECT_EQ(Balance(Credits::NoAds), 1);
        // Consumables stay with the save they were bought for.
        EXPECT_EQ(game.Await(GetIAPData()).Purchases, 2);
        // A restored product counts as owned, just like a bought one, so it is not sold again.
        EXPECT_EQ(Buy(IAPType::NoAds)->reason, Unknown);
    });

    freshFolderWithTheStoresFile("bought-again");
    Launch([](GameHarness& game) {
        OpenStore(game);
        // The store reports a duplicate because it already lists the product as owned, although
        // this save does not.
        game.ExpectError("Purchase Failed for product .*noads with failure reason: DuplicateTransaction");
        const auto answer = Buy(IAPType::NoAds);
        AwaitAnswer(game, answer);
        Settle(game);
        EXPECT_TRUE(answer->succeeded);
        // Success together with this reason marks a buy that was met by restoring. FullBlessing
        // comes back too, though it was not asked for, and no sheet is shown.
        EXPECT_EQ(answer->reason, DuplicateTransaction);
        EXPECT_EQ(Balance(Credits::NoAds), 1);
        EXPECT_EQ(Balance(Credits::FullBlessing), 1);
        EXPECT_FALSE(game.CanTap("acceptTestPurchase"));
    });
}

// Payments that the test store owes from an ended run are delivered at the next start, while the game is still
// loading; each is granted or counted once, beside a claim of the pre-register gift. A record of a product that this
// version does not sell is kept.
TEST_F(PurchasesRestart, PaymentsOwedFromAnEndedRunAreGrantedAtTheNextStartAndAnUnknownOneIsKept) {
    struct Before {
        int crystals;
        int coins;
    };
    Launch([&](GameHarness& game) {
        OpenStore(game);
        // Stands for a record left by a product that is not in the catalogue. It has to survive
        // both launches below.
        GameDatabase()->InsertData(IncompletePurchaseDAO{"com.example.retired", "{}", true});
        // Waiting for a read of the same table gives the insert time to be stored before this
        // launch ends.
        game.Await(GameDatabase()->GetTable<IncompletePurchaseDAO>());
        Keep("crystals", Balance(Credits::HardCurrency));
        Keep("coins", Balance(Credits::SoftCurrency));
    });
    // Starts from the file that the store wrote itself, so that keys other than the three replaced
    // below are carried over.
    QJsonObject owed = ReadBillingFile(options.dataFolder);
    QJsonArray transactions;
    // A pack of crystals, a pack of coins, a non-consumable and a product that is counted outside
    // the wallet, so four kinds of grant are delivered side by side.
    for (const auto& [id, product] : {std::pair{"LOCAL.000001", "crystals_3"},
                                      {"LOCAL.000002", "coins_small"},
                                      {"LOCAL.000003", "noads"},
                                      {"LOCAL.000004", "piggybanks"}}) {
        transactions.append(QJsonObject{{"id", id}, {"product", kPrefix + product}, {"pending", false}});
    }
    owed["transactions"] = transactions;
    owed["owned"] = QJsonArray{kPrefix + "noads"};
    // One past the last id used above, LOCAL.000004, so that a new transaction would not repeat an
    // owed one.
    owed["next"] = 5;
    QFile file(options.dataFolder + "/" + LocalBilling::kFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(owed).toJson());
    file.close();

    // The second launch has nothing left to deliver and must find the same totals, which shows
    // that no payment is granted again at a later start.
    for (int launch = 0; launch < 2; ++launch) {
        Launch([&](GameHarness& game) {
            const int crystals = Kept("crystals").toInt();
            const int coins = Kept("coins").toInt();
            // The unknown product's record causes an error in the log, which is expected here and
            // must not fail the test.
            game.IgnoreErrors("retired");
            OpenStore(game);
            // While the payments are granted: neither the flag nor the count of purchases is lost.
            if (launch == 0) Get<IIAPService>()->SetPreRegisterBonusClaimed();
            Settle(game);
            EXPECT_TRUE(game.Await(Get<IIAPService>()->HasClaimPreRegister()));
            EXPECT_EQ(Balance(Credits::HardCurrency), crystals + 450);
            EXPECT_EQ(Balance(Credits::SoftCurrency), coins + 6000);
            EXPECT_EQ(Balance(Credits::NoAds), 1);
            // This product adds no credit to the wallet. Its grant is a counter in the saved data,
            // under the full product id.
            EXPECT_EQ(Get<IPersistentData>()->GetValue<int>(kPrefix + "piggybanks"), 1);
            // One for each owed payment. The claim made while they were being granted must neither
            // add to this count nor overwrite it.
            EXPECT_EQ(game.Await(GetIAPData()).Purchases, 4);
            EXPECT_EQ(Billing()->OpenTransactions(), 0);
            // Delivered without a buyer: no purchase event.
            EXPECT_TRUE(SentEvents("hv_iap_purchase").isEmpty());
            const auto rows = game.Await(GameDatabase()->GetTable<IncompletePurchaseDAO>());
            // An assertion that stops here, because the next line reads the first row and needs it
            // to exist.
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows[0].StoreSpecificId, "com.example.retired");
        });
    }
}

// A receipt too short to read leaves the purchase with the test store: the buyer hears that it could not be confirmed,
// never that nothing was charged, and the next start delivers it, once.
TEST_F(PurchasesRestart, AnUnconfirmedPurchaseIsSaidToBeSoAndIsDeliveredAtTheNextStart) {
    Launch([&](GameHarness& game) {
        OpenStore(game);
        Keep("crystals", Balance(Credits::HardCurrency));
        Settings::Set("billing/short_receipt", "true");
        // The error is logged while the answer is awaited, so it is announced before the buy.
        game.ExpectError("refused the purchase LOCAL.* Receipt Invalid! could not get purchaseState from json.");
        const auto unreadable = Buy(IAPType::HCPack1);
        game.Tap("acceptTestPurchase");
        AwaitAnswer(game, unreadable);
        EXPECT_FALSE(unreadable->succeeded);
        EXPECT_EQ(unreadable->reason, SignatureInvalid);
        const std::string told = Localize(PurchaseFailureTextKey(unreadable->reason)).toStdString();
        EXPECT_THAT(told, testing::HasSubstr("could not be confirmed"));
        EXPECT_THAT(told, testing::Not(testing::HasSubstr("charged")));
        // In this run the buyer gets nothing: the purchase stays with the store, and the game
        // makes no grant on an unread receipt.
        EXPECT_EQ(Balance(Credits::HardCurrency), Kept("crystals").toInt());
    });
    Launch([&](GameHarness& game) {
        OpenStore(game);
        Settle(game);
        // No buy is made in this launch. The 80 crystals come from the transaction that the store
        // kept from the run before, which is then closed.
        EXPECT_EQ(Balance(Credits::HardCurrency), Kept("crystals").toInt() + 80);
        EXPECT_EQ(Billing()->OpenTransactions(), 0);
    });
}

}  // namespace
}  // namespace vellmoor
