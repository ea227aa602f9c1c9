#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "combat/engine/i_combat_initializer.h"
#include "core/async/coroutine_manager.h"
#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "offers/i_iap_service.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/piggybank/piggy_bank_analytics.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "offers/purchases/iap_store.h"
#include "platform/assets/archive.h"
#include "platform/async/time.h"
#include "platform/services/local_billing.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "playtest/content_check.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "storage/i_persistent_data.h"
#include "support/battle_test.h"
#include "support/game_test.h"
#include "support/kill_test.h"
#include "support/provide_assets.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "support/test_store.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kPrefix = "com.halvik.dadovudad.rpg.vellmoor.iap.";

// Three levels of round numbers, bought by the three shipped products.
QByteArray Levels(int firstPointsPerBattle = 25) {
    return QString(R"({"PiggyBankSystemConfig": {"type": "PiggyBankSystemConfig", "piggyBankLevels": [
        {"PiggyBankLevelName": "Copper \"small\" bank", "Size": "S", "iap": "PigBankSmall",
         "MinHcValue": 10, "MaxHcValue": 100, "PiggyPointsPerBattle": %1},
        {"PiggyBankLevelName": "Silver", "Size": "M", "iap": "PigBankMedium",
         "MinHcValue": 20, "MaxHcValue": 60, "PiggyPointsPerBattle": 50},
        {"PiggyBankLevelName": "Gold", "Size": "L", "iap": "PigBankBig",
         "MinHcValue": 0, "MaxHcValue": 30, "PiggyPointsPerBattle": 40}]}})")
        .arg(firstPointsPerBattle)
        .toUtf8();
}

void UseLevels(float fillRate = 1, int firstPointsPerBattle = 25) {
    ProvideAssets("piggy-bank", Levels(firstPointsPerBattle));
    SetRemoteValue("PiggyBank",
                   QString(R"({"HcValueComparisonBase": 4, "TargetWorldForUnlockTrigger": 2, "FillRateModifier": %1})")
                       .arg(fillRate));
}

Ref<IPiggyBankService> Bank() {
    return Get<IPiggyBankService>();
}

int Crystals() {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(Credits::HardCurrency));
}

int Pending(const QString& product) {
    return Get<IPersistentData>()->GetValue<int>(kPrefix + product, 0);
}

void SetPending(const QString& product, int count) {
    Get<IPersistentData>()->SetValue(kPrefix + product, count);
}

qint64 StoredExpiration(Harness& game) {
    return game.Await(PiggyBankSystemDao::GetCurrentBankExpirationEpochTimestamp(GameDatabase()));
}

// The shipped purchase configuration, with the small bank sold at the test store under an id of that store's own.
void SellTheSmallBankAs(const QString& storeId) {
    ProvideShippedWith("iap-config", "IAPCatalogue", [&](const QByteArray& bytes) {
        QJsonObject catalogue = QJsonDocument::fromJson(bytes).object();
        QJsonArray products = catalogue["products"].toArray();
        for (auto product : products) {
            QJsonObject entry = product.toObject();
            if (entry["id"] != kPrefix + "piggybanks") continue;
            entry["storeIds"] = QJsonObject{{LocalBilling::kStoreName, storeId}};
            product = entry;
        }
        catalogue["products"] = products;
        return QJsonDocument(catalogue).toJson();
    });
}

// What the bank is at: the active level's name and its points.
struct State {
    QString level;
    int points;
    bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& out, const State& state) {
    return out << state.level.toStdString() << " at " << state.points;
}

State StateOf(Harness& game) {
    return {game.Await(Bank()->GetCurrentlyActivePiggyBank()).PiggyBankLevelName,
            game.Await(Bank()->GetCurrentPiggyPoints())};
}

void WinBattles(Harness& game, int battles) {
    for (int battle = 0; battle < battles; ++battle)
        game.Await(Bank()->AddPiggyPointsBasedOnCurrentlyActiveBankLevel());
}

// The remaining seconds, as the campaign's button asks for them once the player has seen the offer.
qint64 SecondsLeft(Harness& game) {
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenOfferPopupKey, true);
    return game.Await(Bank()->GetSecondsToExpireCurrentOffer());
}

