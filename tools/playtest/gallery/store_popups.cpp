#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "playtest/gallery.h"
#include "store/products/product_config.h"
#include "store/ui/product_info_popups.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

using namespace vellmoor;

namespace {

// A golden chest for gems or a key, as the store's chest cards sell it.
Ref<ProductConfig> GoldenChest() {
    auto product = std::make_shared<ProductConfig>();
    product->id = "GoldenChest";
    product->titleLocale = "chest_rare_name";
    product->infoLocale = "tutorial_chest_key_text";
    product->icon = "ui/art/chest_golden_closed";
    auto key = std::make_shared<ProductChestKeyPrice>();
    key->chestKeyType = ChestKeyType::Rare;
    product->transactionPrices = {key};
    product->rewardType = ProductRewardType::Chest;
    return product;
}

void WaitFor(GameHarness& game, const char* popup) {
    const auto flow = Get<IScreenFlowController>();
    game.RunUntil([&] { return flow->GetTopPopupName() == popup; }, popup);
    game.Advance(1);
}

}  // namespace

// A chest's card explains it, with the button that buys it in the look of its payment.
GALLERY_SHOT("store-product-info") {
    game.OpenMainMenu();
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
    game.OpenMainMenu();
    const auto chest = GoldenChest();
    ProductChestInfoWithActionPopupGraphics::Open(chest->Info(), ProductTransactionType::ChestKey, chest, "1/1");
    WaitFor(game, Screens::PurchaseChestInfoWithActionPopup);
}

GALLERY_SHOT("store-more-info") {
    game.OpenMainMenu();
    ProductInfoPopupGraphics::Open(GoldenChest()->Info());
    WaitFor(game, Screens::PurchaseMoreInfoPopup);
}
