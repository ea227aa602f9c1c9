/*
 * Tests the daily offers below the screens: how pools are read from JSON or a remote value, how a
 * slot draws, and how the rotation, its refresh moment and its bought flags are stored. Most tests
 * provide the pools, boot, and then compare what the service returns with the rows in the
 * database. The pools are built once a run, so they have to be provided before the boot, and
 * another set needs another launch. Time moves only where a test sets the wall clock, usually to
 * the stored refresh moment itself.
 */
#include "core/game_services.h"
#include "core/time/epoch.h"
#include "platform/async/time.h"
#include "storage/i_database_service.h"
#include "store/daily/daily_store_offer_pool_service.h"
#include "store/daily/daily_store_tables.h"
#include "support/game_test.h"
#include "support/provide_assets.h"
#include "support/remote_values.h"

namespace vellmoor {
namespace {

using enum DailyStoreIndex;

// One fixed offer and, in each dynamic slot, two offers of disjoint products, so that the no-repeat rule leaves one
// choice: each dynamic slot alternates between its two offers, rotation after rotation.
QByteArray Pools(const QString& refreshTime = "_09_30AM") {
    QString products;
    QString library;
    QString slots;
    // Declares a product and lists it in the library together, since a pool's product is looked up
    // there. Both texts gain a trailing comma; the library's is cut off below, while the products'
    // is needed before the Library entry.
    const auto product = [&](const QString& id) {
        products += QString(R"("%1": {"type": "ProductConfig", "id": "%1"},)").arg(id);
        library += "\"@" + id + "\",";
    };
    product("Fixed");
    for (int slot = 2; slot <= 6; ++slot) {
        // Slot 2 gets S2A, S2B and S2C. A and C are variations of its first offer and B stands
        // alone in the second, so a day with S2A or S2C is followed by S2B, and S2B by either of
        // the others. No id is shared between slots.
        const QString a = QString("S%1A").arg(slot), b = QString("S%1B").arg(slot), c = QString("S%1C").arg(slot);
        for (const QString& id : {a, b, c}) product(id);
        // The first offer has two variations: A three times as often as C.
        slots += QString(R"("slot%1": {"PossibleItems": [
            {"variations": [{"product": "@%2", "drawingWeight": 3}, {"product": "@%4", "drawingWeight": 1}]},
            {"variations": [{"product": "@%3"}]}]},)")
                     .arg(slot)
                     .arg(a, b, c);
    }
    library.chop(1);
    slots.chop(1);
    return QString(R"({%1
        "Library": {"type": "DailyStoreProductsLibraryConfig", "ProductsLibrary": [%2]},
        "Pools": {"type": "DailyStorePoolConfig", "refreshTime": "%3", "offeredItems": {
            "fixedItem": {"variations": [{"product": "@Fixed"}]}, %4}}})")
        .arg(products, library, refreshTime, slots)
        .toUtf8();
}

// A slot without a product becomes "-" instead of being skipped, so positions in the list still
// match the slots.
QStringList Ids(const std::vector<Ref<ProductConfig>>& products) {
    QStringList ids;
    for (const auto& product : products) ids.push_back(product ? product->Id() : "-");
    return ids;
}

// The offer that a slot's product belongs to: "A" for either variation of the first.
QString OfferOf(const QString& id) {
    // "Fixed" would count as "A" too, so the callers compare dynamic slots only.
    return id.endsWith('B') ? "B" : "A";
}

// Reads the rows straight from the table, past the service, to show what is really stored. The
// tests rely on the rows coming back in slot order.
std::vector<DailyStoreSlotDao> StoredSlots(Harness& game) {
    return game.Await(GameDatabase()->GetTable<DailyStoreSlotDao>());
}

using DailyStore = GameTest;

