#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>
#include <limits>

#include "core/game_services.h"
#include "core/time/epoch.h"
#include "economy/i_credits.h"
#include "inventory/i_inventory_service.h"
#include "offers/bundles/bundle_epoch.h"
#include "offers/bundles/bundles_save.h"
#include "offers/bundles/i_bundle_service.h"
#include "offers/bundles/offer_bundle_config.h"
#include "offers/bundles/offer_bundle_events.h"
#include "offers/bundles/struggle_bundle_unlock_service.h"
#include "offers/bundles/ui/offer_bundle_accesses_controller.h"
#include "offers/i_bundle_support_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "offers/purchases/iap_store.h"
#include "platform/async/time.h"
#include "platform/records/sql_connection.h"
#include "platform/services/local_billing.h"
#include "platform/system/application.h"
#include "storage/data_migration.h"
#include "storage/database_provider.h"
#include "storage/i_database_service.h"
#include "storage/i_persistent_data.h"
#include "support/game_test.h"
#include "support/hub_progress.h"
#include "support/player/campaign.h"
#include "support/provide_assets.h"
#include "support/remote_values.h"
#include "support/sent_events.h"
#include "ui/hud/i_global_hud.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using enum OfferBundle;

// What the shipped starter bundle gives: a golden chest, 300 crystals and 5000 coins.
constexpr int kStarterCrystals = 300;
constexpr int kStarterCoins = 5000;
constexpr int kDefaultWindow = 48 * 3600;

Ref<IBundle> BundleOf(OfferBundle bundle) {
    return Get<IBundleService>()->GetBundleById(OfferBundleNames::GetProductName(bundle));
}

int Pending(OfferBundle bundle) {
    return Get<IPersistentData>()->GetValue<int>(OfferBundleNames::GetProductName(bundle), 0);
}

int Balance(Credits credit) {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(credit));
}

int Items(GameHarness& game) {
    return static_cast<int>(game.Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)).size());
}

// What the player owns of what a bundle gives.
struct Owned {
    int coins;
    int crystals;
    int items;
    bool operator==(const Owned&) const = default;
};

Owned OwnedNow(GameHarness& game) {
    return {Balance(Credits::SoftCurrency), Balance(Credits::HardCurrency), Items(game)};
}

Owned WithStarter(Owned owned, int times = 1) {
    return {owned.coins + times * kStarterCoins, owned.crystals + times * kStarterCrystals, owned.items + times};
}

struct Answer {
    int calls = 0;
    bool succeeded = false;
    QString reason;
};

// A returning player at the main menu, the purchase store ready and the unlock cache read.
void Ready(GameHarness& game) {
    game.OpenMainMenu();
    game.RunUntil([] { return GameServices::GetService<IAPStore>() && Get<IAPStore>()->IsEnabled(); },
                  "the purchase store");
    game.Await(Get<IBundleSupportService>()->UpdateUnlockPersistenceCache());
}

Ref<Answer> StartBuying(const Ref<IBundle>& bundle) {
    const auto answer = std::make_shared<Answer>();
    bundle->TryPurchase([answer](bool succeeded, QString reason) {
        ++answer->calls;
        answer->succeeded = succeeded;
        answer->reason = reason;
    });
    return answer;
}

// Taps through the chest popups until the bundle's delivery has said it is over.
void PlayDelivery(GameHarness& game, const int& given, int expected) {
    const auto flow = Get<IScreenFlowController>();
    for (int step = 0; step < 400 && given < expected; ++step) {
        if (flow->GetTopPopupName() == Screens::ChestPopup) game.TapAt({270, 770});
        game.Advance(0.4);
    }
    ASSERT_EQ(given, expected) << "the delivery did not end";
}

// Counts OnBundleRewardGiven for one bundle.
struct GivenCount {
    explicit GivenCount(OfferBundle bundle) {
        Get<IBundleSupportService>()->OnBundleRewardGiven.Subscribe(listening, [this, bundle](OfferBundle given) {
            if (given == bundle) ++count;
        });
    }
    Lifetime listening{"bundle rewards"};
    int count = 0;
};

class Bundles : public GameTest {};

