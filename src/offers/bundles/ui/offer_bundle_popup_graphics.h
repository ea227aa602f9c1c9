#pragma once

#include "offers/bundles/i_bundle.h"
#include "offers/bundles/offer_bundle.h"
#include "platform/assets/picture.h"
#include "ui/popups/popup_graphics.h"
#include "ui/time/countdown_label_graphics.h"

namespace vellmoor {

struct BundleRewardProductEntry;

// One product of a bundle's popup: its picture, its name and how many of it the bundle gives.
class OfferBundleProductInfoGraphics : public View {
    Q_OBJECT

public:
    VIEW_REF(Label, nameLabel)
    VIEW_REF(Label, countLabel)
    VIEW_REF(Picture, icon)
    VIEW_VALUE(bool, useProductAlternativeIcon, false)
    // Before the quantity of a product that is not currency: "x2".
    VIEW_VALUE(QString, nonCurrencyCountPrefix, "x")

    void Setup(const BundleRewardProductEntry& entry);
};

// A bundle's offer: its products, its price beside the full price, the share saved and the time left, and the button
// that buys it. A bought bundle's popup stays until its rewards have been given, then closes by itself.
class OfferBundlePopupGraphics : public CloseablePopupGraphics {
    Q_OBJECT

public:
    // Completes when the popup has been pushed; `onClose` runs once it has gone, whichever way. A popup opened to
    // give a bundle that was already paid for cannot be closed until the reward has been given.
    static Task<> Open(vellmoor::OfferBundle bundle, std::function<void()> onClose = {}, bool delivering = false);
    // Completes when the popup has gone.
    static Task<> OpenAndWaitClosure(vellmoor::OfferBundle bundle);
    // "OfferBundleStarterPopup" or "OfferBundleStrugglePopup"; throws for any other value.
    static QString GetOfferBundleSceneName(vellmoor::OfferBundle bundle);
    // The share saved, in whole percent rounded down, as the badge shows it.
    static int DiscountPercentage(const Decimal& discountRatio);

    VIEW_REF(CountdownLabelGraphics, countdownLabel)
    VIEW_REF(Label, priceLabel)
    VIEW_REF(Label, noDiscountPriceLabel)
    VIEW_REF(Label, discountPercentageLabel)
    // Hidden while there is no discount to show.
    VIEW_OPTIONAL_REF(QQuickItem, discountHolder)
    VIEW_VALUE(QString, percentageSuffix, "%")
    VIEW_REF(Button, purchaseButton)
    // Shown while a purchase runs.
    VIEW_REF(QQuickItem, transactionFeedback)
    VIEW_VALUE(QString, failureMessageKey, "offer_bundles.purchase_failed")
    VIEW_REF(QQmlComponent, infoGraphicsTemplate)
    VIEW_REF(QQmlComponent, infoGraphicsTemplateCurrency)
    VIEW_REF(QQuickItem, infoHolder)
    VIEW_VALUE(bool, hasDynamicChestIcon, true)
    VIEW_OPTIONAL_REF(Picture, chestIcon)
    VIEW_OPTIONAL_REF(Picture, chestIconBackground)
    VIEW_REF(Label, titleLabel)
    VIEW_REF(Label, durationEndLabel)
    VIEW_REF(Label, closeLabel)
    VIEW_REF(Label, ctaLabel)

    vellmoor::OfferBundle Bundle() const { return offerBundle_; }
    bool IsBusy() const { return isBusy_; }
    bool HasPurchased() const { return hasPurchased_; }
    // Once its opening animation has ended and its buttons are wired.
    bool HasOpened() const { return isOpen_; }

private:
    void AwakeFirstSetup() override;
    void CloseablePopupAfterOpeningSetup() override;
    void OnDestroy() override;
    void AfterClosure() override;

    void TryPurchase();
    void OnPurchaseEnded(bool succeeded, const QString& reason);
    void OnRewardGiven(vellmoor::OfferBundle bundle);
    void StartCountdown();
    void SetBusy(bool busy);

    vellmoor::OfferBundle offerBundle_ = vellmoor::OfferBundle::None;
    std::function<void()> onClose_;
    bool delivering_ = false;
    Ref<IBundle> bundle_;
    BundlePricesAndDiscount pricesAndDiscount_;
    bool isBusy_ = false;
    bool hasPurchased_ = false;
    bool rewardGiven_ = false;
    bool isOpen_ = false;
};

}  // namespace vellmoor