TEST_F(DailyStore, ARotationHoldsUntilItsTimeThenEachSlotOffersAnotherOfferAndNothingIsBought) {
    ProvideAssets("daily-store", Pools());
    Boot();
    const auto daily = Get<IDailyStoreOfferPoolService>();
    EXPECT_EQ(Await(daily->GetOffersBoughtState()), std::vector<bool>(6, false));
    EXPECT_TRUE(StoredSlots(*this).empty()) << "Reading the bought flags stores nothing";

    const QStringList first = Ids(Await(daily->DrawOffer()));
    ASSERT_EQ(first.size(), 6);
    EXPECT_EQ(first[0], "Fixed");
    // Started at 10:00 UTC on March 4th: the next 09:30 is tomorrow's.
    const qint64 tomorrow = QDateTime(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC).toSecsSinceEpoch();
    EXPECT_EQ(Await(DailyStoreDao::GetNextRefreshEpochTimestamp()), tomorrow);
    // From 10:00 to 09:30 the next day is 23.5 hours; the tolerance of 5 seconds covers the time
    // that has passed since the start.
    EXPECT_NEAR(Await(daily->GetRemainingTimeUntilNextRefresh()), 23.5 * Epoch::Hour, 5);

    // The flags are listed by slot position: Slot3 is index 2 and FixedSlot index 0, whatever the
    // order of the purchases.
    Await(daily->SetProductBought(Slot3));
    Await(daily->SetProductBought(FixedSlot));
    EXPECT_EQ(Await(daily->GetOffersBoughtState()), (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_EQ(Ids(Await(daily->DrawOffer())), first) << "The same rotation until its time";

    QStringList previous = first;
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE(day);
        // Exactly at the stored moment the rotation has run out.
        Time::SetWallClock(Epoch::ToDateTime(Await(DailyStoreDao::GetNextRefreshEpochTimestamp())));
        // Zero already counts as run out, so a draw at exactly this moment has to give a new
        // rotation.
        EXPECT_LE(Await(daily->GetRemainingTimeUntilNextRefresh()), 0);
        const QStringList next = Ids(Await(daily->DrawOffer()));
        EXPECT_EQ(next[0], "Fixed") << "The fixed slot is never restricted";
        for (int slot = 1; slot < 6; ++slot) EXPECT_NE(OfferOf(next[slot]), OfferOf(previous[slot])) << slot;
        EXPECT_EQ(Await(daily->GetOffersBoughtState()), std::vector<bool>(6, false));
        // Each refresh moves the moment on by one whole day: the draw of day 1 stores 09:30 on
        // March 6th.
        EXPECT_EQ(Await(DailyStoreDao::GetNextRefreshEpochTimestamp()), tomorrow + day * Epoch::Day);
        previous = next;
    }
    const auto stored = StoredSlots(*this);
    ASSERT_EQ(stored.size(), 6);
    // The table holds the last rotation alone: six rows, replaced by each draw and not added to.
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(stored[slot].ProductId, previous[slot]);
}

TEST_F(DailyStore, VariationsAreDrawnByWeightAndAWeightBelowOneCountsAsOne) {
    ExpectError("zero or less");
    Boot();
    const auto product = [](const QString& id) {
        auto config = std::make_shared<ProductConfig>();
        config->id = id;
        return config;
    };
    const auto a = product("A"), b = product("B"), c = product("C");
    struct Case {
        int weightA;
        int weightB;
        double shareOfA;
    };
    // Weights 3 and 1 give A three draws in four. With 0 or -2 raised to 1, A and B are equal and
    // each gets half.
    for (const auto& [weightA, weightB, shareOfA] : {Case{3, 1, 0.75}, {0, 1, 0.5}, {-2, 1, 0.5}}) {
        const DailyStoreItemOffer offer{{{a, weightA}, {b, weightB}}};
        int drawnA = 0;
        // With 4000 draws the share strays by about 0.008 as a standard deviation, so the
        // tolerance of 0.03 is nearly four times that and a chance failure is rare.
        constexpr int kDraws = 4000;
        for (int draw = 0; draw < kDraws; ++draw) drawnA += offer.DrawOffer() == a;
        EXPECT_NEAR(static_cast<double>(drawnA) / kDraws, shareOfA, 0.03) << weightA;
    }

    // A whole offer goes when any of its variations held the slot's last product.
    std::vector<std::vector<DailyStoreItemOffer>> pools(6);
    // Index 1 is Slot2. The restriction works on these pools in place, so the three calls below
    // build on one another.
    pools[1] = {DailyStoreItemOffer{{{a, 1}, {b, 1}}}, DailyStoreItemOffer{{{c, 1}}}};
    DailyStoreHelperLibrary::SetOfferRestriction(pools, Slot2, "");
    EXPECT_EQ(pools[1].size(), 2u) << "An empty id matches nothing";
    // B takes the whole first offer with it, A included, and leaves C as the one product that can
    // be drawn.
    DailyStoreHelperLibrary::SetOfferRestriction(pools, Slot2, "B");
    ASSERT_EQ(pools[1].size(), 1u);
    EXPECT_EQ(DailyStoreHelperLibrary::GetOfferForSlot(pools, Slot2), c);
    // Nothing is left in the slot's pool now, and an empty pool yields null instead of an error in
    // the caller.
    DailyStoreHelperLibrary::SetOfferRestriction(pools, Slot2, "C");
    EXPECT_EQ(DailyStoreHelperLibrary::GetOfferForSlot(pools, Slot2), nullptr);
}

// The fixed slot draws from its whole offer every day, and each slot draws on its own: a product of the fixed offer
// that a dynamic slot holds too can stand in both slots of one day.
TEST_F(DailyStore, TheFixedSlotIsNeverRestrictedAndOneProductMayStandInTwoSlots) {
    QString products;
    QString library;
    for (const char* id : {"Shared", "Own", "S2", "S3A", "S3B"}) {
        products += QString(R"("%1": {"type": "ProductConfig", "id": "%1"},)").arg(id);
        library += QString(R"("@%1",)").arg(id);
    }
    library.chop(1);
    QString slots = R"("slot2": {"PossibleItems": [{"variations": [{"product": "@Shared"}]},
                                                   {"variations": [{"product": "@S2"}]}]})";
    // Slots 3 to 6 all use the same two products, so the whole rotation needs just five.
    for (int slot = 3; slot <= 6; ++slot) {
        slots += QString(R"(, "slot%1": {"PossibleItems": [{"variations": [{"product": "@S3A"}]},
                                                          {"variations": [{"product": "@S3B"}]}]})")
                     .arg(slot);
    }
    ProvideAssets("daily-store", QString(R"({%1
        "Library": {"type": "DailyStoreProductsLibraryConfig", "ProductsLibrary": [%2]},
        "Pools": {"type": "DailyStorePoolConfig", "refreshTime": "_09_30AM", "offeredItems": {
            "fixedItem": {"variations": [{"product": "@Shared"}, {"product": "@Own"}]}, %3}}})")
                                     .arg(products, library, slots)
                                     .toUtf8());
    Boot();
    const auto daily = Get<IDailyStoreOfferPoolService>();
    int sharedTwice = 0, fixedRepeated = 0;
    QString fixedBefore;
    constexpr int kDays = 40;
    for (int day = 0; day < kDays; ++day) {
        const QStringList drawn = Ids(Await(daily->DrawOffer()));
        ASSERT_TRUE(drawn[0] == "Shared" || drawn[0] == "Own") << drawn[0].toStdString();
        // A true condition adds one to the count. Slot 2 can show "Shared" on at most every other
        // day, because its own rule makes it alternate with S2.
        sharedTwice += drawn[0] == "Shared" && drawn[1] == "Shared";
        // The string starts out null, so the first day cannot count as a repeat.
        fixedRepeated += drawn[0] == fixedBefore;
        fixedBefore = drawn[0];
        // Moves to the moment the current rotation ends; without this every pass would return the
        // first day's rotation.
        Time::SetWallClock(Epoch::ToDateTime(Await(DailyStoreDao::GetNextRefreshEpochTimestamp())));
    }
    // Slot 2 shows "Shared" every other day, and the fixed slot half the time: some ten days show it twice.
    EXPECT_GT(sharedTwice, 3);
    // About half of the 39 day-to-day comparisons should repeat, some 19, so a bound of 8 leaves
    // wide room for chance.
    EXPECT_GT(fixedRepeated, 8) << "The fixed slot may show yesterday's product again";
}

