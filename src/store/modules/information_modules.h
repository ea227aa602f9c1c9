#pragma once

#include "store/modules/product_module.h"

// Buttons on a card that tell more of its product, some with the purchase in the popup.
namespace vellmoor {

class ProductInfoPopupInformationModuleBase : public ProductInformationModule {
    Q_OBJECT

public:
    // The popup button's text when it only closes.
    VIEW_VALUE(QString, ctaLocale, "store.info_cta_ok")

protected:
    Task<> ShowInfoAndConfirm();
    // Buys through the first available payment of the card; with none, no popup opens.
    Task<> ShowInfoAndTransact();
};

class ProductInfoPopupInformationModule : public ProductInfoPopupInformationModuleBase {
    Q_OBJECT

public:
    // "SimpleText" or "StartTransaction".
    VIEW_VALUE(QString, actionType, "SimpleText")

protected:
    void ShowInformation() override;
};

// A trinket that the player owns is only described; one that they lack can be bought from its popup.
class TrinketInfoActionInformationModule : public ProductInfoPopupInformationModuleBase {
    Q_OBJECT

protected:
    void ShowInformation() override;
};

class ChestInfoActionInformationModule : public ProductInformationModule {
    Q_OBJECT

public:
    VIEW_VALUE(QString, cantClaimOrPurchaseLocale, "store.cant_claim_or_purchase")

protected:
    void ShowInformation() override;
};

class TextInfoPopupInformationModule : public ProductInformationModule {
    Q_OBJECT

protected:
    void ShowInformation() override;
};

// Tells a player without the Trinket of Opening what it does, and leads to the store's trinkets.
class TrinketOfOpeningPopupInformationModule : public ProductInformationModule {
    Q_OBJECT

public:
    // "archive/name" of the trinket's product.
    VIEW_VALUE(QString, trinketProduct, "")
    VIEW_OPTIONAL_REF(QQuickItem, holder)
    VIEW_VALUE(QString, ctaLocale, "store.go_to_store")

    void Setup(Ref<ProductConfig> config, ModuleAnalyticsData analytics) override;

protected:
    void ShowInformation() override;
};

}  // namespace vellmoor
