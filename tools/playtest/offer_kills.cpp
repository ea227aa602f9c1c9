#include "playtest/offer_kills.h"

#include <QDir>
#include <QJsonArray>
#include <csignal>
#include <random>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "hub/campaign/campaign_screen_graphics.h"
#include "hub/main_menu/main_menu_graphics.h"
#include "inventory/i_inventory_service.h"
#include "offers/bundles/i_bundle_service.h"
#include "offers/bundles/ui/offer_bundle_accesses_controller.h"
#include "offers/i_bundle_support_service.h"
#include "offers/i_piggy_bank_service.h"
#include "offers/i_struggle_bundle_unlock_service.h"
#include "offers/piggybank/piggy_bank_service.h"
#include "offers/piggybank/ui/piggy_bank_view_popup_graphics.h"
#include "offers/purchases/iap_service.h"
#include "offers/purchases/iap_store.h"
#include "platform/async/time.h"
#include "platform/records/json.h"
#include "platform/services/local_billing.h"
#include "platform/services/settings.h"
#include "platform/system/files.h"
#include "quests/tutorial/i_tutorial_service.h"
#include "run/i_progression_manager.h"
#include "storage/i_database_service.h"
#include "storage/i_persistent_data.h"
#include "support/equipment.h"
#include "support/hub_progress.h"
#include "support/offer_bundles.h"
#include "support/remote_values.h"
#include "support/test_store.h"
#include "ui/hud/currency_token_graphics.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/i_touch_blocker_service.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

using enum Credits;

enum class Offer { StarterBundle, StruggleBundle, PiggyBank };

// What each offer is called in the report.
QString ReportName(Offer offer) {
    switch (offer) {
        case Offer::StarterBundle:
            return "starter_bundle";
        case Offer::StruggleBundle:
            return "struggle_bundle";
        case Offer::PiggyBank:
            return "piggy_bank";
    }
    return {};
}

// How the test store takes the payment of one kill's buy.
enum class Payment { Paid, Pending, DeliveredAfterRestart };

// Where in the buy the kill falls.
enum class Moment {
    // The test-purchase sheet is up and the player has not answered.
    Sheet,
    // Frames after the player accepts.
    AfterPayment,
    // While the bundle's chest and currencies or the bank's break are shown, the back key pressed in them.
    Reward,
    // Once the bundle's popup has gone or the next bank level is announced.
    AfterDelivery,
};

QString MomentName(Moment moment) {
    switch (moment) {
        case Moment::Sheet:
            return "on the sheet";
        case Moment::AfterPayment:
            return "after paying";
        case Moment::Reward:
            return "in the reward";
        case Moment::AfterDelivery:
            return "after delivery";
    }
    return {};
}

struct OfferKill {
    Offer offer;
    Payment payment;
    Moment moment;
    int frames;
    // The offer runs out two seconds after the buy button is tapped.
    bool expiring;
    // The player answers the sheet only after the offer has run out.
    bool answersLate;
    // The first restart is killed too, this many frames after it reaches the campaign screen, where it delivers what
    // the kill left owed; none when negative.
    int restartKilledAt;
};

// What each bundle gives in currencies, as its config has it; its chests add items.
struct BundleContents {
    QString productId;
    QString popup;
    int coins;
    int crystals;
};

const BundleContents kStarter{"com.halvik.dadovudad.rpg.vellmoor.iap.starterbundle", Screens::OfferBundleStarterPopup,
                              5000, 300};
// World 3's, which three defeats there bring once the starter bundle's offer and the cooldown after it are over.
const BundleContents kStruggle{"com.halvik.dadovudad.rpg.vellmoor.iap.desertbundle", Screens::OfferBundleStrugglePopup,
                               12000, 300};
constexpr int kStruggleWorld = 3;
// The starter bundle's 48 hours and the 3 days of cooldown after them.
constexpr qint64 kPastTheCooldown = 5 * 24 * 3600 + 60;

constexpr int kPiggyUnlockWorld = 2;

// A player comes back an hour after the kill, or three days after it once the offer has run out.
constexpr qint64 kRestartLater = 3600;
constexpr qint64 kRestartAfterTheOffer = 3 * 24 * 3600;
constexpr int kSecondsBeforeTheEnd = 2;

