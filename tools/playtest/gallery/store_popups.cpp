#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "playtest/gallery.h"
#include "store/products/product_config.h"
#include "store/ui/product_info_popups.h"
#include "support/hub_progress.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

using namespace vellmoor;

namespace {

// The store's golden chest, for gems or a key.
Ref<ProductConfig> GoldenChest() {
    return BundleResources::LoadAsset<ProductConfig>("store/products", "GoldenChest");
}

// A player who has reached world 2, whose chests hold that world's items, on the main menu.
void OpenMainMenuInWorldTwo(GameHarness& game) {
    game.OpenMainMenu();
    SetHighscore(game, {.ReachedWorld = 2, .ViewedWorld = 2});
}

void WaitFor(GameHarness& game, const char* popup) {
    const auto flow = Get<IScreenFlowController>();
    game.RunUntil([&] { return flow->GetTopPopupName() == popup; }, popup);
    game.Advance(1);
}

}  // namespace

// A chest's card explains it, with the button that buys it in the look of its payment.
GALLERY_SHOT("store-product-info") {
    OpenMainMenuInWorldTwo(game);
    const auto chest = GoldenChest();
    ProductInfoWithActionPopupGraphics::Open({.PopupTitle = chest->Title(),
                                              .ProductDescription = chest->Info(),
                                              .Cta = "120",
                                              .Icon = chest->Icon(),
                                              .TransactionType = ProductTransactionType::Hc,
                                              .ProductConfig = chest});
    WaitFor(game, Screens::ProductInfoWithActionPopup);
}

// What a chest holds, bought with the rare key that the player has.
GALLERY_SHOT("store-chest-info") {
    OpenMainMenuInWorldTwo(game);
    const auto chest = GoldenChest();
    ProductChestInfoWithActionPopupGraphics::Open(chest->Info(), ProductTransactionType::ChestKey, chest, "1/1");
    WaitFor(game, Screens::PurchaseChestInfoWithActionPopup);
}

GALLERY_SHOT("store-more-info") {
    OpenMainMenuInWorldTwo(game);
    ProductInfoPopupGraphics::Open(GoldenChest()->Info(), GoldenChest());
    WaitFor(game, Screens::PurchaseMoreInfoPopup);
}
