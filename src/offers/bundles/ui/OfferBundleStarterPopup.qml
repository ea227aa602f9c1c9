import QtQuick
import Vellmoor

// The starter bundle, offered once the first items have been worn.
OfferBundlePopupGraphics {
    frame: frame
    titleLabel: frame.titleLabel
    extraCloseButtons: [offer.closeButton]
    countdownLabel: offer.countdownLabel
    priceLabel: offer.priceLabel
    noDiscountPriceLabel: offer.noDiscountPriceLabel
    discountPercentageLabel: offer.discountPercentageLabel
    discountHolder: offer.discountHolder
    purchaseButton: offer.purchaseButton
    transactionFeedback: offer.transactionFeedback
    infoGraphicsTemplate: Component { OfferBundleProductRow { } }
    infoGraphicsTemplateCurrency: Component { OfferBundleProductRow { nonCurrencyCountPrefix: "" } }
    infoHolder: offer.infoHolder
    chestIcon: offer.chestIcon
    chestIconBackground: offer.chestIconBackground
    durationEndLabel: offer.durationEndLabel
    closeLabel: offer.closeLabel
    ctaLabel: offer.ctaLabel

    PopupFrame {
        id: frame
        tone: Theme.gold
        contentHeight: 640

        OfferBundleOffer { id: offer; tone: Theme.gold }
    }
}
