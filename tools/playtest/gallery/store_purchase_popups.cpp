#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "platform/services/outside_services.h"
#include "platform/services/settings.h"
#include "playtest/gallery.h"
#include "playtest/gallery/saved_run.h"
#include "store/not_enough_hc_graphics.h"
#include "store/not_enough_sc_graphics.h"
#include "store/products/product_config.h"
#include "store/purchase_popup_blessing_graphics.h"
#include "store/ui/pre_register_reward_popup_graphics.h"
#include "store/ui/purchase_popup_graphics.h"
#include "store/ui/purchase_success_confirmation_graphics.h"
#include "store/ui/store_graphics.h"
#include "store/ui/use_currency_confirmation_popup_graphics.h"
#include "support/store_sections.h"
#include "ui/screen_flow/i_screen_flow_controller.h"
#include "ui/screen_flow/screens.h"

// The store's purchase, shortage and gift popups, and the offers of the day, each over the campaign screen of a
// player with coins and crystals, as the hub reaches them.
namespace vellmoor {
namespace {

void WaitForPopup(GameHarness& game, const char* popup) {
    const auto flow = Get<IScreenFlowController>();
    game.RunUntil([&] { return flow->GetTopPopupName() == popup; }, popup);
    game.Advance(1.2);
}

void CloseAll(GameHarness& game) {
    const auto flow = Get<IScreenFlowController>();
    while (!flow->GetTopPopupName().isNull()) {
        game.Back();
        game.Advance(0.8);
    }
}

void ReachWithSavings(GameHarness& game) {
    ReachCampaign(game);
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 1240, "gallery");
    Get<ICredits>()->SetCredits(Credits::HardCurrency, 85, "gallery");
    game.Advance(1);
}

Ref<ProductConfig> Product(const QString& name) {
    return BundleResources::LoadAsset<ProductConfig>("store/products", name);
}

}  // namespace

// The six offers of the day, then the second one bought for coins and shown as bought.
GALLERY_SHOT("store-daily") {
    ReachWithSavings(game);
    Get<ICredits>()->SetCredits(Credits::SoftCurrency, 20000, "gallery");
    game.Await(StoreGraphics::Open(StoreAnchor::DailyOffersSection));
    DailyProductsSetterGraphics* daily = &WaitForDailyOffers(game);
    game.Advance(1.5);
    GalleryShot::SavePage(game, "offers");
    for (const auto& card : daily->Controllers()) {
        auto* buy = card ? card->findChild<QQuickItem*>("dailyBuySc") : nullptr;
        if (!buy || !game.ReachablePoint(buy)) continue;
        game.Tap(buy);
        WaitForPopup(game, Screens::UseCurrencyConfirmationPopup);
        GalleryShot::SavePage(game, "confirm");
        game.Tap("action/sc");
        game.RunUntil([&] { return game.CanTap("okButton"); }, "the celebration");
        game.Advance(1);
        GalleryShot::SavePage(game, "celebration");
        game.Tap("okButton");
        game.Advance(1.5);
        GalleryShot::SavePage(game, "bought");
        break;
    }
}

// The shortages: crystals for real money, coins for crystals.
GALLERY_SHOT("store-shortage") {
    ReachWithSavings(game);
    NotEnoughHcGraphics::Open(450, {}, {}, PurchaseOfferLocation::QuickEarnings);
    WaitForPopup(game, Screens::NotEnoughHcPopup);
    GalleryShot::SavePage(game, "crystals");
    CloseAll(game);
    NotEnoughScGraphics::Open(4000, {}, {}, false, PurchaseOfferLocation::InventoryPopup);
    WaitForPopup(game, Screens::NotEnoughScPopup);
    GalleryShot::SavePage(game, "coins");
    CloseAll(game);
}

