/*
 * Answers a tap on a card's information button with a popup about a product. Most paths fill the
 * common fields through DescribedBy and then add their own button text and action. No payment is
 * taken here: a popup that sells calls back into one of the card's transaction modules, chosen
 * when the popup opens. The card may be gone by the time of that call, so the callbacks hold the
 * module in a QPointer and test it again.
 */
#include "store/modules/information_modules.h"

#include "content/archives/bundle_resources.h"
#include "content/localization/i_localization.h"
#include "core/game_services.h"
#include "economy/i_credits.h"
#include "offers/i_iap_service.h"
#include "platform/system/error.h"
#include "store/ui/product_info_popups.h"
#include "store/ui/store_graphics.h"

namespace vellmoor {
namespace {

// The product must not be null. Button text and transaction type are left for the caller to set.
ProductConfirmPopupInfo DescribedBy(const Ref<ProductConfig>& product) {
    return {.PopupTitle = product->Title(),
            .ProductDescription = product->Description(),
            .Details = product->Info(),
            .Icon = product->Icon(),
            .ProductConfig = product};
}

}  // namespace

Task<> ProductInfoPopupInformationModuleBase::ShowInfoAndConfirm() {
    ProductConfirmPopupInfo info = DescribedBy(productConfig_);
    info.Cta = Localize(ctaLocale);
    co_await ProductInfoWithActionPopupGraphics::Open(std::move(info));
}

Task<> ProductInfoPopupInformationModuleBase::ShowInfoAndTransact() {
    const QPointer<ProductTransactionModule> module = GetFirstAvailableTransactionModule();
    // Nothing to pay with now: the tap opens nothing.
    if (!module) co_return;
    ProductConfirmPopupInfo info = DescribedBy(productConfig_);
    info.Cta = module->PriceDisplayValue();
    info.TransactionType = module->TransactionType();
    // QPointer turns null when the module is destroyed, so a late tap does nothing instead of
    // reaching a dead object.
    co_await ProductInfoWithActionPopupGraphics::Open(std::move(info), [module] {
        if (module) module->ForceStartTransactionFromStoredAction();
    });
}

void ProductInfoPopupInformationModule::ShowInformation() {
    if (actionType == "SimpleText") {
        ShowInfoAndConfirm();
    } else if (actionType == "StartTransaction") {
        ShowInfoAndTransact();
    } else {
        // A mistyped value in QML shows up only here, at the tap, not when the card loads.
        throw Error("actionType is out of range: " + actionType);
    }
}

void TrinketInfoActionInformationModule::ShowInformation() {
    const auto price = productConfig_->TryGetPrice<ProductIapPrice>(ProductTransactionType::Iap);
    // Without an IAP price there is no item to check ownership by, and the tap opens nothing.
    if (!price) return;
    const auto item = Get<IIAPService>()->GetIapData(price->IapType());
    // Owned means a balance above 0 in the first currency that the IAP item grants; further
    // currencies are not looked at. An unknown item, or one without currencies, counts as not
    // owned, which leads to the purchase popup.
    const bool owned = item && !item->ItemCurrencies().empty() &&
                       Get<ICredits>()->GetCreditValue(item->ItemCurrencies().front().CurrencyId) > 0;
    if (owned) {
        ShowInfoAndConfirm();
    } else {
        ShowInfoAndTransact();
    }
}

void ChestInfoActionInformationModule::ShowInformation() {
    const QPointer<ProductTransactionModule> module = GetFirstAvailableTransactionModule();
    // Unlike ShowInfoAndTransact, a chest is still described when nothing can pay for it: the
    // localized text takes the place of the price, and no callback is passed.
    if (!module) {
        ProductChestInfoWithActionPopupGraphics::Open(productConfig_->Info(), ProductTransactionType::None,
                                                      productConfig_, Localize(cantClaimOrPurchaseLocale));
        return;
    }
    ProductChestInfoWithActionPopupGraphics::Open(productConfig_->Info(), module->TransactionType(), productConfig_,
                                                  module->PriceDisplayValue(), [module] {
                                                      if (module) module->ForceStartTransactionFromStoredAction();
                                                  });
}

void TextInfoPopupInformationModule::ShowInformation() {
    ProductInfoPopupGraphics::Open(productConfig_->Info(), productConfig_);
}

void TrinketOfOpeningPopupInformationModule::Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) {
    // Worked out at each set-up, so the holder disappears at the first set-up after the player
    // gets the trinket.
    if (holder) holder->setVisible(!CreditAuthentication::HasTrinketOfOpening());
    ProductInformationModule::Setup(std::move(config), analytics);
}

void TrinketOfOpeningPopupInformationModule::ShowInformation() {
    if (trinketProduct.isEmpty()) return;
    // The last slash divides archive from name: "a/b/c" loads "c" from the archive "a/b".
    const auto trinket =
        BundleResources::LoadAsset<ProductConfig>(trinketProduct.section('/', 0, -2), trinketProduct.section('/', -1));
    ProductConfirmPopupInfo info = DescribedBy(trinket);
    info.Cta = Localize(ctaLocale);
    // The texts and icon stay the trinket's, while the popup carries the card's own product. Its
    // button leads to the store section and starts no transaction.
    info.ProductConfig = productConfig_;
    ProductInfoWithActionPopupGraphics::Open(
        std::move(info), [] { StoreGraphics::Open(StoreAnchor::TrinketsSection, PurchaseOfferLocation::None); });
}

REGISTER_QML_TYPES(ProductInfoPopupInformationModule, TrinketInfoActionInformationModule,
                   ChestInfoActionInformationModule, TextInfoPopupInformationModule,
                   TrinketOfOpeningPopupInformationModule);

}  // namespace vellmoor
