/*
 * Decides whether the button that advertises the full blessing is shown, and on a press opens a
 * popup about the product, whose action leads to the store's trinkets section. The product is
 * loaded from its address for both steps.
 */
#include "store/ui/no_ads_button_graphics.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "economy/credits.h"
#include "store/products/product_config.h"
#include "store/ui/product_info_popups.h"
#include "store/ui/store_graphics.h"

namespace vellmoor {

Ref<ProductConfig> NoAdsButtonGraphics::Product() const {
    // Splits at the last slash: "store/products/FullBlessing" gives the archive "store/products"
    // and the name "FullBlessing".
    const int slash = fullBlessingProduct.lastIndexOf('/');
    return BundleResources::LoadAsset<ProductConfig>(fullBlessingProduct.left(slash),
                                                     fullBlessingProduct.mid(slash + 1));
}

// Also hidden while the product that it advertises is not there.
Task<bool> NoAdsButtonGraphics::ShouldShowButton() {
    using namespace CreditAuthentication;
    // The ownership checks come first, so the product is not loaded for a player who already owns
    // what it offers.
    co_return !HasFullBlessingOrNoAds() && !HasAllTrinkets() && Product();
}

Task<> NoAdsButtonGraphics::OnButtonPressed() {
    const Ref<ProductConfig> product = Product();
    // The product is loaded afresh on each press, so the check made for showing the button does
    // not cover it.
    if (!product) co_return;
    ProductConfirmPopupInfo info{.PopupTitle = product->Title(),
                                 .ProductDescription = product->Description(),
                                 .Details = product->Info(),
                                 .Cta = Localize(fullBlessingCtaLocale),
                                 .Icon = product->Icon(),
                                 .TransactionType = ProductTransactionType::None,
                                 .ProductConfig = product};
    co_await ProductInfoWithActionPopupGraphics::Open(std::move(info), [] {
        StoreGraphics::Open(StoreAnchor::TrinketsSection, PurchaseOfferLocation::RegionSelect);
    });
}

REGISTER_QML_TYPES(NoAdsButtonGraphics);

}  // namespace vellmoor