// The five bundles keep their store names; a bundle is known only by its own exact id, never by its twin's.
TEST(OfferBundleNames, NameEachBundleAndKnowOnlyTheirOwnProducts) {
    const QString prefix = "com.halvik.dadovudad.rpg.vellmoor.iap.";
    const struct {
        OfferBundle bundle;
        QString product, twin, remote;
        int world;
    } cases[] = {{Starter, "starterbundle", "chaosbundle", "starter", 0},
                 {Struggle2, "castlebundle", "chaosbundle2", "struggle2", 2},
                 {Struggle3, "desertbundle", "chaosbundle3", "struggle3", 3},
                 {Struggle4, "villagebundle", "chaosbundle4", "struggle4", 4},
                 {Struggle5, "islandbundle", "chaosbundle5", "struggle5", 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(OfferBundleNames::GetProductName(c.bundle), prefix + c.product);
        EXPECT_EQ(OfferBundleNames::GetNoDiscountProductName(c.bundle), prefix + c.twin);
        EXPECT_EQ(OfferBundleNames::GetRemoteConfigName(c.bundle), c.remote);
        EXPECT_TRUE(OfferBundleNames::IsBundle(prefix + c.product));
        EXPECT_FALSE(OfferBundleNames::IsBundle(prefix + c.twin));
        if (c.world) EXPECT_EQ(OfferBundleNames::GetTargetWorldForStruggleBundle(c.bundle), c.world);
    }
    EXPECT_EQ(OfferBundleNames::GetProductName(None), "");
    EXPECT_FALSE(OfferBundleNames::IsBundle(""));
    EXPECT_FALSE(OfferBundleNames::IsBundle(prefix + "STARTERBUNDLE"));
    EXPECT_THROW(OfferBundleNames::GetProductName(static_cast<OfferBundle>(7)), Error);
    EXPECT_THROW(OfferBundleNames::GetTargetWorldForStruggleBundle(Starter), Error);

    // Remaining seconds truncate toward zero and stay within 32 bits, even from the zero date-time of year 1.
    Time::SetWallClock(QDateTime(QDate(2026, 5, 1), QTime(12, 0, 0, 750), Qt::UTC));
    const QDateTime start(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(BundleEpoch::RemainingSeconds(start, 10), 9);
    EXPECT_EQ(BundleEpoch::RemainingSeconds(start.addSecs(-10), 10), 0);
    EXPECT_EQ(BundleEpoch::RemainingSeconds(start.addSecs(-12), 10), -2);
    EXPECT_EQ(BundleEpoch::RemainingSeconds(BundleEpoch::ZeroDateTime(), kDefaultWindow),
              std::numeric_limits<int>::min());
    EXPECT_EQ(BundleEpoch::ZeroDateTime().date().year(), 1);
}

// The starter bundle is bought by a test purchase: its chest and currencies come once, the pending count is back to
// 0, the bundle is gone for good, and the struggle cooldown counts from the delivery. A second tap while the
// purchase runs and a second delivery of the same purchase, during the first or after it, give nothing.
TEST_F(Bundles, ABoughtStarterDeliversItsChestAndCurrenciesOnceAndASecondDeliveryGivesNothing) {
    Ready(*this);
    const Ref<IBundle> starter = BundleOf(Starter);
    ASSERT_TRUE(starter->ShouldBeActive());
    const Owned before = OwnedNow(*this);
    GivenCount given(Starter);
    const auto hud = Get<IGlobalHud>();
    ASSERT_TRUE(hud->HasWallet(Credits::SoftCurrency) && hud->HasWallet(Credits::HardCurrency));
    hud->HideWallet(Credits::HardCurrency);
    const auto wallets = [&] {
        return QList<bool>{hud->IsWalletShown(Credits::SoftCurrency), hud->IsWalletAutoUpdate(Credits::SoftCurrency),
                           hud->IsWalletShown(Credits::HardCurrency), hud->IsWalletAutoUpdate(Credits::HardCurrency)};
    };
    const QList<bool> walletsBefore = wallets();

    const auto bought = StartBuying(starter);
    const auto doubleTap = StartBuying(starter);
    EXPECT_EQ(doubleTap->calls, 1);
    EXPECT_FALSE(doubleTap->succeeded);
    Tap("acceptTestPurchase");
    RunUntil([&] { return bought->calls > 0; }, "the purchase's answer");
    EXPECT_TRUE(bought->succeeded);
    EXPECT_EQ(bought->reason, "Unknown");
    RunUntil([] { return Get<IScreenFlowController>()->GetTopPopupName() == Screens::ChestPopup; }, "the chest");
    EXPECT_EQ(SentEvents("bundle_give_rewards").size(), 1) << "to be reported once given, not once shown";
    // A second delivery while the first runs finds the purchase settled and leaves the word to the first.
    const Task<> meanwhile = starter->GiveRewards();
    PlayDelivery(*this, given.count, 1);
    Advance(2);
    EXPECT_TRUE(meanwhile.IsCompleted());
    EXPECT_EQ(given.count, 1);
    EXPECT_EQ(Logged("has no paid purchase waiting").size(), 1);

    EXPECT_EQ(OwnedNow(*this), WithStarter(before));
    EXPECT_EQ(wallets(), walletsBefore);
    EXPECT_EQ(Pending(Starter), 0);
    EXPECT_TRUE(starter->WasPreviouslyPurchased());
    EXPECT_FALSE(starter->ShouldBeActive());
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    EXPECT_EQ(SentEvents("bundle_give_rewards"), QStringList{"bundle_id=" + OfferBundleNames::GetProductName(Starter)});
    const auto row = Await(StruggleBundleUnlockDao::GetData(Character::Swordsman));
    EXPECT_NEAR(row.FarthestExpirationEpochTime, Epoch::Now(), 60);

    const Task<> again = starter->GiveRewards();
    PlayDelivery(*this, given.count, 2);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(OwnedNow(*this), WithStarter(before));
    EXPECT_EQ(Pending(Starter), 0);
    EXPECT_EQ(SentEvents("bundle_give_rewards").size(), 1);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
}

// The offer ends while the player is paying: the paid bundle is still delivered, once, and not offered again.
TEST_F(Bundles, AnExpiryDuringAPurchaseStillDeliversThePaidBundleOnce) {
    Ready(*this);
    const Ref<IBundle> starter = BundleOf(Starter);
    ASSERT_TRUE(starter->ShouldBeActive());
    const Owned before = OwnedNow(*this);
    GivenCount given(Starter);

    const auto bought = StartBuying(starter);
    Time::SetWallClock(Time::UtcNow().addSecs(kDefaultWindow + 60));
    EXPECT_FALSE(starter->ShouldBeActive());
    Tap("acceptTestPurchase");
    RunUntil([&] { return bought->calls > 0; }, "the purchase's answer");
    PlayDelivery(*this, given.count, 1);
    EXPECT_TRUE(bought->succeeded);
    EXPECT_EQ(OwnedNow(*this), WithStarter(before));
    EXPECT_EQ(Pending(Starter), 0);
    EXPECT_FALSE(starter->ShouldBeActive());
}

// The starter's window counts from its first unlock on the device's UTC clock, with fractions of a second, and the
// testers' offset of the game clock does not move it. At exactly its length it is still offered; a millisecond later
// it is not. Before the unlock cache is first read no bundle is offered.
TEST_F(Bundles, TheStarterWindowRunsOnTheDevicesClockWithFractionsAndIgnoresTheTestersOffset) {
    OpenMainMenu();
    const Ref<IBundle> starter = BundleOf(Starter);
    for (const OfferBundle bundle : OfferBundleNames::All()) EXPECT_FALSE(BundleOf(bundle)->ShouldBeActive());

    const QDateTime unlock(QDate(2026, 6, 1), QTime(9, 0, 0), Qt::UTC);
    Time::SetWallClock(unlock.addMSecs(250));
    Await(Get<IBundleSupportService>()->UpdateUnlockPersistenceCache());
    ASSERT_TRUE(starter->ShouldBeActive());
    EXPECT_EQ(starter->GetRemainingSecondsToExpire(), kDefaultWindow - 1);

    Epoch::SetDebug(true);
    Epoch::SetDebugOffset(3 * Epoch::Day);
    EXPECT_TRUE(starter->ShouldBeActive());
    EXPECT_EQ(starter->GetRemainingSecondsToExpire(), kDefaultWindow - 1);
    Epoch::SetDebug(false);

    Time::SetWallClock(unlock.addSecs(kDefaultWindow));
    EXPECT_TRUE(starter->ShouldBeActive());
    EXPECT_EQ(starter->GetRemainingSecondsToExpire(), 0);
    Time::SetWallClock(unlock.addSecs(kDefaultWindow).addMSecs(1));
    EXPECT_FALSE(starter->ShouldBeActive());
    Time::SetWallClock(unlock.addSecs(kDefaultWindow + 2).addMSecs(500));
    EXPECT_EQ(starter->GetRemainingSecondsToExpire(), -2);

    // The first unlock is not written again when the condition comes back.
    Time::SetWallClock(unlock.addSecs(10));
    EXPECT_TRUE(starter->ShouldBeActive());
    EXPECT_EQ(starter->GetRemainingSecondsToExpire(), kDefaultWindow - 10);
}

// A delivery whose step fails (here a chest with nothing to draw from) is logged, lets go of the touch block and
// still says that it ended, so that the bundle's popup can close; nothing is given and the paid purchase stays owed.
// A bundle that the library lacks is left out, with an error, and the others are offered; a paid count for it stays,
// and the campaign screen says so rather than pass over it.
TEST_F(Bundles, AFailedDeliveryLetsGoOfTouchesSaysItEndedAndKeepsThePurchaseOwed) {
    QString library = R"({"Empty": {"type": "ProductConfig", "id": "Empty", "icon": "ui/art/chest_golden_closed",
                                    "rewardType": "Chest", "chestRewardData": {"chestRewardSource": "Manual"}},
                          "Coins": {"type": "ProductConfig", "id": "Coins", "icon": "ui/art/coin",
                                    "rewardType": "Currency", "currencyRewardData": {"currencyCredit": "SoftCurrency"}},
                          "OfferBundleConfigsLibrary": {"type": "OfferBundleConfigsLibrary", "offerBundleConfigs": [)";
    for (const OfferBundle bundle : {Starter, Struggle2, Struggle3, Struggle4}) {
        library += QString(R"(%1{"OfferBundle": "%2", "OfferBundleConfig": {"type": "OfferBundleConfig",
            "offerBundle": "%2", "productConfigs": [{"ProductConfig": "@Coins", "Quantity": 50},
            {"ProductConfig": "@Empty", "Quantity": 1}]}})")
                       .arg(bundle == Starter ? "" : ",", EnumName(bundle));
    }
    ProvideAssets(OfferBundleConfigsLibrary::kArchive, (library + "]}}").toUtf8());
    ExpectError("Empty has no chest for the player's progress");
    ExpectError("BundleRewardSetConfig not found for Struggle5 on Library");
    ExpectError("Could not get Bundle with id: " + OfferBundleNames::GetProductName(Struggle5));
    Ready(*this);
    EXPECT_FALSE(BundleOf(Struggle5));
    EXPECT_TRUE(BundleOf(Struggle4));
    const Ref<IBundle> starter = BundleOf(Starter);
    Get<IPersistentData>()->SetValue(starter->GetProductId(), 1);
    const int coins = Balance(Credits::SoftCurrency);
    GivenCount given(Starter);

    Await(starter->GiveRewards());
    EXPECT_EQ(given.count, 1);
    EXPECT_FALSE(Get<ITouchBlockerService>()->IsBlocked());
    EXPECT_EQ(Balance(Credits::SoftCurrency), coins);
    EXPECT_EQ(Pending(Starter), 1);
    EXPECT_FALSE(starter->WasPreviouslyPurchased());
    EXPECT_TRUE(SentEvents("bundle_give_rewards").isEmpty());

    Get<IPersistentData>()->SetValue(starter->GetProductId(), 0);
    Get<IPersistentData>()->SetValue(OfferBundleNames::GetProductName(Struggle5), 1);
    ExpectError(OfferBundleNames::GetProductName(Struggle5) + " was paid for, but the bundle library lacks it");
    OpenCampaign();
    RunUntil(
        [&] {
            const auto found = FindAll<OfferBundleAccessesController>();
            return !found.empty() && found.front()->IsSetup();
        },
        "the campaign screen's bundle buttons");
    EXPECT_EQ(Pending(Struggle5), 1);
}

