#pragma once

#include "core/constants/purchase_offer_location.h"
#include "offers/purchases/iap_types.h"
#include "platform/assets/picture.h"
#include "platform/text/label.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

struct ProductConfig;
class PurchasePopupBlessingGraphics;

// A lasting gift beside the full blessing, each with its price, its information and its buy button.
class PurchasePopupBodyBlessingGraphics : public View {
    Q_OBJECT

public:
    VIEW_VALUE(QString, fullBlessingIAP, "FullBlessing")
    VIEW_VALUE(QString, fullBlessingInfoKey, "store.full_blessing.info")
    VIEW_VALUE(QString, fullBlessingTitleKey, "store.full_blessing.title")
    VIEW_REF(Label, titleLabel)
    VIEW_REF(Label, titleLabelFullBlessing)
    VIEW_REF(Label, descriptionLabel)
    VIEW_REF(Picture, icon)
    VIEW_REF(Picture, iconFullBlessing)
    // What each card holds, under its picture.
    VIEW_REF(Label, infoLabelGift)
    VIEW_REF(Label, contentsLabelFullBlessing)
    // The full blessing's three trinkets and its end of adverts.
    VIEW_LIST(Picture, contentIconsFullBlessing)
    VIEW_VALUE(QString, fullBlessingDescriptionKey, "store.full_blessing.description")
    VIEW_REF(Label, priceLabelGift)
    VIEW_REF(Label, priceLabelFullBlessing)
    VIEW_REF(Button, infoButtonGift)
    VIEW_REF(Button, infoButtonFullBlessing)
    VIEW_REF(Button, closeButton)
    VIEW_REF(Button, buyButtonGift)
    VIEW_REF(Button, buyButtonBlessing)

    void Setup(PurchasePopupBlessingGraphics* popup, IAPType item, QString name, QString description, QString info,
               PurchaseOfferLocation offerLocation);

private:
    IAPType FullBlessing() const;
    Task<> Close();
    // The product's own item closes the popup as it buys; the full blessing first waits for it to have gone.
    Task<> Buy(IAPType item, QString title, bool waitsForClose);

    QPointer<PurchasePopupBlessingGraphics> popup_;
    IAPType item_ = IAPType::GiftOfAbundance;
    QString info_;
    PurchaseOfferLocation offerLocation_ = PurchaseOfferLocation::None;
    bool isBuying_ = false;
};

// Offers a product's lasting gift for real money, or the full blessing that holds every gift.
class PurchasePopupBlessingGraphics : public PopupGraphics {
    Q_OBJECT

public:
    // Opens nothing, with an error, for a product without a real-money price.
    static Task<> Open(Ref<ProductConfig> product, PurchaseOfferLocation location);

    VIEW_REF(PurchasePopupBodyBlessingGraphics, completeBody)

private:
    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override {}

    IAPType item_ = IAPType::GiftOfAbundance;
    QString productName_;
    QString productInfo_;
    QString productDescription_;
    PurchaseOfferLocation offerLocation_ = PurchaseOfferLocation::None;
};

}  // namespace vellmoor
