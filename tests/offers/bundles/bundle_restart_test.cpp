#include <QJsonArray>

#include "core/game_services.h"
#include "economy/i_credits.h"
#include "inventory/i_inventory_service.h"
#include "offers/bundles/i_bundle_service.h"
#include "offers/i_bundle_support_service.h"
#include "offers/purchases/iap_store.h"
#include "storage/i_persistent_data.h"
#include "support/kill_test.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

namespace vellmoor {
namespace {

const QString kStarter = OfferBundleNames::GetProductName(OfferBundle::Starter);

// Coins, crystals and items: what the starter bundle gives.
QList<int> Owned(GameHarness& game) {
    const auto credits = Get<ICredits>();
    return {static_cast<int>(credits->GetCreditValue(Credits::SoftCurrency)),
            static_cast<int>(credits->GetCreditValue(Credits::HardCurrency)),
            static_cast<int>(game.Await(Get<IInventoryService>()->LoadAndGetEquipments(Character::None)).size())};
}

void Ready(GameHarness& game) {
    game.OpenMainMenu();
    game.RunUntil([] { return GameServices::GetService<IAPStore>() && Get<IAPStore>()->IsEnabled(); },
                  "the purchase store");
    game.Await(Get<IAPStore>()->Settled());
    game.Await(Get<IBundleSupportService>()->UpdateUnlockPersistenceCache());
}

int Pending() {
    return Get<IPersistentData>()->GetValue<int>(kStarter, 0);
}

// What the bundle screens do for a paid bundle that was never delivered: they deliver it, and this plays it through.
void DeliverOwed(GameHarness& game) {
    const Ref<IBundle> starter = Get<IBundleService>()->GetBundleById(kStarter);
    if (Pending() <= 0) return;
    starter->SetWasPreviouslyPurchased();
    const Task<> delivery = starter->GiveRewards();
    const auto flow = Get<IScreenFlowController>();
    for (int step = 0; step < 400 && !delivery.IsCompleted(); ++step) {
        if (flow->GetTopPopupName() == Screens::ChestPopup) game.TapAt({270, 770});
        game.Advance(0.4);
    }
    game.Await(delivery);
}

using BundlesRestart = KillTest;

// The game is killed on each of the first frames after the player accepts the starter bundle's test purchase, before
// the payment, between the payment and the delivery, and during the delivery: at the next start a paid bundle is
// delivered exactly once (by the bundle screens' recovery, or already by the delivery that ran) and an unpaid one not
// at all. A second recovery gives nothing more.
// What this adds to BundleScreensRestart's kill test, which goes through the screens: kills on many more frames, during
// the delivery too, with the count of those that the delivery had already made good before the kill.
TEST_F(BundlesRestart, AKillAtAnyFrameOfABundlePurchaseDeliversItOnceWhenPaidAndNeverWhenNot) {
    int paidCount = 0;
    int deliveredBeforeTheKill = 0;
    const std::vector<int> frames{0, 1, 2, 3, 4, 6, 8, 10, 14, 20, 40, 80, 150, 300};
    for (const int kill : frames) {
        SCOPED_TRACE(QString("killed %1 frames after the payment was accepted").arg(kill).toStdString());
        UseFolder(QString::number(kill));
        Launch([&](GameHarness& game) {
            Ready(game);
            ASSERT_TRUE(Get<IBundleService>()->GetBundleById(kStarter)->ShouldBeActive());
            const QList<int> owned = Owned(game);
            Keep("owned", QJsonArray{owned[0], owned[1], owned[2]});
        });
        const bool paid = KilledAfter(kill, [&](GameHarness& game) {
            Ready(game);
            Get<IBundleService>()->GetBundleById(kStarter)->TryPurchase({});
            game.Tap("acceptTestPurchase");
        });
        paidCount += paid;
        Launch([&](GameHarness& game) {
            const QJsonArray before = Kept("owned").toArray();
            Ready(game);
            if (paid && Pending() == 0) Keep("delivered before the kill", true);
            DeliverOwed(game);
            const int times = paid ? 1 : 0;
            EXPECT_EQ(Owned(game), (QList<int>{before[0].toInt() + 5000 * times, before[1].toInt() + 300 * times,
                                               before[2].toInt() + times}));
            EXPECT_EQ(Pending(), 0);
            EXPECT_EQ(Get<IBundleService>()->GetBundleById(kStarter)->ShouldBeActive(), !paid);
            DeliverOwed(game);
            game.Await(Get<IBundleService>()->GetBundleById(kStarter)->GiveRewards());
            EXPECT_EQ(Owned(game)[0], before[0].toInt() + 5000 * times);
        });
        deliveredBeforeTheKill += WasKept("delivered before the kill");
    }
    // The kills fall before the payment, between the payment and the delivery, and after it.
    EXPECT_GT(paidCount, deliveredBeforeTheKill);
    EXPECT_GT(deliveredBeforeTheKill, 0);
    EXPECT_LT(paidCount, static_cast<int>(frames.size()));
}

}  // namespace
}  // namespace vellmoor