using DailyStoreRestart = RestartTest;

// The remote value is used as a whole or not at all: a missing pool or a malformed entry leaves
// all six slots with the pools from the assets.
TEST_F(DailyStoreRestart, TheRemotePoolsReplaceAllSixOrNone) {
    struct Case {
        const char* name;
        QString value;
        // The ids that slot 2 may show, separated by "|", with "-" for no product.
        QString slot2;
        // A pattern for the error the case logs, or null where no error is checked.
        const char* logged;
    };
    // S2B never stands in the fixed slot of the provided pools, so seeing it there proves that the
    // remote pools are in use.
    const QString fixed = R"("FixedItem": {"Variations": [{"ProductId": "S2B", "DrawingWeight": 1}]})";
    // An empty pool still counts as present. These four complete the set in the first case, and
    // their slots then have nothing to offer.
    const QString empty = R"("Slot3Pool": [], "Slot4Pool": [], "Slot5Pool": [], "Slot6Pool": [])";
    int launch = 0;
    for (const auto& [name, value, slot2, logged] :
         {Case{"complete",
               "{" + fixed + R"(, "Slot2Pool": [{"Variations": [{"ProductId": "S2C", "DrawingWeight": 2}]},
                   {"Variations": [{"ProductId": "Gone", "DrawingWeight": 1}]}], )" +
                   empty + "}",
               "S2C|-", "Gone.*among all"},
          {"a pool missing", "{" + fixed + ", " + empty + "}", "S2A|S2B|S2C", nullptr},
          {"malformed", R"({"FixedItem": {"Variations": [{"ProductId": 7}]}})", "S2A|S2B|S2C",
           "RemoteConfig Rejected"}}) {
        SCOPED_TRACE(name);
        // The pools are built once a run, so each case is a start of its own.
        options.dataFolder = folder.filePath(QString::number(launch++));
        Launch([&](GameHarness& game) {
            ProvideAssets("daily-store", Pools());
            SetRemoteValue("DailyStoreOfferPool", value);
            // Only the accepted remote value lists S2C first; the two cases that fall back start
            // with S2A.
            const bool isRemote = slot2.startsWith("S2C");
            if (isRemote) {
                game.ExpectError(logged);
                game.ExpectError("no product to offer");
            }
            game.Boot();
            const QStringList drawn = Ids(game.Await(Get<IDailyStoreOfferPoolService>()->DrawOffer()));
            if (logged && !isRemote) EXPECT_EQ(game.Logged(logged).size(), 1);
            EXPECT_EQ(drawn[0], isRemote ? "S2B" : "Fixed");
            EXPECT_TRUE(slot2.split('|').contains(drawn[1])) << drawn[1].toStdString();
            // Checks both directions: slots 3 to 6 are empty with the remote pools and filled with
            // the provided ones.
            for (int slot = 2; slot < 6; ++slot) EXPECT_EQ(drawn[slot] == "-", isRemote) << slot;
        });
    }
}

