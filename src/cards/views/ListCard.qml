import QtQuick
import Vellmoor

CardDeckViewerGraphics {
    id: card

    width: 148
    height: width * 1.4
    face: face
    infoButton: info
    actionButton: pick
    blockObject: lock
    blockTouchObject: shield
    priceObject: price
    adsObject: ad
    giftObject: gift
    blockText: reason
    priceTag: coins.label

    CardFace { id: face }
    Button { id: pick; anchors.fill: parent; sound: "TouchingCard" }
    Rectangle {
        id: lock
        anchors.fill: parent
        radius: card.width / 11
        color: "#99120c19"
        visible: false

        Icon { x: (card.width - width) / 2; y: 12; name: "ui/art/padlock"; size: 38 }
        Caption { id: reason; x: 10; y: 48; width: card.width - 20; height: 42 }
    }
    PointerArea { id: shield; anchors.fill: parent; visible: false }
    Pill {
        id: price
        x: (card.width - width) / 2 - 6
        y: card.height - 14
        width: 96
        height: 34
        visible: false

        IconAmount { id: coins; anchors.centerIn: parent; icon: "ui/art/coin"; size: 26; visible: !ad.visible && !gift.visible }
        IconAmount { id: ad; anchors.centerIn: parent; icon: "ad"; label.key: "ui.free"; size: 24; visible: false }
        IconAmount { id: gift; anchors.centerIn: parent; icon: "store/art/gift_abundance"; label.key: "ui.free"; size: 24; visible: false }
    }
    CardInfoButton { id: info }
}
