import QtQuick
import Vellmoor

// A lasting gift, or the full blessing that holds every gift and ends the adverts.
PurchasePopupBlessingGraphics {
    frame: frame
    completeBody: body

    PopupFrame {
        id: frame
        titleKey: "store.blessing_title"
        tone: Theme.purple
        contentHeight: 500

        PurchasePopupBodyBlessingGraphics {
            id: body
            anchors.fill: parent
            titleLabel: giftTitle
            titleLabelFullBlessing: blessingTitle
            descriptionLabel: description
            icon: giftPicture
            iconFullBlessing: blessingPicture
            infoLabelGift: giftContents
            contentsLabelFullBlessing: blessingContents
            contentIconsFullBlessing: [blessingTrinket1, blessingTrinket2, blessingTrinket3, blessingNoAds]
            priceLabelGift: buyGift.label
            priceLabelFullBlessing: buyBlessing.label
            infoButtonGift: giftInfo
            infoButtonFullBlessing: blessingInfo
            closeButton: frame.closeButton
            buyButtonGift: buyGift
            buyButtonBlessing: buyBlessing

            Body { id: description; width: parent.width; height: 70; size: 20 }
            Item {
                y: 84
                width: (parent.width - 44) / 2
                height: 400

                Plate { anchors.fill: parent; tone: Theme.blue; outline: 3; outlineColor: Theme.ink }
                Caption { id: giftTitle; x: 8; y: 8; width: parent.width - 16; height: 56; size: 20 }
                Picture { id: giftPicture; anchors.horizontalCenter: parent.horizontalCenter; y: 66; width: 112; height: 112 }
                IconButton { id: giftInfo; objectName: "giftInfo"; x: parent.width - 48; y: 70; size: 40; icon: "info" }
                Caption { id: giftContents; objectName: "giftContents"; x: 12; y: 186; width: parent.width - 24; height: 128; size: 18 }
                TextButton {
                    id: buyGift
                    objectName: "buyGift"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                    width: parent.width - 24
                    height: 60
                    tone: Theme.green
                }
            }
            Item {
                x: parent.width / 2 + 22
                y: 84
                width: (parent.width - 44) / 2
                height: 400

                Picture { anchors.centerIn: parent; width: parent.width * 1.2; height: width; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.35 }
                Plate { anchors.fill: parent; tone: Theme.purple; outline: 3; outlineColor: Theme.gold }
                Caption { id: blessingTitle; x: 8; y: 8; width: parent.width - 16; height: 56; size: 20; color: Theme.gold }
                Picture { id: blessingPicture; anchors.horizontalCenter: parent.horizontalCenter; y: 66; width: 112; height: 112 }
                IconButton { id: blessingInfo; objectName: "blessingInfo"; x: parent.width - 48; y: 70; size: 40; icon: "info" }
                Row {
                    objectName: "blessingContentIcons"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 188
                    spacing: 4

                    Plate { width: 42; height: 42; radius: 21; tone: Theme.plum; Picture { id: blessingTrinket1; anchors { fill: parent; margins: 5 } } }
                    Plate { width: 42; height: 42; radius: 21; tone: Theme.plum; Picture { id: blessingTrinket2; anchors { fill: parent; margins: 5 } } }
                    Plate { width: 42; height: 42; radius: 21; tone: Theme.plum; Picture { id: blessingTrinket3; anchors { fill: parent; margins: 5 } } }
                    Plate { width: 42; height: 42; radius: 21; tone: Theme.plum; Picture { id: blessingNoAds; anchors { fill: parent; margins: 5 } } }
                }
                Caption { id: blessingContents; objectName: "blessingContents"; x: 12; y: 238; width: parent.width - 24; height: 76; size: 18 }
                TextButton {
                    id: buyBlessing
                    objectName: "buyBlessing"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                    width: parent.width - 24
                    height: 60
                    tone: Theme.gold
                }
            }
            // Between the two pictures, clear of what the cards hold.
            Plate {
                x: (parent.width - width) / 2
                y: 182
                width: 48
                height: 48
                radius: 24
                tone: Theme.plum
                outline: 2
                outlineColor: Theme.gold

                Caption { anchors.centerIn: parent; width: 40; size: 18; color: Theme.gold; key: "store.blessing_or" }
            }
        }
    }
}
