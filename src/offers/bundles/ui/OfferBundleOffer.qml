import QtQuick
import Vellmoor

// The body of a bundle's popup: the chest in its scene with the share saved, the time left, what the bundle holds,
// and the price beside the full one on the button that buys it.
Item {
    id: offer

    property color tone: Theme.gold
    readonly property alias chestIcon: chest
    readonly property alias chestIconBackground: scene
    readonly property alias discountHolder: badge
    readonly property alias discountPercentageLabel: percent
    readonly property alias durationEndLabel: endsIn
    readonly property alias countdownLabel: countdown
    readonly property alias infoHolder: products
    readonly property alias ctaLabel: cta
    readonly property alias priceLabel: buy.label
    readonly property alias noDiscountPriceLabel: fullPrice
    readonly property alias purchaseButton: buy
    readonly property alias transactionFeedback: waiting
    readonly property alias closeButton: later
    readonly property alias closeLabel: laterText

    width: 424
    height: body.height

    Column {
        id: body
        width: parent.width
        spacing: 10

        Well {
            id: header
            width: parent.width
            height: 238
            clip: true

            Picture { id: scene; anchors.fill: parent; anchors.margins: 3; stretch: true }
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 250; height: 250; source: "ui/art/rays"; tint: offer.tone; opacity: 0.4 }
            Picture { id: chest; anchors.horizontalCenter: parent.horizontalCenter; y: 56; width: 170; height: 170 }
            Item {
                id: badge
                x: parent.width - width - 4
                y: 4
                width: 112
                height: 112
                rotation: 12

                Picture { anchors.fill: parent; source: "offer-bundles/art/discount_badge" }
                Column {
                    anchors.centerIn: parent
                    Caption { anchors.horizontalCenter: parent.horizontalCenter; width: 84; size: 16; key: "offer_bundles.save" }
                    Title { id: percent; anchors.horizontalCenter: parent.horizontalCenter; width: 84; size: 30 }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Body { id: endsIn; anchors.verticalCenter: parent.verticalCenter; maxWidth: 220; wrap: false; size: 18 }
            Pill {
                anchors.verticalCenter: parent.verticalCenter
                width: countdown.width + 24
                height: 34

                CountdownLabel { id: countdown; anchors.centerIn: parent; size: 22; color: Theme.gold }
            }
        }
        Column {
            id: products
            width: parent.width
            spacing: 8
        }
        Caption { id: cta; width: parent.width; size: 18 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: fullPrice.width
                height: fullPrice.height
                visible: fullPrice.visible

                Caption { id: fullPrice; size: 22; color: Theme.muted; wrap: false }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    x: -3
                    width: parent.width + 6
                    height: 3
                    rotation: -8
                    color: Theme.red
                }
            }
            TextButton {
                id: buy
                objectName: "offerBundleBuy"
                width: 230
                height: 70
                tone: Theme.green

                Plate {
                    id: waiting
                    anchors.fill: parent
                    radius: 16
                    tone: Theme.panel
                    visible: false

                    Row {
                        anchors.centerIn: parent
                        spacing: 8

                        Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 26; RotationAnimation on rotation { from: 0; to: 360; duration: 1600; loops: Animation.Infinite } }
                        Caption { anchors.verticalCenter: parent.verticalCenter; width: 160; size: 18; key: "offer_bundles.waiting" }
                    }
                }
            }
        }
        Button {
            id: later
            objectName: "offerBundleLater"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 36

            Caption { id: laterText; anchors.centerIn: parent; width: parent.width; size: 18; color: later.down ? Theme.gold : Theme.cream }
        }
    }
}