const BundleContents& ContentsOf(Offer offer) {
    return offer == Offer::StarterBundle ? kStarter : kStruggle;
}

int Balance(Credits credit) {
    return static_cast<int>(Get<ICredits>()->GetCreditValue(credit));
}

int Items(GameHarness& game) {
    return static_cast<int>(game.Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)).size());
}

int Pending(const QString& productId) {
    return Get<IPersistentData>()->GetValue<int>(productId, 0);
}

bool IsOpen(const QString& popup) {
    return Get<IScreenFlowController>()->IsPopupOpen(popup);
}

QString TopPopup() {
    return Get<IScreenFlowController>()->GetTopPopupName();
}

// By the title screen's play button, as a player comes back. Gives how many purchases of the product were paid but not
// yet delivered when the store had settled.
int ArriveAtCampaign(GameHarness& game, const QString& productId) {
    game.OpenMainMenu();
    AwaitPurchases(game);
    const int owed = Pending(productId);
    game.Tap("playButton");
    game.RunUntil([] { return Get<IScreenFlowController>()->GetCurrentScreenName() == Screens::WorldSelector; },
                  "the campaign screen");
    return owed;
}

// The starter bundle's popup as it opens by itself once the inventory has been introduced; for the struggle bundle,
// put off, and world 3's bundle brought by defeats there once its cooldown is over.
void MeetTheBundle(GameHarness& game, Offer offer) {
    BeforeTheInventoryIntroduction(game);
    if (offer == Offer::StruggleBundle)
        SetHighscore(game, {.ReachedWorld = kStruggleWorld, .ViewedWorld = kStruggleWorld, .ReachedStage = 4});
    game.Tap("inventoryTab");
    ReadTutorial(game);
    game.Tap("adventureTab");
    game.RunUntil([] { return IsOpen(Screens::OfferBundleStarterPopup); }, "the starter bundle's popup");
    game.Advance(1);
    if (offer == Offer::StarterBundle) return;

    game.Tap("offerBundleLater");
    Time::SetWallClock(Time::UtcNow().addSecs(kPastTheCooldown));
    for (int defeat = 0; defeat < 3; ++defeat)
        game.Await(Get<IStruggleBundleUnlockService>()->TryIncreaseLastWorldDefeatCount(Character::Swordsman));
    ReturnToTheCampaign(game);
    game.RunUntil([] { return IsOpen(Screens::OfferBundleStrugglePopup); }, "world 3's struggle bundle");
    game.Advance(1);
}

// Opens each chest of a bundle's reward and waits out the rest, putting off any bundle that is only offered, until
// the campaign screen has been quiet for a few seconds.
void SettleTheCampaign(GameHarness& game) {
    const auto isOffered = [](const BundleContents& bundle) {
        return IsOpen(bundle.popup) && Pending(bundle.productId) == 0 && !Get<ITouchBlockerService>()->IsBlocked();
    };
    for (int turn = 0, quiet = 0; quiet < 10 && turn < 600; ++turn) {
        if (IsOpen(Screens::ChestPopup)) {
            game.TapAt({270, 770});
            game.Advance(1.6);
            quiet = 0;
            continue;
        }
        if ((isOffered(kStarter) || isOffered(kStruggle)) && game.CanTap("offerBundleLater"))
            game.Tap("offerBundleLater");
        quiet = TopPopup().isNull() ? quiet + 1 : 0;
        game.Advance(0.3);
    }
}

// What the store still holds of purchases in flight.
void AddStoreRecords(GameHarness& game, QJsonObject& report) {
    report["incomplete"] = static_cast<int>(game.Await(GameDatabase()->GetTable<IncompletePurchaseDAO>()).size());
    report["owed"] = std::dynamic_pointer_cast<LocalBilling>(Get<IBillingSdk>())->OpenTransactions();
}

void SetPayment(Payment payment) {
    if (payment == Payment::Pending) Settings::Set("billing/pending", "true");
    if (payment == Payment::DeliveredAfterRestart) Settings::Set("billing/deliver_after_restart", "true");
}

