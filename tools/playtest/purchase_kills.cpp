#include <QJsonArray>
#include <QTemporaryDir>
#include <csignal>
#include <random>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "offers/i_iap_service.h"
#include "offers/purchases/iap_service.h"
#include "offers/purchases/iap_store.h"
#include "platform/records/json.h"
#include "platform/services/local_billing.h"
#include "platform/services/settings.h"
#include "platform/system/files.h"
#include "playtest/offer_kills.h"
#include "playtest/subcommand.h"
#include "storage/i_database_service.h"
#include "support/store_sections.h"
#include "support/test_store.h"

namespace vellmoor {
namespace {

// The packs that the kills buy, and the crystals each grants.
constexpr std::pair<IAPType, int> kPacks[] = {{IAPType::HCPack1, 80}, {IAPType::HCPack2, 170}, {IAPType::HCPack3, 450}};

// How the test store takes the payment of one kill's buy.
enum class Payment { Paid, Pending, DeliveredAfterRestart };

struct Kill {
    int pack;
    Payment payment;
    // Killed while the test-purchase sheet is up, before the player answers.
    bool beforeAccepting;
    int frames;
};

void OpenStore(GameHarness& game) {
    game.OpenMainMenu();
    AwaitPurchases(game);
}

// What the save holds of purchases, after every purchase owed has been granted.
QJsonObject Holdings(const HarnessOptions& options) {
    return ReportFromNewProcess("a restart after a kill", [&] {
        GameHarness game(options);
        OpenStore(game);
        game.Step(30);
        game.Await(Get<IAPStore>()->Settled());
        QJsonObject holdings{
            {"crystals", Get<ICredits>()->GetCreditValue(Credits::HardCurrency)},
            {"purchases", game.Await(GetIAPData()).Purchases},
            {"incomplete", static_cast<int>(game.Await(GameDatabase()->GetTable<IncompletePurchaseDAO>()).size())},
            {"owed", std::dynamic_pointer_cast<LocalBilling>(Get<IBillingSdk>())->OpenTransactions()}};
        game.Shutdown();
        holdings["errors"] = static_cast<int>(game.UnexpectedErrors().size());
        return holdings;
    });
}

void KillDuringABuy(const HarnessOptions& options, const Kill& kill) {
    const int exitCode = RunInNewProcess([&] {
        GameHarness game(options);
        OpenStore(game);
        if (kill.payment == Payment::Pending) Settings::Set("billing/pending", "true");
        if (kill.payment == Payment::DeliveredAfterRestart) Settings::Set("billing/deliver_after_restart", "true");
        // Tapped twice: the second is refused.
        for (int tap = 0; tap < 2; ++tap) Get<IIAPService>()->PurchaseIap(kPacks[kill.pack].first, {}, {});
        game.RunUntil([&] { return game.CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
        if (!kill.beforeAccepting) game.Tap("acceptTestPurchase");
        game.Step(kill.frames);
        raise(SIGKILL);
        return 0;
    });
    if (exitCode != 128 + SIGKILL) throw Error(QString("The buy ended by itself (exit code %1)").arg(exitCode));
}

// Kills the game at a random frame of a buy, over and over on one save, and after each kill checks that every payment
// the test store took was granted exactly once and nothing else was. Then the same for the offers, each kill on a save
// of its own beside that one.
void PurchaseKills(Invocation& invocation) {
    const int kills = invocation.Number("kills", 1);
    const int offerKills = invocation.Number("offer-kills", 0);
    std::mt19937 random(static_cast<quint32>(invocation.options.seed));
    QTemporaryDir scratch;
    QTemporaryDir offerScratch;
    HarnessOptions options = invocation.options;
    const QString offerFolder = options.dataFolder.isEmpty() ? offerScratch.path() : options.dataFolder + "-offers";
    if (options.dataFolder.isEmpty()) options.dataFolder = scratch.path();

    // Each launch begins later than the last one ended, as a device's clock does: a launch that began at the same
    // time as the last would stamp its writes before that launch's upload of the save, and take the upload for
    // another device's newer save.
    const auto later = [&] {
        options.now = options.now.addSecs(10 * 60);
        return options;
    };
    QJsonObject last = Holdings(later());
    int paid = 0, granted = 0, unpaidGranted = 0, grantedTwice = 0, lost = 0, errors = last["errors"].toInt();
    qint64 payments = TestStorePayments(options.dataFolder);
    QJsonArray faults;
    for (int number = 0; number < kills; ++number) {
        const int roll = std::uniform_int_distribution(0, 9)(random);
        const Kill kill{.pack = std::uniform_int_distribution(0, 2)(random),
                        .payment = roll == 0   ? Payment::Pending
                                   : roll == 1 ? Payment::DeliveredAfterRestart
                                               : Payment::Paid,
                        .beforeAccepting = roll == 2,
                        .frames = std::uniform_int_distribution(0, 24)(random)};
        KillDuringABuy(later(), kill);
        const qint64 paymentsNow = TestStorePayments(options.dataFolder);
        const bool isPaid = paymentsNow > payments;
        payments = paymentsNow;
        const QJsonObject now = Holdings(later());
        errors += now["errors"].toInt();

        const int crystals = now["crystals"].toInt() - last["crystals"].toInt();
        const int expected = isPaid ? kPacks[kill.pack].second : 0;
        paid += isPaid;
        if (crystals == expected && isPaid) ++granted;
        if (crystals > expected) ++(isPaid ? grantedTwice : unpaidGranted);
        if (crystals < expected) ++lost;
        const bool isWhole = crystals == expected && now["purchases"].toInt() - last["purchases"].toInt() == isPaid &&
                             now["incomplete"].toInt() == 0 && now["owed"].toInt() == 0;
        if (!isWhole) {
            faults.append(QString("kill %1 (pack %2, %3 frames%4): %5 crystals for %6, records %7")
                              .arg(number)
                              .arg(kill.pack)
                              .arg(kill.frames)
                              .arg(kill.beforeAccepting ? ", before accepting" : "")
                              .arg(crystals)
                              .arg(expected)
                              .arg(JsonText(now)));
        }
        last = now;
    }
    OfferKills(invocation, offerKills, offerFolder, faults, errors);
    invocation.report["kills"] = kills;
    invocation.report["paid"] = paid;
    invocation.report["granted_once"] = granted;
    invocation.report["granted_unpaid"] = unpaidGranted;
    invocation.report["granted_twice"] = grantedTwice;
    invocation.report["lost"] = lost;
    invocation.report["faults"] = faults;
    invocation.report["errors"] = errors;
    invocation.failed = !faults.isEmpty() || errors > 0;
}

const Subcommand purchaseKills("purchase-kills",
                               "kills the game at random frames of test purchases of crystal packs, the starter and a "
                               "struggle bundle and the piggy bank, and checks after each restart that every payment "
                               "was granted once and nothing unpaid was",
                               {{"kills", "How many kills during crystal packs.", "N", "100"},
                                {"offer-kills", "How many kills during bundles and the piggy bank, a third each.", "N",
                                 "60"}},
                               PurchaseKills);

}  // namespace
}  // namespace vellmoor