// Kills land at several frames of the first rotation and of a purchase's flag: each start finds one whole rotation,
// and once the flag is stored it stays with its product.
TEST_F(DailyStoreRestart, ARotationAndItsBoughtFlagsSurviveARestartAndAKillAtAnyFrame) {
    const auto boot = [](GameHarness& game) {
        ProvideAssets("daily-store", Pools());
        game.Boot();
        return Get<IDailyStoreOfferPoolService>();
    };
    for (const int frames : {0, 1, 2, 4}) {
        SCOPED_TRACE(frames);
        options.dataFolder = folder.filePath(QString::number(frames));
        ExitCodeOfLaunch([&](GameHarness& game) {
            // The draw is started but not awaited, so the kill after the given number of frames
            // can land before, during or after its writes.
            boot(game)->DrawOffer();
            game.Step(frames);
            raise(SIGKILL);
        });
        const auto storedIds = [](GameHarness& game) {
            QStringList ids;
            for (const DailyStoreSlotDao& row : StoredSlots(game)) ids.push_back(row.ProductId);
            return ids;
        };
        Launch([&](GameHarness& game) {
            const auto daily = boot(game);
            // Read before the draw below, which would itself fill an empty table and hide what the
            // kill left behind.
            const QStringList stored = storedIds(game);
            // Six rows or none: a smaller number would mean that the slots are not written as one
            // unit.
            EXPECT_TRUE(stored.empty() || stored.size() == 6) << stored.size();
            const QStringList drawn = Ids(game.Await(daily->DrawOffer()));
            EXPECT_EQ(drawn.count("-"), 0);
            if (!stored.empty()) EXPECT_EQ(stored, drawn) << "A stored rotation that had not run out";
            EXPECT_EQ(storedIds(game), drawn);
        });
        ExitCodeOfLaunch([&](GameHarness& game) {
            // Uses the same folder, so the flag is set on the rotation the launch before has
            // stored. Again the call is not awaited before the kill.
            boot(game)->SetProductBought(Slot5);
            game.Step(frames);
            raise(SIGKILL);
        });
        Launch([&](GameHarness& game) {
            const auto daily = boot(game);
            const QStringList stored = storedIds(game);
            EXPECT_EQ(Ids(game.Await(daily->DrawOffer())), stored) << "The rotation has not run out";
            const std::vector<bool> bought = game.Await(daily->GetOffersBoughtState());
            // The flag may have been lost or kept, but index 4, which is Slot5, is the only one
            // that may be set. A flag on any other slot makes the count differ.
            EXPECT_EQ(std::ranges::count(bought, true), bought[4] ? 1 : 0);
        });
    }
}

