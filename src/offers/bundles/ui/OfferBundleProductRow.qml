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
    Caption {
        id: count
        x: 72
        width: 104
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        align: Qt.AlignLeft | Qt.AlignVCenter
        size: 28
        color: Theme.gold
    }
    Caption {
        id: name
        x: 180
        width: row.width - 192
        height: 44
        anchors.verticalCenter: parent.verticalCenter
        align: Qt.AlignLeft | Qt.AlignVCenter
        size: 20
    }
}
