#pragma once

#include "store/daily/daily_products_setter_graphics.h"
#include "support/harness.h"

namespace vellmoor {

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
