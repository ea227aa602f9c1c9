#include "core/game_services.h"
#include "offers/i_iap_service.h"
#include "offers/purchases/iap_store.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"

using namespace vellmoor;

// The test store's sheet, over the campaign screen, as a crystal pack is bought.
GALLERY_SHOT("purchase-test-sheet") {
    ReachCampaign(game);
    game.RunUntil([] { return GameServices::GetService<IAPStore>() && Get<IAPStore>()->IsEnabled(); },
                  "the purchase store");
    Get<IIAPService>()->PurchaseIap(IAPType::HCPack3, {}, {PurchaseOfferLocation::StoreItem});
    game.RunUntil([&] { return game.CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
    game.Step(20);
}
