import QtQuick
import Vellmoor

// One product of a bundle on a line of its own: its picture, how many of it come in the bundle, and its name.
OfferBundleProductInfoGraphics {
    id: row

    width: 424
    height: 58
    nameLabel: name
    countLabel: count
    icon: picture
    useProductAlternativeIcon: false
    nonCurrencyCountPrefix: "x"

    Plate { anchors.fill: parent; radius: 14; tone: Theme.plum }
    Picture { id: picture; x: 10; anchors.verticalCenter: parent.verticalCenter; width: 50; height: 50 }
    Row {
        x: 72
        width: row.width - 84
        height: parent.height
        spacing: 14

        Caption {
            id: count
            anchors.verticalCenter: parent.verticalCenter
            maxWidth: 120
            height: 40
            wrap: false
            size: 28
            color: Theme.gold
        }
        Caption {
            id: name
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - count.width - parent.spacing
            height: 44
            align: Qt.AlignLeft | Qt.AlignVCenter
            size: 20
        }
    }
}