// The coin pack of a shortage, then an item its opener describes; a failed purchase says why.
GALLERY_SHOT("store-purchase-popup") {
    ReachWithSavings(game);
    PurchasePopupGraphics::Open(PurchaseOfferLocation::NoScRunPopup);
    WaitForPopup(game, Screens::PurchasePopup);
    GalleryShot::SavePage(game, "shortage-pack");
    CloseAll(game);
    PurchasePopupGraphics::Open(IAPType::HCPack2, "ui/art/gem_pile", Localize("store.hc_pack2.title"),
                                "store.crystals_offer_description", "product_sc_not_enough_info", "500",
                                PurchaseOfferLocation::RegionSelect);
    WaitForPopup(game, Screens::PurchasePopup);
    GalleryShot::SavePage(game, "item");
    OutsideServices::SetMode(OutsideService::Billing, ServiceMode::Offline);
    // The purchase store logs the failure that the picture shows.
    game.IgnoreErrors("Purchase Failed");
    game.Tap("purchaseBuy");
    WaitForPopup(game, Screens::GenericInfoPopup);
    GalleryShot::SavePage(game, "failure");
    OutsideServices::SetMode(OutsideService::Billing, ServiceMode::Working);
    CloseAll(game);
    // A receipt that cannot be read: the purchase is neither confirmed nor said to have failed.
    Settings::Set("billing/short_receipt", "true");
    game.IgnoreErrors("Receipt Invalid!");
    PurchasePopupGraphics::Open(IAPType::HCPack2, "ui/art/gem_pile", Localize("store.hc_pack2.title"),
                                "store.crystals_offer_description", "product_sc_not_enough_info", "500",
                                PurchaseOfferLocation::RegionSelect);
    WaitForPopup(game, Screens::PurchasePopup);
    game.Tap("purchaseBuy");
    game.RunUntil([&] { return game.CanTap("acceptTestPurchase"); }, "the test-purchase sheet");
    game.Tap("acceptTestPurchase");
    WaitForPopup(game, Screens::GenericInfoPopup);
    GalleryShot::SavePage(game, "unconfirmed");
    Settings::Set("billing/short_receipt", "false");
    CloseAll(game);
}

// The spending confirmation and the celebration of a purchase.
GALLERY_SHOT("store-confirmations") {
    ReachWithSavings(game);
    const auto chest = Product("GoldenChest");
    UseCurrencyConfirmationPopupGraphics::Open({.PopupTitle = chest ? chest->Title() : QString(),
                                                .ProductDescription = chest ? chest->Description() : QString(),
                                                .Cta = "300",
                                                .Icon = PictureRef("ui/art/chest_golden_closed"),
                                                .TransactionType = ProductTransactionType::Hc,
                                                .ProductConfig = chest},
                                               {}, {});
    WaitForPopup(game, Screens::UseCurrencyConfirmationPopup);
    GalleryShot::SavePage(game, "spend");
    CloseAll(game);
    PurchaseSuccessConfirmationGraphics::Open(Localize("store.hc_pack3.title"), "ui/art/gem_pile");
    WaitForPopup(game, Screens::PurchaseSuccess);
    GalleryShot::SavePage(game, "success");
    CloseAll(game);
}

// A lasting gift beside the full blessing, as the win's abundance offer opens it.
GALLERY_SHOT("store-blessing") {
    ReachWithSavings(game);
    PurchasePopupBlessingGraphics::Open(Product("GiftOfAbundance"), PurchaseOfferLocation::RewardTrinketPopup);
    WaitForPopup(game, Screens::PurchasePopupBlessing);
}

// The early sign-up gift, before its claim.
GALLERY_SHOT("store-pre-register") {
    ReachWithSavings(game);
    PreRegisterRewardPopupGraphics::OpenAndWaitClosure();
    WaitForPopup(game, Screens::PreRegisterRewardPopup);
}

// The campaign's way to the full blessing, and what it tells.
GALLERY_SHOT("hub-no-ads") {
    ReachWithSavings(game);
    GalleryShot::SavePage(game, "button");
    game.Tap("noAdsButton");
    WaitForPopup(game, Screens::ProductInfoWithActionPopup);
    GalleryShot::SavePage(game, "info");
}

}  // namespace vellmoor
