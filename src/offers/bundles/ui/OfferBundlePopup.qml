import QtQuick
import Vellmoor

// An offer bundle's popup; its scenes differ by their tone.
OfferBundlePopupGraphics {
    id: root
    property color tone: Theme.gold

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
        tone: root.tone
        // A longer text, such as a wrapped line of the bundle's call to action, makes the panel taller.
        contentHeight: offer.height

        OfferBundleOffer { id: offer; tone: root.tone }
    }
}