// Awaits a task that may show one of the piggy bank's popups, which the back key closes.
template <class T>
T AwaitClosingPopups(Harness& game, Task<T> task) {
    for (int tries = 0; tries < 10 && !task.IsCompleted(); ++tries) {
        game.Advance(0.5);
        const auto flow = Get<IScreenFlowController>();
        if (!task.IsCompleted() &&
            (flow->IsPopupOpen(Screens::PiggyBankViewPopup) || flow->IsPopupOpen(Screens::PiggyBankUnlockPopup)))
            game.Back();
    }
    return game.Await(task);
}

void OpenStore(GameHarness& game) {
    game.OpenMainMenu();
    game.RunUntil([] { return GameServices::GetService<IAPStore>() && Get<IAPStore>()->IsEnabled(); },
                  "the purchase store");
}

// Buys the active level at the test store as the view popup does: the offer is held from the ask until the answer,
// and a success is paid out. Answers whether the store said yes, once it has.
Ref<std::optional<bool>> BuyActiveLevel(Harness& game) {
    const auto answer = std::make_shared<std::optional<bool>>();
    const PiggyBankLevelEntry level = game.Await(Bank()->GetCurrentlyActivePiggyBank());
    auto hold = Bank()->HoldOfferWhilePurchasing();
    Get<IIAPService>()->PurchaseIap(level.iap, [answer, level, hold](bool succeeded, PurchaseFailureReason) mutable {
        *answer = succeeded;
        if (succeeded) Bank()->PurchasePiggyBank(level);
        hold.reset();
    });
    return answer;
}

using PiggyBank = GameTest;

TEST_F(PiggyBank, AFreshSaveStartsAtTheFirstLevelsMinimumAndWinsFillItToItsMaximumOnce) {
    UseLevels(0.5f);
    Boot();
    EXPECT_EQ(StateOf(*this), (State{"Copper \"small\" bank", 10})) << "the name goes to the save as it is";
    EXPECT_EQ(Await(Bank()->GetCurrentPiggyBankFillPercentage()), 0.0f);
    EXPECT_EQ(Bank()->GetHcValueComparisonBase(), 4.0f);

    // Half of 25 is 12, rounded down.
    WinBattles(*this, 1);
    EXPECT_EQ(Await(Bank()->GetCurrentPiggyPoints()), 22);
    EXPECT_FLOAT_EQ(Await(Bank()->GetCurrentPiggyBankFillPercentage()), 12.0f / 90.0f);
    WinBattles(*this, 6);
    EXPECT_EQ(Await(Bank()->GetCurrentPiggyPoints()), 94);
    EXPECT_FALSE(Await(Bank()->IsPiggyBankFull()));
    EXPECT_THAT(SentEvents("piggybank_completed"), IsEmpty());

    // Six short of the maximum, the next win gives six, and then nothing more.
    WinBattles(*this, 3);
    EXPECT_EQ(Await(Bank()->GetCurrentPiggyPoints()), 100);
    EXPECT_TRUE(Await(Bank()->IsPiggyBankFull()));
    EXPECT_EQ(Await(Bank()->GetCurrentPiggyBankFillPercentage()), 1.0f);
    EXPECT_THAT(SentEvents("piggybank_completed"), ElementsAre("type=Copper \"small\" bank"));
    EXPECT_FALSE(Bank()->HasSeenOfferPopup());

    // Every added point also waits to be flown into the campaign's button.
    EXPECT_EQ(Await(Bank()->GetAccumulatedPiggyPoints()), 90);
    Await(Bank()->ResetAccumulatedRunPiggyPoints());
    EXPECT_EQ(Await(Bank()->GetAccumulatedPiggyPoints()), 0);
    EXPECT_EQ(Await(Bank()->GetCurrentPiggyPoints()), 100);
}