// A save from before the unlock time was kept in epoch seconds has its bundles' state carried over, once.
TEST_F(EngineTest, AnOlderBundleTableIsCarriedOverToEpochSeconds) {
    const QString path = Application::DataFolder() + "/Older.db";
    {
        SqlConnection file(path);
        file.CreateTable(SchemaOf<DataMigrationDao>());
        file.InsertOrReplace(DataMigrationDao{DataMigration::kApplication, "0.1.0"});
        file.CreateTable(SchemaOf<BundleDao>());
        file.InsertOrReplace(
            BundleDao{"starter", true, true, QDateTime(QDate(2024, 3, 1), QTime(8, 30, 15, 900), Qt::UTC)});
        file.InsertOrReplace(BundleDao{"castle", false, false, QDateTime(QDate(1970, 1, 1), QTime(0, 0, 1), Qt::UTC)});
    }
    const auto provider = DatabaseProvider::Create("Older", path, DataMigrationOptions::Update);
    Await(provider->Initialized());
    auto rows = Await(provider->GetDatabase()->GetTable<OfferBundleDao>());
    std::ranges::sort(rows, {}, &OfferBundleDao::BundleId);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].BundleId, "castle");
    EXPECT_EQ(rows[0].LastUnlockEpochTime, 1);
    EXPECT_EQ(rows[1].BundleId, "starter");
    EXPECT_TRUE(rows[1].IsUnlocked && rows[1].WasPreviouslyPurchased);
    EXPECT_EQ(rows[1].LastUnlockEpochTime, QDateTime(QDate(2024, 3, 1), QTime(8, 30, 15), Qt::UTC).toSecsSinceEpoch());
    EXPECT_EQ(Await(provider->GetDatabase()->GetTable<BundleDao>()).size(), 2);
}