// The player's answer on the sheet, and the frames of the chosen moment before the kill.
void PlayTheMoment(GameHarness& game, const OfferKill& kill, const std::function<void()>& awaitReward,
                   const std::function<void(int)>& playReward, const std::function<void()>& awaitDelivery) {
    game.RunUntil([&] { return game.CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
    if (kill.answersLate) game.Advance(kSecondsBeforeTheEnd + 1);
    if (kill.moment != Moment::Sheet) game.Tap("acceptTestPurchase");
    if (kill.moment == Moment::Reward) {
        awaitReward();
        game.Back();
        playReward(kill.frames);
        return;
    }
    if (kill.moment == Moment::AfterDelivery) awaitDelivery();
    game.Step(kill.frames);
}

// What was on screen when the kill came, as the report counts it: the test-purchase sheet, a chest of the reward,
// currencies flying to the wallet, the rest of the reward sequence behind the touch blocker, or none of these.
QString SceneAtTheKill(GameHarness& game) {
    if (game.Find("acceptTestPurchase")) return "sheet";
    if (IsOpen(Screens::ChestPopup)) return "chest";
    if (!game.FindAll<CurrencyTokenGraphics>().empty()) return "currencies flying";
    if (Get<ITouchBlockerService>()->IsBlocked()) return "reward sequence";
    return "quiet";
}

void WriteBefore(const QString& folder, const QJsonObject& before) {
    WriteWholeFile(folder + "/before.json", JsonText(before).toUtf8());
}

QJsonObject ReadBefore(const QString& folder) {
    const QString path = folder + "/before.json";
    return ParseJson(ReadWholeFile(path), path).toObject();
}

void BuyABundle(GameHarness& game, const OfferKill& kill, const QString& folder) {
    const BundleContents& bundle = ContentsOf(kill.offer);
    MeetTheBundle(game, kill.offer);
    WriteBefore(folder, {{"coins", Balance(SoftCurrency)},
                         {"crystals", Balance(HardCurrency)},
                         {"items", Items(game)},
                         {"pending", Pending(bundle.productId)}});
    SetPayment(kill.payment);
    if (kill.expiring) {
        const Ref<IBundle> offered = Get<IBundleService>()->GetBundleById(bundle.productId);
        Time::SetWallClock(Time::UtcNow().addSecs(offered->GetRemainingSecondsToExpire() - kSecondsBeforeTheEnd));
    }
    // Tapped twice: the second is refused.
    game.Tap("offerBundleBuy");
    game.Step();
    if (game.CanTap("offerBundleBuy")) game.Tap("offerBundleBuy");
    PlayTheMoment(
        game, kill, [&] { game.RunUntil([] { return IsOpen(Screens::ChestPopup); }, "the bundle's chest"); },
        [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                if (frame % 45 == 44 && IsOpen(Screens::ChestPopup)) game.TapAt({270, 770});
                game.Step();
            }
        },
        [&] {
            for (int turn = 0; turn < 300 && IsOpen(bundle.popup); ++turn) {
                if (IsOpen(Screens::ChestPopup)) game.TapAt({270, 770});
                game.Advance(0.5);
            }
            if (IsOpen(bundle.popup)) throw Error("The bundle's popup stayed after its reward");
        });
}

QJsonObject BundleHoldings(GameHarness& game, Offer offer) {
    const BundleContents& bundle = ContentsOf(offer);
    const int owed = ArriveAtCampaign(game, bundle.productId);
    game.Advance(3);
    SettleTheCampaign(game);
    QJsonObject holdings{{"owed_at_start", owed},
                         {"coins", Balance(SoftCurrency)},
                         {"crystals", Balance(HardCurrency)},
                         {"items", Items(game)},
                         {"pending", Pending(bundle.productId)},
                         {"bought", Get<IBundleService>()->GetBundleById(bundle.productId)->WasPreviouslyPurchased()}};
    AddStoreRecords(game, holdings);
    // A later visit gives nothing more.
    ReturnToTheCampaign(game);
    SettleTheCampaign(game);
    holdings["coins_later"] = Balance(SoftCurrency);
    holdings["crystals_later"] = Balance(HardCurrency);
    holdings["items_later"] = Items(game);
    return holdings;
}

void WinBattles(GameHarness& game, int battles) {
    for (int won = 0; won < battles; ++won)
        game.Await(Get<IPiggyBankService>()->AddPiggyPointsBasedOnCurrentlyActiveBankLevel());
}

PiggyBankLevelEntry ActiveLevel(GameHarness& game) {
    return game.Await(Get<IPiggyBankService>()->GetCurrentlyActivePiggyBank());
}

void AwaitPopup(GameHarness& game, const QString& popup, const QString& button) {
    game.RunUntil([&] { return TopPopup() == popup && game.CanTap(button); }, popup);
}

// The swordsman at the unlock world, told of the bank before, with the bank filled to the top by won battles: the
// campaign screen offers it by itself.
void BuyThePiggyBank(GameHarness& game, const OfferKill& kill, const QString& folder) {
    game.Boot();
    game.Await(Get<IProgressionManager>()->UpdateRunHighscore(
        Character::Swordsman, {.ReachedWorld = kPiggyUnlockWorld, .ViewedWorld = kPiggyUnlockWorld}));
    Get<IPersistentData>()->SetValue(PiggyBankService::HasSeenUnlockPopupKey, true);
    const auto piggy = Get<IPiggyBankService>();
    while (!game.Await(piggy->IsPiggyBankFull())) WinBattles(game, 1);
    game.Await(piggy->ResetAccumulatedRunPiggyPoints());
    game.OpenCampaign();
    AwaitPurchases(game);
    AwaitPopup(game, Screens::PiggyBankViewPopup, "piggyBankBuy");
    const PiggyBankLevelEntry level = ActiveLevel(game);
    WriteBefore(folder, {{"crystals", Balance(HardCurrency)},
                         {"points", game.Await(piggy->GetCurrentPiggyPoints())},
                         {"level", level.PiggyBankLevelName},
                         {"product", level.GetProductId()},
                         {"pending", Pending(level.GetProductId())}});
    SetPayment(kill.payment);
    if (kill.expiring) {
        const qint64 left = game.Await(piggy->GetSecondsToExpireCurrentOffer());
        Time::SetWallClock(Time::UtcNow().addSecs(left - kSecondsBeforeTheEnd));
    }
    const auto* popup = game.FindAll<PiggyBankViewPopupGraphics>().at(0);
    // Tapped twice in a row.
    const QPointF buy = *game.ReachablePoint(game.Find("piggyBankBuy"));
    for (int tap = 0; tap < 2; ++tap) {
        game.Press(buy);
        game.Release(buy);
    }
    PlayTheMoment(
        game, kill,
        [&] {
            game.RunUntil([&] { return popup->popupAnimationController->CurrentState().startsWith("PiggyBankBreak"); },
                          "the break");
        },
        [&](int frames) { game.Step(frames); },
        [&] { AwaitPopup(game, Screens::PiggyBankUnlockPopup, "piggyBankView"); });
}

QJsonObject PiggyHoldings(GameHarness& game, const QString& product) {
    const auto closeAll = [&] {
        game.Advance(8);
        for (int turn = 0; turn < 30 && !TopPopup().isNull(); ++turn) {
            if (TopPopup() == Screens::PiggyBankUnlockPopup && game.CanTap("closeButton")) game.Tap("closeButton");
            if (TopPopup() == Screens::PiggyBankViewPopup && game.CanTap("piggyBankBuy")) game.Back();
            game.Advance(1);
        }
        game.RunUntil([] { return TopPopup().isNull(); }, "every popup to close");
    };
    const int owed = ArriveAtCampaign(game, product);
    closeAll();
    QJsonObject holdings{{"owed_at_start", owed},
                         {"crystals", Balance(HardCurrency)},
                         {"points", game.Await(Get<IPiggyBankService>()->GetCurrentPiggyPoints())},
                         {"level", ActiveLevel(game).PiggyBankLevelName},
                         {"pending", Pending(product)}};
    AddStoreRecords(game, holdings);
    ReturnToTheCampaign(game);
    closeAll();
    holdings["crystals_later"] = Balance(HardCurrency);
    holdings["level_later"] = ActiveLevel(game).PiggyBankLevelName;
    return holdings;
}

// How one kind of offer fared.
struct Tally {
    int kills = 0;
    int paid = 0;
    int grantedOnce = 0;
    int grantedUnpaid = 0;
    int grantedTwice = 0;
    int lost = 0;
    // Paid and delivered only by the restart.
    int deliveredAtRestart = 0;
    int pointsLost = 0;
    // Of the kills, those whose offer ran out during the buy.
    int expiring = 0;
    // Of the kills, those whose first restart was killed as well, and of those, the ones it had a delivery to make.
    int restartsKilled = 0;
    int restartsKilledOwing = 0;
    std::map<Moment, int> moments;
    std::map<QString, int> scenes;

    QJsonObject Report(Offer offer) const {
        QJsonObject report{{"kills", kills},
                           {"paid", paid},
                           {"granted_once", grantedOnce},
                           {"granted_unpaid", grantedUnpaid},
                           {"granted_twice", grantedTwice},
                           {"lost", lost},
                           {"delivered_at_restart", deliveredAtRestart},
                           {"expiring", expiring},
                           {"restarts_killed", restartsKilled},
                           {"restarts_killed_owing", restartsKilledOwing}};
        if (offer == Offer::PiggyBank) report["points_lost"] = pointsLost;
        QJsonObject byMoment;
        for (const auto& [moment, count] : moments) byMoment[MomentName(moment)] = count;
        report["moments"] = byMoment;
        QJsonObject byScene;
        for (const auto& [scene, count] : scenes) byScene[scene] = count;
        report["scenes"] = byScene;
        return report;
    }
};

// Judges a restart after a bundle's kill; empty when all is well.
QString JudgeBundle(Offer offer, bool paid, const QJsonObject& before, const QJsonObject& now, Tally& tally) {
    const BundleContents& bundle = ContentsOf(offer);
    const int coins = now["coins"].toInt() - before["coins"].toInt();
    const int crystals = now["crystals"].toInt() - before["crystals"].toInt();
    const int items = now["items"].toInt() - before["items"].toInt();
    const int expectedCoins = paid ? bundle.coins : 0;
    const int expectedCrystals = paid ? bundle.crystals : 0;
    const bool tooMuch = coins > expectedCoins || crystals > expectedCrystals || (!paid && items > 0);
    const bool tooLittle = coins < expectedCoins || crystals < expectedCrystals || (paid && items <= 0);
    if (tooMuch) ++(paid ? tally.grantedTwice : tally.grantedUnpaid);
    if (tooLittle) ++tally.lost;
    if (paid && !tooMuch && !tooLittle) ++tally.grantedOnce;
    const bool isWhole = !tooMuch && !tooLittle && now["pending"].toInt() == 0 && now["bought"].toBool() == paid &&
                         now["incomplete"].toInt() == 0 && now["owed"].toInt() == 0 &&
                         now["coins_later"] == now["coins"] && now["crystals_later"] == now["crystals"] &&
                         now["items_later"] == now["items"] && now["coins_next_start"] == now["coins"] &&
                         now["crystals_next_start"] == now["crystals"] && now["items_next_start"] == now["items"] &&
                         now["pending_next_start"] == now["pending"];
    if (isWhole) return {};
    return QString("%1 coins, %2 crystals and %3 items for %4 and %5")
        .arg(coins)
        .arg(crystals)
        .arg(items)
        .arg(expectedCoins)
        .arg(expectedCrystals);
}

// Judges a restart after a piggy bank's kill; empty when all is well. An unpaid bank whose offer ran out has gone on to
// the next level by the restart, as the offer's end has it; any other unpaid bank keeps its level and every point.
QString JudgePiggy(bool paid, bool expired, const QJsonObject& before, const QJsonObject& now, Tally& tally) {
    const int crystals = now["crystals"].toInt() - before["crystals"].toInt();
    const int expected = paid ? before["points"].toInt() : 0;
    const bool levelChanged = now["level"] != before["level"];
    const bool keepsItsPoints = paid || expired || (!levelChanged && now["points"] == before["points"]);
    if (crystals > expected) ++(paid ? tally.grantedTwice : tally.grantedUnpaid);
    if (crystals < expected) ++tally.lost;
    if (paid && crystals == expected && levelChanged) ++tally.grantedOnce;
    if (!keepsItsPoints) ++tally.pointsLost;
    const bool isWhole = crystals == expected && keepsItsPoints && (levelChanged || !paid) &&
                         now["pending"].toInt() == 0 && now["incomplete"].toInt() == 0 && now["owed"].toInt() == 0 &&
                         now["crystals_later"] == now["crystals"] && now["level_later"] == now["level"] &&
                         now["crystals_next_start"] == now["crystals"] && now["level_next_start"] == now["level"] &&
                         now["pending_next_start"] == now["pending"];
    if (isWhole) return {};
    return QString("%1 crystals for %2").arg(crystals).arg(expected);
}

OfferKill DrawKill(std::mt19937& random, Offer offer) {
    const int roll = std::uniform_int_distribution(0, 9)(random);
    const Payment payment = roll == 0 ? Payment::Pending : roll == 1 ? Payment::DeliveredAfterRestart : Payment::Paid;
    const bool expiring = std::uniform_int_distribution(0, 4)(random) == 0;
    // A payment not answered at once has no reward to kill in; an offer that runs out is killed on either side of its
    // end, the sheet up or the payment just taken. Otherwise the reward sequence, the longest stretch, is drawn the
    // most.
    constexpr Moment kMoments[] = {Moment::Sheet,  Moment::AfterPayment, Moment::AfterPayment, Moment::Reward,
                                   Moment::Reward, Moment::Reward,       Moment::AfterDelivery};
    const Moment moment = payment != Payment::Paid ? Moment::AfterPayment
                          : expiring               ? static_cast<Moment>(std::uniform_int_distribution(0, 1)(random))
                                                   : kMoments[std::uniform_int_distribution(0, 6)(random)];
    const bool answersLate = expiring && moment == Moment::AfterPayment && std::uniform_int_distribution(0, 1)(random);
    const int most = expiring                         ? 4 * 60 * kSecondsBeforeTheEnd
                     : moment == Moment::Reward       ? 600
                     : moment == Moment::AfterPayment ? 12
                     : moment == Moment::Sheet        ? 24
                                                      : 30;
    // Kills right after paying leave the most to deliver at the restart, so theirs is killed the most often.
    const bool killsTheRestart = std::uniform_int_distribution(0, 7)(random) < (moment == Moment::AfterPayment ? 4 : 1);
    const int restartKilledAt = killsTheRestart ? std::uniform_int_distribution(0, 480)(random) : -1;
    return {offer,    payment,     moment,         std::uniform_int_distribution(0, most)(random),
            expiring, answersLate, restartKilledAt};
}

QString PaymentName(Payment payment) {
    switch (payment) {
        case Payment::Paid:
            return "";
        case Payment::Pending:
            return ", pending";
        case Payment::DeliveredAfterRestart:
            return ", delivered after a restart";
    }
    return {};
}

}  // namespace