TEST_F(PiggyBank, TheUnlockPopupIsShownOnceAndOnlyFromTheConfiguredWorld) {
    UseLevels();
    Boot();
    EXPECT_FALSE(Bank()->IsPiggyBankUnlocked(1));
    EXPECT_TRUE(Bank()->IsPiggyBankUnlocked(2));
    EXPECT_FALSE(Await(Bank()->TryShowUnlockPopupIfNotSeenYet(1)));
    EXPECT_FALSE(Get<IPersistentData>()->GetValue<bool>(PiggyBankService::HasSeenUnlockPopupKey));
    EXPECT_TRUE(AwaitClosingPopups(*this, Bank()->TryShowUnlockPopupIfNotSeenYet(3)));
    EXPECT_TRUE(Get<IPersistentData>()->GetValue<bool>(PiggyBankService::HasSeenUnlockPopupKey));
    EXPECT_FALSE(Await(Bank()->TryShowUnlockPopupIfNotSeenYet(3)));
}

// The window is the game clock's, so the testers' offset moves it as the real clock does. Each level's content is
// lost when its day has gone, and the last level gives way to the first.
TEST_F(PiggyBank, AFullBankIsOnOfferForOneDayOfTheGameClockThenItsPointsAreLostAndTheNextLevelStarts) {
    UseLevels();
    Boot();
    const int crystals = Crystals();
    EXPECT_EQ(SecondsLeft(*this), 0) << "no window while the bank fills";
    EXPECT_EQ(Await(PiggyBankSystemDao::GetCurrentBankExpirationEpochTimestamp(GameDatabase())), 0);

    WinBattles(*this, 4);
    ASSERT_TRUE(Await(Bank()->IsPiggyBankFull()));
    const qint64 start = Epoch::Now();
    EXPECT_EQ(SecondsLeft(*this), Epoch::Day);
    // The ask reads the save over a few frames, which may cross into the next second.
    const qint64 end = Await(PiggyBankSystemDao::GetCurrentBankExpirationEpochTimestamp(GameDatabase()));
    EXPECT_GE(end, start + Epoch::Day);
    EXPECT_LE(end, start + Epoch::Day + 1);

    Time::SetWallClock(Time::UtcNow().addSecs(5 * Epoch::Hour));
    EXPECT_NEAR(SecondsLeft(*this), 19 * Epoch::Hour, 2);
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(end - 5 - Epoch::Now());
    EXPECT_NEAR(SecondsLeft(*this), 5, 2);
    EXPECT_EQ(StateOf(*this), (State{"Copper \"small\" bank", 100}));

    Epoch::AddDebugOffset(end - Epoch::Now());
    EXPECT_EQ(SecondsLeft(*this), 0) << "the next level fills again";
    EXPECT_EQ(StateOf(*this), (State{"Silver", 20}));
    EXPECT_THAT(SentEvents("piggybank_expired"), ElementsAre("type=Copper \"small\" bank"));
    EXPECT_EQ(Crystals(), crystals) << "an expired bank pays nothing";
    EXPECT_FALSE(Bank()->HasSeenOfferPopup());

    for (const auto& [level, next] :
         {std::pair{"Silver", State{"Gold", 0}}, {"Gold", State{"Copper \"small\" bank", 10}}}) {
        WinBattles(*this, 1);
        ASSERT_TRUE(Await(Bank()->IsPiggyBankFull())) << level;
        EXPECT_EQ(SecondsLeft(*this), Epoch::Day);
        Epoch::AddDebugOffset(Epoch::Day);
        EXPECT_EQ(SecondsLeft(*this), 0);
        EXPECT_EQ(StateOf(*this), next);
    }
    EXPECT_EQ(SentEvents("piggybank_expired").size(), 3);
}