class StruggleBundles : public GameTest {
protected:
    void SetUp() override {
        SetRemoteValue("StruggleBundleUnlock",
                       R"({"MinCooldownBetweenBundles": "1d0h0m", "MinDefeatsOnLastWorld": 2})");
        Ready(*this);
        SetHighscore(*this, {.ReachedWorld = 3, .ViewedWorld = 3});
        struggle = Get<IStruggleBundleUnlockService>();
    }

    void Defeat() { Await(struggle->TryIncreaseLastWorldDefeatCount(Character::Swordsman)); }
    int Defeats() { return Await(StruggleBundleUnlockDao::GetData(Character::Swordsman)).LastWorldDefeatCount; }
    bool Offered(OfferBundle bundle) {
        Await(Get<IBundleSupportService>()->UpdateUnlockPersistenceCache());
        return BundleOf(bundle)->ShouldBeActive();
    }
    void SetTestersOffset(qint64 seconds) {
        Epoch::SetDebug(true);
        Epoch::SetDebugOffset(seconds);
    }

    Ref<IStruggleBundleUnlockService> struggle;
};

// Enough defeats in the swordsman's last world open that world's bundle only, for its window. Its first showing
// starts the cooldown, during which defeats are not counted; the cooldown runs on the game clock, testers' offset
// included, and is over only strictly after it has passed. The bundle's window does not follow that offset; once it
// has run its exact length it opens again while the condition holds, and then counts as not shown.
TEST_F(StruggleBundles, DefeatsInTheLastWorldOpenItsBundleAfterACooldownOnTheGameClock) {
    EXPECT_FALSE(Offered(Struggle3));
    Defeat();
    EXPECT_FALSE(Offered(Struggle3));
    Defeat();
    EXPECT_TRUE(Offered(Struggle3));
    EXPECT_FALSE(Offered(Struggle2));
    EXPECT_FALSE(Offered(Struggle4));
    const Ref<IBundle> bundle = BundleOf(Struggle3);
    // Both ends are whole seconds.
    EXPECT_GE(bundle->GetRemainingSecondsToExpire(), kDefaultWindow - 2);

    // What the bundle's button does the first time it shows the bundle.
    const auto support = Get<IBundleSupportService>();
    EXPECT_FALSE(Await(support->WasVisualized(Struggle3)));
    Await(support->SetVisualized(Struggle3));
    EXPECT_TRUE(Await(support->WasVisualized(Struggle3)));
    const qint64 farthest = Epoch::Now() + bundle->GetRemainingSecondsToExpire();
    Await(struggle->SetFarthestBundleExpiration(Character::Swordsman, farthest));
    Await(struggle->ResetWorldDefeatCount(Character::Swordsman));
    Defeat();
    EXPECT_EQ(Defeats(), 0);

    // The game clock reads exactly the end of the cooldown, then one second more.
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(Epoch::Now() + 60, Qt::UTC);
    Time::SetWallClock(wall);
    SetTestersOffset(farthest + Epoch::Day - wall.toSecsSinceEpoch());
    Defeat();
    EXPECT_EQ(Defeats(), 0);
    Time::SetWallClock(wall);
    SetTestersOffset(farthest + Epoch::Day + 1 - wall.toSecsSinceEpoch());
    Defeat();
    Defeat();
    EXPECT_EQ(Defeats(), 2);

    EXPECT_TRUE(Offered(Struggle3));
    EXPECT_TRUE(Await(support->WasVisualized(Struggle3)));
    const auto row = Await(GameDatabase()->GetObjectOrDefault<OfferBundleDao>("BundleId", bundle->GetProductId()));
    ASSERT_TRUE(row);
    Time::SetWallClock(QDateTime::fromSecsSinceEpoch(row->LastUnlockEpochTime + kDefaultWindow - 1, Qt::UTC));
    EXPECT_TRUE(Offered(Struggle3));
    EXPECT_EQ(bundle->GetRemainingSecondsToExpire(), 0);
    Time::SetWallClock(QDateTime::fromSecsSinceEpoch(row->LastUnlockEpochTime + kDefaultWindow, Qt::UTC));
    EXPECT_TRUE(bundle->ShouldBeActive());
    EXPECT_EQ(bundle->GetRemainingSecondsToExpire(), kDefaultWindow);
    EXPECT_FALSE(Await(support->WasVisualized(Struggle3)));
}