TEST_F(DailyStore, TheSlotTableBindsItsValuesAndRefusesAnyNumberOfIdsButSix) {
    ExpectError("exactly 6 products");
    ExpectError("Failed to find persisted product id");
    ProvideAssets("daily-store", Pools());
    Boot();
    // Two ids are refused as a whole: neither is written, and the table stays empty.
    Await(DailyStoreSlotDao::SetCurrentlyOfferedProducts({"S2A", "S3A"}));
    EXPECT_TRUE(StoredSlots(*this).empty());

    // Quotes, SQL text and an empty string must come back unchanged, which they do only if the
    // values are bound as parameters and not pasted into the statement.
    const std::vector<QString> ids{"Fixed", R"(it's "quoted")", "S4A; DROP TABLE DailyStoreSlotDao", "S5B", "", "S6C"};
    Await(DailyStoreSlotDao::SetCurrentlyOfferedProducts(ids));
    Await(DailyStoreSlotDao::SetProductBought(Slot2));
    const auto stored = StoredSlots(*this);
    ASSERT_EQ(stored.size(), 6u);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(stored[slot].SlotIndex, slot);
        EXPECT_EQ(stored[slot].ProductId, ids[slot]);
        EXPECT_EQ(stored[slot].IsProductBought, slot == 1);
    }
    // A stored id that the library no longer holds leaves its slot empty and the others as they were, for a service
    // that reads the tables as the next start does.
    Await(DailyStoreDao::UpdateNextRefreshTimer(Epoch::Now() + Epoch::Hour));
    // The refresh moment was set an hour ahead, so the new service takes the stored rows as
    // current and does not draw. Three of the six ids are in the library; the quoted text, the SQL
    // text and the empty id are not, and each gives "-" in its own place.
    EXPECT_EQ(Ids(Await(Await(DailyStoreOfferPoolService::Create())->DrawOffer())),
              (QStringList{"Fixed", "-", "-", "S5B", "-", "S6C"}));
}

}  // namespace
}  // namespace vellmoor