// A purchase of the full bank that runs, or that the store has taken and the bank has not yet paid out, keeps the offer
// open past its end: the buyer gets the full bank, once, however often the payout is asked for.
TEST_F(PiggyBank, AnOfferThatEndsDuringItsPurchaseWaitsForItAndTheBankIsPaidOutOnce) {
    UseLevels();
    OpenStore(*this);
    WinBattles(*this, 4);
    ASSERT_EQ(SecondsLeft(*this), Epoch::Day);
    const int crystals = Crystals();
    const Lifetime listening("purchases");
    int purchasedEvents = 0;
    Bank()->OnPiggyBankPurchased.Subscribe(listening, [&] { ++purchasedEvents; });

    const PiggyBankLevelEntry bought = Await(Bank()->GetCurrentlyActivePiggyBank());
    const auto answer = BuyActiveLevel(*this);
    RunUntil([&] { return CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(Epoch::Day + Epoch::Hour);
    SecondsLeft(*this);
    EXPECT_EQ(StateOf(*this), (State{"Copper \"small\" bank", 100})) << "not expired while the player pays";

    Tap("acceptTestPurchase");
    RunUntil([&] { return answer->has_value(); }, "the purchase's answer");
    Await(Get<IAPStore>()->Settled());
    RunUntil([&] { return purchasedEvents == 1; }, "the payout");
    EXPECT_EQ(Crystals(), crystals + 100);
    EXPECT_EQ(StateOf(*this), (State{"Silver", 20}));
    EXPECT_EQ(Pending("piggybanks"), 0);
    EXPECT_THAT(SentEvents("piggybank_purchased"), ElementsAre("type=Copper \"small\" bank, status=100"));
    EXPECT_THAT(SentEvents("piggybank_expired"), IsEmpty());

    // A second payout without a second purchase, and a check for purchases left over, give nothing.
    ExpectError("No paid purchase of .*piggybanks");
    EXPECT_FALSE(Await(Bank()->PurchasePiggyBank(bought)));
    Await(Bank()->CheckForPendingPurchases());
    EXPECT_EQ(Crystals(), crystals + 100);
    EXPECT_EQ(purchasedEvents, 1);

    // A purchase counted under a level that is not the active one (as after a level was renamed) is paid out of the
    // active bank all the same.
    SetPending("piggybankl", 1);
    Await(Bank()->CheckForPendingPurchases());
    EXPECT_EQ(Pending("piggybankl"), 0);
    EXPECT_EQ(Crystals(), crystals + 120);
    EXPECT_EQ(StateOf(*this), (State{"Gold", 0}));
    EXPECT_EQ(purchasedEvents, 2);

    // A count left below nothing is put right.
    Get<IPersistentData>()->SetValue(kPrefix + "piggybankm", -2);
    Await(Bank()->CheckForPendingPurchases());
    EXPECT_EQ(Pending("piggybankm"), 0);
}

// A paid purchase counted under any level (a level renamed remotely leaves its count under a name that is no longer
// active), or one that is running, holds an offer past its end: the day is held, not renewed, and no time is shown.
// The offer ends at the first ask once nothing holds it.
TEST_F(PiggyBank, AnOfferThatEndsWhileAPurchaseIsCountedOrRunsIsHeldWithoutANewDayAndEndsAfterIt) {
    UseLevels();
    OpenStore(*this);
    WinBattles(*this, 4);
    ASSERT_EQ(SecondsLeft(*this), Epoch::Day);
    const qint64 end = StoredExpiration(*this);
    const int crystals = Crystals();
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(2 * Epoch::Day);
    for (const char* product : {"piggybanks", "piggybankl"}) {
        SCOPED_TRACE(product);
        SetPending(product, 1);
        EXPECT_EQ(SecondsLeft(*this), 0);
        EXPECT_EQ(StateOf(*this), (State{"Copper \"small\" bank", 100}));
        EXPECT_EQ(StoredExpiration(*this), end);
        SetPending(product, 0);
    }
    {
        const auto hold = Bank()->HoldOfferWhilePurchasing();
        EXPECT_EQ(SecondsLeft(*this), 0);
        EXPECT_EQ(StateOf(*this), (State{"Copper \"small\" bank", 100})) << "held by a running purchase";
        EXPECT_EQ(StoredExpiration(*this), end);
    }
    EXPECT_EQ(SecondsLeft(*this), 0);
    EXPECT_EQ(StateOf(*this), (State{"Silver", 20})) << "ended at the first ask after the purchase";
    EXPECT_THAT(SentEvents("piggybank_expired"), ElementsAre("type=Copper \"small\" bank"));
    EXPECT_EQ(Crystals(), crystals);
}

// Found with a payment that waits at the billing service: the offer ended under it, and the payment, once settled,
// paid out the next level's bank instead of the full one that the player had bought.
TEST_F(PiggyBank, AnOfferWaitsForAPaymentThatTheBillingServiceHoldsUntilItSettles) {
    UseLevels();
    OpenStore(*this);
    WinBattles(*this, 4);
    ASSERT_EQ(SecondsLeft(*this), Epoch::Day);
    const int crystals = Crystals();
    Settings::Set("billing/pending", "true");
    const auto answer = BuyActiveLevel(*this);
    Tap("acceptTestPurchase");
    RunUntil([&] { return answer->has_value(); }, "the buyer's answer");
    EXPECT_FALSE(answer->value()) << "the payment waits";
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(Epoch::Day + Epoch::Hour);
    EXPECT_EQ(SecondsLeft(*this), 0);
    EXPECT_EQ(StateOf(*this), (State{"Copper \"small\" bank", 100})) << "held while its payment waits";

    Advance(30);
    Settings::Set("billing/pending", "false");
    Advance(1);
    Await(Get<IAPStore>()->Settled());
    RunUntil([&] { return Pending("piggybanks") == 1; }, "the settled payment");
    Await(Bank()->CheckForPendingPurchases());
    EXPECT_EQ(Crystals(), crystals + 100);
    EXPECT_EQ(StateOf(*this), (State{"Silver", 20}));
    EXPECT_THAT(SentEvents("piggybank_expired"), IsEmpty());
}

// A store that cannot start (offline) will hand over no payment this run, so it holds no offer: the day ends as it
// would, and is not renewed at every ask.
TEST_F(PiggyBank, OfflineAFullBanksOfferEndsAfterItsDay) {
    UseLevels();
    OutsideServices::SetMode(OutsideService::Billing, ServiceMode::Offline);
    IgnoreErrors(kStoreCannotStart);
    OpenMainMenu();
    RunUntil([] { return GameServices::GetService<IAPStore>() && !Get<IAPStore>()->IsStarting(); }, "the store's end");
    ASSERT_FALSE(Get<IAPStore>()->IsEnabled());
    WinBattles(*this, 4);
    ASSERT_EQ(SecondsLeft(*this), Epoch::Day);
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(Epoch::Day + 1);
    EXPECT_EQ(SecondsLeft(*this), 0);
    EXPECT_EQ(StateOf(*this), (State{"Silver", 20})) << "offline, the day ends as it would";
}

// A payment that the store has recorded and not yet handed over holds the offer, found by the product's id at the
// store, which may differ from the game's.
TEST_F(PiggyBank, AnOfferWaitsForAPaymentThatTheStoreRecordedUnderItsOwnId) {
    UseLevels();
    SellTheSmallBankAs("piggy_small_at_the_store");
    OpenStore(*this);
    ASSERT_EQ(Get<IAPStore>()->StoreSpecificIdOf(kPrefix + "piggybanks"), "piggy_small_at_the_store");
    WinBattles(*this, 4);
    ASSERT_EQ(SecondsLeft(*this), Epoch::Day);
    const auto database = GameDatabase();
    Await(database->InsertData(IncompletePurchaseDAO{"piggy_small_at_the_store", "{}", true}));
    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(Epoch::Day + 1);
    EXPECT_EQ(SecondsLeft(*this), 0);
    EXPECT_EQ(StateOf(*this), (State{"Copper \"small\" bank", 100})) << "the recorded payment holds it";
    Await(database->DeleteData(IncompletePurchaseDAO{"piggy_small_at_the_store"}));
    EXPECT_EQ(SecondsLeft(*this), 0);
    EXPECT_EQ(StateOf(*this), (State{"Silver", 20}));
}

// The whole state is read from the save, so a cloud copy that replaces it while the game runs is what the bank holds
// from then on: the copy's fuller bank at a later level keeps its points and fills up to that level's maximum.
TEST_F(PiggyBank, ASaveThatReplacesTheBankWhileTheGameRunsIsReadAnewAndKeepsItsPoints) {
    UseLevels();
    Boot();
    const auto database = GameDatabase();
    const QByteArray fresh = Await(database->GetBytes());
    // The copy in the cloud: the second level, nearly full.
    WinBattles(*this, 4);
    Get<IPersistentData>()->SetValue(kPrefix + "piggybanks", 1);
    Await(Bank()->CheckForPendingPurchases());
    ASSERT_EQ(StateOf(*this), (State{"Silver", 20}));
    PiggyBankSystemDao::SetPiggyPoints(*database, 55);
    const QByteArray cloud = Await(database->GetBytes());

    // The device's own save, back at the first level and full, with every answer asked for.
    Await(database->RewriteDatabase(fresh));
    WinBattles(*this, 4);
    EXPECT_TRUE(Await(Bank()->IsPiggyBankFull()));
    EXPECT_EQ(StateOf(*this), (State{"Copper \"small\" bank", 100}));

    Await(database->RewriteDatabase(cloud));
    EXPECT_EQ(StateOf(*this), (State{"Silver", 55}));
    EXPECT_FALSE(Await(Bank()->IsPiggyBankFull()));
    WinBattles(*this, 1);
    EXPECT_EQ(StateOf(*this), (State{"Silver", 60}));
    EXPECT_TRUE(Await(Bank()->IsPiggyBankFull()));
}

using PiggyBankRestart = KillTest;

// Each rate and base in single precision, rounded down; a negative base empties the bank but never below nothing.
TEST_F(PiggyBankRestart, AWinAddsTheRateTimesTheLevelsPointsInSinglePrecisionRoundedDown) {
    struct Case {
        float rate;
        int perBattle;
        int added;
    };
    // 0.7 times 10 is 7 in single precision; widened to double first it would be 6.99999988 and give 6.
    for (const auto& [rate, perBattle, added] :
         {Case{0.5f, 25, 12}, {0.7f, 10, 7}, {1.3f, 7, 9}, {0.1f, 3, 0}, {1, -4, -4}, {1, -50, -10}}) {
        SCOPED_TRACE(QString("%1 of %2").arg(rate).arg(perBattle).toStdString());
        options.dataFolder = folder.filePath(QString("%1-%2").arg(rate).arg(perBattle));
        Launch([&](GameHarness& game) {
            UseLevels(rate, perBattle);
            game.Boot();
            WinBattles(game, 1);
            EXPECT_EQ(game.Await(Bank()->GetCurrentPiggyPoints()), 10 + added);
        });
    }
}

// A value of the wrong type, one that lacks numbers and one with numbers that make no bank: each is logged as an error,
// and the built-in value (from the second world, a comparison base of 3, the full rate) is used.
TEST_F(PiggyBankRestart, AMalformedRemoteValueGivesWayToTheBuiltInOneWithAnError) {
    struct Case {
        const char* value;
        const char* logged;
    };
    int launch = 0;
    for (const auto& [value, logged] :
         {Case{R"({"FillRateModifier": "fast", "TargetWorldForUnlockTrigger": 1})", "Exception"},
          {R"({"FillRateModifier": 2})", "needs a world from 1"},
          {R"({"HcValueComparisonBase": 4, "TargetWorldForUnlockTrigger": 0, "FillRateModifier": -1})",
           "needs a world from 1"}}) {
        SCOPED_TRACE(value);
        options.dataFolder = folder.filePath(QString::number(launch++));
        Launch([&](GameHarness& game) {
            ProvideAssets("piggy-bank", Levels());
            SetRemoteValue("PiggyBank", value);
            game.ExpectError(logged);
            game.Boot();
            EXPECT_FALSE(Bank()->IsPiggyBankUnlocked(1));
            EXPECT_TRUE(Bank()->IsPiggyBankUnlocked(2));
            EXPECT_EQ(Bank()->GetHcValueComparisonBase(), 3.0f);
            WinBattles(game, 1);
            EXPECT_EQ(game.Await(Bank()->GetCurrentPiggyPoints()), 35);
        });
    }
}

// The game is killed on frames after the player accepts the purchase of a full bank. The next start pays the bank out
// once when the store took the payment, through the campaign button's check, and never when it did not, and the bank
// keeps its points then. On every other start a day and more has gone: the offer has ended, but not under a paid
// purchase.
// What this adds to PiggyScreensRestart's kill test, which goes through the screens: kills on each of the first frames,
// through the service's own check for a paid bank, and restarts a day late, when the offer has ended meanwhile.
TEST_F(PiggyBankRestart, AKillAtAnyFrameOfAPurchasePaysTheBankOnceWhenPaidAndKeepsItWhenNot) {
    int paidCount = 0;
    int paidOutAtRestart = 0;
    const std::vector<int> kills{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 14, 30};
    for (std::size_t index = 0; index < kills.size(); ++index) {
        const int frames = kills[index];
        const bool late = index % 2 == 1;
        SCOPED_TRACE(QString("killed %1 frames after%2").arg(frames).arg(late ? ", a day late" : "").toStdString());
        UseFolder(QString::number(frames));
        Launch([&](GameHarness& game) {
            UseLevels();
            OpenStore(game);
            WinBattles(game, 4);
            ASSERT_EQ(SecondsLeft(game), Epoch::Day);
            Keep("crystals", Crystals());
        });
        const bool paid = KilledAfter(frames, [&](GameHarness& game) {
            UseLevels();
            OpenStore(game);
            BuyActiveLevel(game);
            game.Tap("acceptTestPurchase");
        });
        paidCount += paid;
        Launch([&](GameHarness& game) {
            UseLevels();
            const int crystals = Kept("crystals").toInt();
            if (late) Time::SetWallClock(Time::UtcNow().addSecs(Epoch::Day + Epoch::Hour));
            // The campaign button asks for the time left at once, and checks for a bank left to pay out.
            OpenStore(game);
            SecondsLeft(game);
            game.Await(Get<IAPStore>()->Settled());
            SecondsLeft(game);
            if (Pending("piggybanks") > 0) Keep("paid out at the restart", true);
            game.Await(Bank()->CheckForPendingPurchases());
            game.Await(Bank()->CheckForPendingPurchases());
            EXPECT_EQ(Pending("piggybanks"), 0);
            EXPECT_EQ(Crystals(), crystals + (paid ? 100 : 0));
            const State unpaid = late ? State{"Silver", 20} : State{"Copper \"small\" bank", 100};
            EXPECT_EQ(StateOf(game), (paid ? State{"Silver", 20} : unpaid));
            EXPECT_EQ(SentEvents("piggybank_expired").isEmpty(), paid || !late);
        });
        paidOutAtRestart += WasKept("paid out at the restart");
    }
    // The kills fall before the payment, between the payment and the payout, and after the payout.
    EXPECT_GT(paidCount, paidOutAtRestart);
    EXPECT_GT(paidOutAtRestart, 0);
    EXPECT_LT(paidCount, static_cast<int>(kills.size()));
}

using PiggyBankBattles = BattleTest;

// The real end of a won battle adds the points, once the swordsman has reached the bank's world.
TEST_F(PiggyBankBattles, AWonBattleFillsTheBankOnceTheSwordsmanHasReachedItsWorld) {
    UseLevels();
    Start({});
    const auto progression = Get<IProgressionManager>();
    const auto win = [&] {
        StartBattleCoroutine(CoroutineFlag::EndCombat, Get<ICombatInitializer>()->EndCombatProcedure(true));
        CollectUpToTheWinReward(*this);
    };
    RunHighscore highscore = Await(progression->GetCharacterRunHighscore(Character::Swordsman));
    ASSERT_LT(highscore.ReachedWorld, 2);
    win();
    EXPECT_EQ(Await(Bank()->GetCurrentPiggyPoints()), 10);

    highscore.ReachedWorld = 2;
    Await(progression->UpdateRunHighscore(Character::Swordsman, highscore));
    RestartAt("encounter/config/world-1/cudgel_nob_and_leafbat");
    win();
    EXPECT_EQ(Await(Bank()->GetCurrentPiggyPoints()), 35);
    EXPECT_EQ(Await(Bank()->GetAccumulatedPiggyPoints()), 25);
}

// The shipped levels pass; a level that would start full, one that names another's product and one that shares a
// name are each refused.
TEST_F(PiggyBank, TheContentCheckRefusesALevelWhoseMinimumIsNotBelowItsMaximum) {
    InstallDownloads();
    EXPECT_THAT(CheckContent("piggy bank levels").problems, IsEmpty());
    const QString texts = R"("ViewTitleLocale": "piggy_bank.s.view_title", "ViewDescriptionLocale":
        "piggy_bank.s.view_description", "ViewCompleteDescriptionLocale": "piggy_bank.s.view_complete_description",
        "UnlockTitleLocale": "piggy_bank.s.unlock_title", "UnlockDescriptionLocale": "piggy_bank.s.unlock_description")";
    Archives::Provide("piggy-bank", {{"PiggyBankSystemConfig.json", QString(R"({"type": "PiggyBankSystemConfig",
        "piggyBankLevels": [
            {"PiggyBankLevelName": "Even", "Size": "S", "iap": "PigBankSmall", "MinHcValue": 50, "MaxHcValue": 50,
             "PiggyPointsPerBattle": 5, %1},
            {"PiggyBankLevelName": "Upside", "Size": "M", "iap": "PigBankSmall", "MinHcValue": 90, "MaxHcValue": 40,
             "PiggyPointsPerBattle": 5, %1},
            {"PiggyBankLevelName": "Upside", "Size": "L", "iap": "PigBankBig", "MinHcValue": 0, "MaxHcValue": 40,
             "PiggyPointsPerBattle": 5, %1}]})")
                                                                        .arg(texts)
                                                                        .toUtf8()}});
    const QString where = "piggy-bank/PiggyBankSystemConfig, piggyBankLevels";
    EXPECT_THAT(CheckContent("piggy bank levels").problems,
                testing::UnorderedElementsAre(
                    where + "[0]: has a minimum that is not below its maximum",
                    where + "[1]: has a minimum that is not below its maximum",
                    where + "[1]: PigBankSmall does not sell " + kPrefix + "piggybankm",
                    where + "[2]: has the name of another level, which the save could not tell apart"));
}