// Runs lost in world 3 and ended through the game's own screens are counted, and bring world 3's bundle.
TEST_F(GameTest, RunsLostInTheLastWorldBringItsStruggleBundle) {
    Campaign campaign(*this, {.world = 3}, 1);
    for (int run = 0; run < 3; ++run) campaign.PlayRun();
    ASSERT_EQ(campaign.Report()["wins"].toInt(), 0);
    // The campaign screen that the third defeat leads back to offers the bundle at once, which starts the count over.
    EXPECT_EQ(LastSent("bundle_unlocked")["product_id"], OfferBundleNames::GetProductName(Struggle3));
    Await(Get<IBundleSupportService>()->UpdateUnlockPersistenceCache());
    EXPECT_TRUE(BundleOf(Struggle3)->ShouldBeActive());
    EXPECT_FALSE(BundleOf(Struggle2)->ShouldBeActive());
}

// A bought struggle bundle sets the cooldown from its delivery, so it does not open again at once.
TEST_F(StruggleBundles, ABoughtStruggleBundleClosesUntilTheNextCooldownHasPassed) {
    Defeat();
    Defeat();
    ASSERT_TRUE(Offered(Struggle3));
    const Ref<IBundle> bundle = BundleOf(Struggle3);
    GivenCount given(Struggle3);
    const int crystals = Balance(Credits::HardCurrency);
    const auto bought = StartBuying(bundle);
    Tap("acceptTestPurchase");
    PlayDelivery(*this, given.count, 1);
    EXPECT_TRUE(bought->succeeded);
    EXPECT_EQ(Balance(Credits::HardCurrency), crystals + 300);
    EXPECT_EQ(Pending(Struggle3), 0);
    EXPECT_FALSE(Offered(Struggle3));
    EXPECT_FALSE(Await(struggle->CanUnlockAnyStruggleBundle(Character::Swordsman)));
}

