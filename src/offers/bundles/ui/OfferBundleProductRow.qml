import QtQuick
import Vellmoor

// One product of a bundle: its picture, then its name over how many of it come in the bundle.
OfferBundleProductInfoGraphics {
    id: row

    // Currency rows show the amount alone, gold and large.
    property bool currency: false

    width: 206
    height: 70
    nameLabel: name
    countLabel: count
    icon: picture
    useProductAlternativeIcon: false
    nonCurrencyCountPrefix: "x"

    Plate { anchors.fill: parent; radius: 14; tone: Theme.plum }
    Picture { id: picture; x: 6; anchors.verticalCenter: parent.verticalCenter; width: 58; height: 58 }
    Column {
        x: 70
        width: row.width - 78
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Caption { id: count; width: parent.width; height: 28; align: Qt.AlignLeft; size: 24; color: Theme.gold }
        // Two lines for the longer names of chests.
        Caption { id: name; width: parent.width; height: 34; align: Qt.AlignLeft | Qt.AlignVCenter; size: 16 }
    }
}
