import QtQuick
import Vellmoor

CurrencyTokenGraphics {
    property alias source: image.source

    width: 44
    height: 44
    currencyImage: image
    delayAfterAnimation: 0.1

    Picture { id: image; anchors.fill: parent; source: "ui/art/coin"; oversampling: 1.2 }
}