// A remote entry replaces a bundle's flag, its hours (in single precision: 0.7 hours is 2520 seconds) and, when it
// has one for each reward, the quantities; with another count the asset's quantities stay and an error says so.
// The first entry of a name wins.
TEST_F(Bundles, ARemoteEntryOverridesHoursAndQuantitiesButAWrongRewardCountKeepsTheAssets) {
    SetRemoteValue("OfferBundles", R"({"OfferBundleRemoteData": [
        {"Id": "starter", "Active": true, "AvailabilityInHours": 0.7,
         "RewardData": [{"Id": "chest", "Quantity": 9}, {"Id": "crystals", "Quantity": 9}]},
        {"Id": "struggle2", "Active": false, "AvailabilityInHours": 0,
         "RewardData": [{"Id": "chest", "Quantity": 2}, {"Id": "crystals", "Quantity": 20}, {"Id": "coins", "Quantity": 30}]},
        {"Id": "starter", "Active": false, "AvailabilityInHours": 5, "RewardData": []}]})");
    ExpectError("RewardData of RemoteConfig for Starter has wrong item count");
    Ready(*this);
    const auto support = Get<IBundleSupportService>();
    const auto quantities = [&](OfferBundle bundle) {
        std::vector<int> quantities;
        for (const auto& entry : support->GetBundleConfig(bundle)->ProductConfigEntries()) {
            quantities.push_back(entry.Quantity);
        }
        return quantities;
    };

    const Ref<const OfferBundleConfig> starter = support->GetBundleConfig(Starter);
    EXPECT_TRUE(starter->Active());
    EXPECT_EQ(starter->AvailabilityEpochTime(), 2520);
    EXPECT_EQ(quantities(Starter), (std::vector{1, kStarterCrystals, kStarterCoins}));
    Time::SetWallClock(QDateTime(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC));
    ASSERT_TRUE(BundleOf(Starter)->ShouldBeActive());
    EXPECT_EQ(BundleOf(Starter)->GetRemainingSecondsToExpire(), 2520);

    const Ref<const OfferBundleConfig> castle = support->GetBundleConfig(Struggle2);
    EXPECT_FALSE(castle->Active());
    EXPECT_EQ(castle->AvailabilityEpochTime(), 0);
    EXPECT_EQ(quantities(Struggle2), (std::vector{2, 20, 30}));
    EXPECT_EQ(support->GetBundleConfig(Struggle3)->AvailabilityEpochTime(), kDefaultWindow);
}

