#pragma once

#include "core/game_services.h"
#include "offers/purchases/iap_store.h"
#include "store/daily/daily_products_setter_graphics.h"
#include "support/game_harness.h"

namespace vellmoor {

// The purchase store is up and has answered for what it held at the start.
inline void AwaitPurchases(GameHarness& game) {
    game.RunUntil([] { return GameServices::GetService<IAPStore>() && Get<IAPStore>()->IsEnabled(); },
                  "the purchase store");
    game.Await(Get<IAPStore>()->Settled());
}

// The store's offers of the day, once the store has made their section (a frame after the others) and set it up.
inline DailyProductsSetterGraphics& WaitForDailyOffers(Harness& game) {
    DailyProductsSetterGraphics* daily = nullptr;
    game.RunUntil(
        [&] {
            daily = game.Find<DailyProductsSetterGraphics>("dailyOffers");
            return daily && daily->IsSetup();
        },
        "the offers of the day");
    return *daily;
}

}  // namespace vellmoor