TEST(PiggyBankLevels, EachSizeHasItsProductAndSourceAndOnlyItsProductsArePiggyBanks) {
    struct Case {
        PiggyBankSize size;
        QString product;
        AnalyticsSourceType source;
    };
    for (const auto& [size, product, source] : {Case{PiggyBankSize::S, "piggybanks", AnalyticsSourceType::PiggyBankS},
                                                {PiggyBankSize::M, "piggybankm", AnalyticsSourceType::PiggyBankM},
                                                {PiggyBankSize::L, "piggybankl", AnalyticsSourceType::PiggyBankL}}) {
        const PiggyBankLevelEntry level{.Size = size};
        EXPECT_EQ(level.GetProductId(), kPrefix + product);
        EXPECT_EQ(level.GetSourceType(), source);
        EXPECT_TRUE(PiggyBankSystemConfig::IsPiggyBankProduct(level.GetProductId()));
    }
    EXPECT_EQ(PiggyBankLevelEntry{}.GetProductId(), "");
    EXPECT_THROW(PiggyBankLevelEntry{}.GetSourceType(), Error);
    EXPECT_THROW(PiggyBankLevelEntry{.Size = static_cast<PiggyBankSize>(7)}.GetProductId(), Error);
    EXPECT_FALSE(PiggyBankSystemConfig::IsPiggyBankProduct(kPrefix + "PiggyBanks"));
    EXPECT_FALSE(PiggyBankSystemConfig::IsPiggyBankProduct(kPrefix + "crystals_1"));

    EXPECT_EQ(PiggyBankAnalytics::TransformDecimalPercentageToInt(0.999f), 99);
    EXPECT_EQ(PiggyBankAnalytics::TransformDecimalPercentageToInt(1.0f), 100);
    EXPECT_EQ(PiggyBankAnalytics::TransformDecimalPercentageToInt(1.25f), 125);
    EXPECT_EQ(PiggyBankAnalytics::TransformDecimalPercentageToInt(0.5f), 50);
}

}  // namespace
}  // namespace vellmoor
