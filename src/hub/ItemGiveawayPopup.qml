import QtQuick
import Vellmoor

ItemGiveawayPopupGraphics {
    frame: frame
    closeButton: frame.closeButton
    outsideCloseButton: frame.outsideButton
    extraCloseButtons: [openGiftsButton]

    PopupFrame {
        id: frame
        titleKey: "item_giveaway_title"
        contentHeight: 520

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -20; width: 300; height: 300; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.45 }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 240; height: 240; source: "ui/art/rays"; opacity: 0.5 }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 180; height: 180; source: "ui/art/chest_golden_closed" }
        Plate {
            y: 236
            width: parent.width
            height: 180
            tone: Theme.parchment

            Body {
                anchors { fill: parent; margins: 18 }
                parchment: true
                size: 21
                key: "item_giveaway_content"
            }
        }
        TextButton {
            id: openGiftsButton
            objectName: "openGiftsButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 280
            height: 74
            key: "item_giveaway_cta"
        }
    }
}