// Writes the test store's products without some of them, and with some prices changed.
void SellOnly(const QStringList& leftOut, const std::map<QString, QString>& prices) {
    QFile shipped(Application::ShippedFolder() + "/" + LocalBilling::kProductsFileName);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QJsonObject file = QJsonDocument::fromJson(shipped.readAll()).object();
    QJsonArray products;
    for (const QJsonValue& value : file["products"].toArray()) {
        QJsonObject product = value.toObject();
        const QString id = product["id"].toString();
        if (leftOut.contains(id)) continue;
        if (prices.contains(id)) product["price"] = prices.at(id);
        products.append(product);
    }
    file["products"] = products;
    QFile local(Application::DataFolder() + "/" + LocalBilling::kProductsFileName);
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(QJsonDocument(file).toJson());
}

// A bundle's price, its full price and the share saved come from the store; a bundle without its full-price twin
// shows its own price twice and no discount, one that the store lacks shows "Buy". The purchase event names the
// bundle, its whole minutes left and the price shown.
TEST_F(Bundles, PricesAndDiscountComeFromTheBundleAndItsTwinAndTheirEventsNameTheBundle) {
    SellOnly({OfferBundleNames::GetNoDiscountProductName(Struggle2), OfferBundleNames::GetProductName(Struggle3)},
             {{OfferBundleNames::GetNoDiscountProductName(Struggle4), "0"}});
    Ready(*this);
    const auto support = Get<IBundleSupportService>();
    const struct {
        OfferBundle bundle;
        BundlePricesAndDiscount prices;
    } cases[] = {{Starter, {"4,99 €", "9,99 €", *Decimal::Parse("0.5005")}},
                 {Struggle2, {"4,99 €", "4,99 €", Decimal()}},
                 {Struggle3, {"Buy", "Buy", Decimal()}},
                 {Struggle4, {"9,99 €", "0,00 €", Decimal()}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.bundle).toStdString());
        const BundlePricesAndDiscount prices = support->GetPricesAndDiscount(c.bundle);
        EXPECT_EQ(prices.Price, c.prices.Price);
        EXPECT_EQ(prices.NoDiscountPrice, c.prices.NoDiscountPrice);
        EXPECT_EQ(prices.DiscountRatio, c.prices.DiscountRatio);
        EXPECT_FALSE(support->HasPurchasedIap(c.bundle));
    }

    Await(SendAnalytics<AnalyticsEventBundlePurchased>(Starter, 3599, support->GetPricesAndDiscount(Starter)));
    EXPECT_EQ(LastSent("bundle_purchased"), (QVariantMap{{"product_id", OfferBundleNames::GetProductName(Starter)},
                                                         {"time_left", 59},
                                                         {"product_cost", "4,99 €"}}));
    Await(SendAnalytics<AnalyticsEventBundlePurchased>(Struggle3, -5, support->GetPricesAndDiscount(Struggle3)));
    EXPECT_EQ(LastSent("bundle_purchased")["product_cost"], "Buy");
    EXPECT_EQ(LastSent("bundle_purchased")["time_left"], 0);
    Await(SendAnalytics<AnalyticsEventBundleViewed>(Struggle5));
    EXPECT_EQ(SentEvents("bundle_viewed"), QStringList{"product_id=" + OfferBundleNames::GetProductName(Struggle5)});
    EXPECT_TRUE(SentEvents("bundle_unlocked").isEmpty());
}

