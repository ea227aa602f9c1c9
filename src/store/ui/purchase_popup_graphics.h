#pragma once

#include "core/constants/purchase_offer_location.h"
#include "offers/purchases/iap_types.h"
#include "platform/assets/picture.h"
#include "platform/assets/picture_ref.h"
#include "platform/text/label.h"
#include "ui/popups/popup_graphics.h"

namespace vellmoor {

class PurchasePopupGraphics;

// What a purchase for real money ends with: the celebration or the reason it failed. Its callbacks work on copies, so
// that they outlive the popup that started the purchase.
struct IapPurchaseFeedback {
    IAPType item = IAPType::NoAds;
    QString title;
    // Empty shows the celebration's own coin purse.
    PictureRef picture;
    PurchaseOfferLocation offerLocation = PurchaseOfferLocation::None;
    // The text shown when the purchase failed for no reason of its own.
    QString failureKey = "popup_scpack_failure";
    // A lasting gift also counts for the quests and asks for a cloud upload.
    bool isLastingGift = false;

    static Task<> Show(IapPurchaseFeedback feedback, bool succeeded, PurchaseFailureReason reason);
};

// One in-app item with its price, a buy button, its information and the way to the store.
class PurchasePopupBodyGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, titleLabel)
    VIEW_REF(Label, subtitleLabel)
    VIEW_REF(Label, descriptionLabel)
    VIEW_REF(Picture, icon)
    VIEW_REF(Label, priceLabel)
    VIEW_OPTIONAL_REF(Button, goToStoreButton)
    VIEW_REF(Button, infoButton)
    VIEW_REF(Button, closeButton)
    VIEW_OPTIONAL_REF(Button, buyButton)
    // Sells the coin pack of a shortage.
    VIEW_VALUE(bool, isNotEnoughIAP, false)

    void Setup(PurchasePopupGraphics* popup, IAPType item, PictureRef picture, QString name, QString descriptionKey,
               QString infoKey, QString amount, PurchaseOfferLocation offerLocation);
    Task<> Close();

private:
    void OnBuyButtonClicked();
    Task<> Buy();
    void OpenProductInfo();
    void OnGoToStoreButtonClicked();
    void OnDestroy() override;

    QPointer<PurchasePopupGraphics> popup_;
    IAPType item_ = IAPType::NoAds;
    QString infoKey_;
    PurchaseOfferLocation offerLocation_ = PurchaseOfferLocation::None;
    bool isBuying_ = false;
};

// What the purchase popup shows: an item in the simple body, or else the shortage pack in the complete one.
struct PurchasePopupOffer {
    bool isInStore = false;
    IAPType item = IAPType::ScNotEnoughPack;
    PictureRef picture;
    QString name;
    QString descriptionKey;
    QString infoKey;
    QString amount;
    PurchaseOfferLocation offerLocation = PurchaseOfferLocation::None;
};

// Sells one in-app item outside the store's cards: an item that its opener describes, or the coin pack of a shortage.
class PurchasePopupGraphics : public PopupGraphics {
    Q_OBJECT

public:
    static constexpr auto notEnoughSCName = "product_sc_not_enough_title";
    static constexpr auto notEnoughSCDescription = "product_sc_not_enough_description";
    static constexpr auto notEnoughSCInfo = "product_sc_not_enough_info";
    static constexpr int notEnoughSCAmount = 30000;

    // The coin pack of a shortage.
    static Task<> Open(PurchaseOfferLocation offerLocation);
    static Task<> Open(IAPType item, PictureRef picture, QString name, QString descriptionKey, QString infoKey,
                       QString amount, PurchaseOfferLocation offerLocation);

    VIEW_REF(PurchasePopupBodyGraphics, simpleBody)
    VIEW_REF(PurchasePopupBodyGraphics, completeBody)
    VIEW_VALUE(QString, notEnoughSCImage, "ui/art/coin_pile")

private:
    void AwakeFirstSetup() override;
    void PostOpenAnimationSetup() override {}

    // What the last Open chose, for a push without one: the shortage pack at first.
    static PurchasePopupOffer lastOffer_;
};

}  // namespace vellmoor