void OfferKills(Invocation& invocation, int kills, const QString& folder, QJsonArray& faults, int& errors) {
    std::mt19937 random(static_cast<quint32>(invocation.options.seed) * 7919u + 1u);
    std::map<Offer, Tally> tallies;
    for (int number = 0; number < kills; ++number) {
        const auto offer = static_cast<Offer>(number % 3);
        const OfferKill kill = DrawKill(random, offer);
        HarnessOptions options = invocation.options;
        options.dataFolder = folder + QString("/%1").arg(number);
        // Each kill begins on a fresh save, also where an earlier trial left its folders.
        QDir(options.dataFolder).removeRecursively();
        QDir().mkpath(options.dataFolder);
        const int exitCode = RunInNewProcess([&] {
            GameHarness game(options);
            if (offer == Offer::PiggyBank) {
                SetRemoteValue("PiggyBank", QString(R"({"HcValueComparisonBase": 4, "TargetWorldForUnlockTrigger": %1,)"
                                                    R"( "FillRateModifier": 1})")
                                                .arg(kPiggyUnlockWorld));
                BuyThePiggyBank(game, kill, options.dataFolder);
            } else {
                BuyABundle(game, kill, options.dataFolder);
            }
            WriteWholeFile(options.dataFolder + "/scene.txt", SceneAtTheKill(game).toUtf8());
            raise(SIGKILL);
            return 0;
        });
        if (exitCode != 128 + SIGKILL) throw Error(QString("The buy ended by itself (exit code %1)").arg(exitCode));
        const bool paid = TestStorePayments(options.dataFolder) > 0;
        const QJsonObject before = ReadBefore(options.dataFolder);

        HarnessOptions restart = options;
        restart.now = options.now.addSecs((offer == Offer::StruggleBundle ? kPastTheCooldown : 0) +
                                          (kill.expiring ? kRestartAfterTheOffer : kRestartLater));
        const QString productId =
            offer == Offer::PiggyBank ? before["product"].toString() : ContentsOf(offer).productId;
        int restartOwed = 0;
        if (kill.restartKilledAt >= 0) {
            const int restartExit = RunInNewProcess([&] {
                GameHarness game(restart);
                const int owed = ArriveAtCampaign(game, productId);
                WriteWholeFile(options.dataFolder + "/restart-owed.txt", QByteArray::number(owed));
                for (int frame = 0; frame < kill.restartKilledAt; ++frame) {
                    if (frame % 45 == 44 && IsOpen(Screens::ChestPopup)) game.TapAt({270, 770});
                    game.Step();
                }
                raise(SIGKILL);
                return 0;
            });
            if (restartExit != 128 + SIGKILL)
                throw Error(QString("The killed restart ended by itself (exit code %1)").arg(restartExit));
            restartOwed = ReadWholeFile(options.dataFolder + "/restart-owed.txt").toInt();
            restart.now = restart.now.addSecs(kRestartLater);
        }
        const auto start = [&](const HarnessOptions& at) {
            return ReportFromNewProcess("a restart after an offer's kill", [&] {
                GameHarness game(at);
                QJsonObject holdings = offer == Offer::PiggyBank ? PiggyHoldings(game, before["product"].toString())
                                                                 : BundleHoldings(game, offer);
                game.Shutdown();
                holdings["errors"] = static_cast<int>(game.UnexpectedErrors().size());
                return holdings;
            });
        };
        QJsonObject now = start(restart);
        // And the start after that gives nothing more either.
        restart.now = restart.now.addSecs(kRestartLater);
        const QJsonObject next = start(restart);
        errors += now["errors"].toInt() + next["errors"].toInt();
        for (const QString held : {"coins", "crystals", "items", "level", "pending"}) {
            if (now.contains(held)) now[held + "_next_start"] = next[held];
        }

        Tally& tally = tallies[offer];
        ++tally.kills;
        ++tally.moments[kill.moment];
        ++tally.scenes[QString::fromUtf8(ReadWholeFile(options.dataFolder + "/scene.txt"))];
        tally.expiring += kill.expiring;
        tally.restartsKilled += kill.restartKilledAt >= 0;
        tally.restartsKilledOwing += restartOwed > 0;
        tally.paid += paid;
        tally.deliveredAtRestart += paid && (now["owed_at_start"].toInt() > 0 || restartOwed > 0);
        const QString fault = offer == Offer::PiggyBank ? JudgePiggy(paid, kill.expiring, before, now, tally)
                                                        : JudgeBundle(offer, paid, before, now, tally);
        if (!fault.isEmpty()) {
            faults.append(QString("%1 kill %2 (%3, %4 frames%5%6): %7, records %8")
                              .arg(ReportName(offer))
                              .arg(number)
                              .arg(MomentName(kill.moment))
                              .arg(kill.frames)
                              .arg(PaymentName(kill.payment))
                              .arg(QString(kill.answersLate ? ", accepted after the offer ran out"
                                           : kill.expiring  ? ", the offer running out"
                                                            : "") +
                                   (kill.restartKilledAt >= 0
                                        ? QString(", the restart killed at %1 frames").arg(kill.restartKilledAt)
                                        : QString()))
                              .arg(fault)
                              .arg(JsonText(now)));
        }
    }
    for (const auto& [offer, tally] : tallies) invocation.report[ReportName(offer)] = tally.Report(offer);
}

}  // namespace vellmoor