struct MalformedCase {
    const char* key;
    const char* text;
};

class MalformedRemote : public GameTest, public testing::WithParamInterface<MalformedCase> {};

// A remote value that does not fit its key's form is rejected with an error, and the built-in values apply: the
// bundles keep their 48 hours and the struggle bundles want three defeats after a cooldown of three days.
TEST_P(MalformedRemote, GivesWayToTheDefaultsWithAnError) {
    SetRemoteValue(GetParam().key, GetParam().text);
    Ready(*this);
    EXPECT_THAT(Logged("RemoteConfig Rejected"), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(Get<IBundleSupportService>()->GetBundleConfig(Starter)->Active());
    Time::SetWallClock(QDateTime(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC));
    ASSERT_TRUE(BundleOf(Starter)->ShouldBeActive());
    EXPECT_EQ(BundleOf(Starter)->GetRemainingSecondsToExpire(), kDefaultWindow);

    const auto struggle = Get<IStruggleBundleUnlockService>();
    Await(struggle->SetFarthestBundleExpiration(Character::Swordsman, Epoch::Now() - 3 * Epoch::Day + 5));
    EXPECT_FALSE(Await(struggle->CanUnlockAnyStruggleBundle(Character::Swordsman)));
    Time::SetWallClock(Time::UtcNow().addSecs(10));
    for (int defeat = 0; defeat < 3; ++defeat) {
        EXPECT_FALSE(Await(struggle->CanUnlockAnyStruggleBundle(Character::Swordsman)));
        Await(struggle->TryIncreaseLastWorldDefeatCount(Character::Swordsman));
    }
    EXPECT_TRUE(Await(struggle->CanUnlockAnyStruggleBundle(Character::Swordsman)));
}

INSTANTIATE_TEST_SUITE_P(
    , MalformedRemote,
    testing::Values(MalformedCase{"OfferBundles", R"({"OfferBundleRemoteData": 5})"},
                    MalformedCase{"OfferBundles", R"({"OfferBundleRemoteData": [{"Id": "starter", "Active": "yes"}]})"},
                    MalformedCase{"StruggleBundleUnlock",
                                  R"({"MinCooldownBetweenBundles": "two days", "MinDefeatsOnLastWorld": 0})"},
                    MalformedCase{"StruggleBundleUnlock", R"({"MinDefeatsOnLastWorld": 0})"}));

}  // namespace
}  // namespace vellmoor
