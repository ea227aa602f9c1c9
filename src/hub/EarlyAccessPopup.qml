import QtQuick
import Vellmoor

EarlyAccessPopupGraphics {
    frame: frame
    contentLocale: "early_access_content"
    ctaLocale: "early_access_cta"
    textRevealPlayer: story
    advanceButton: advanceButton
    buttonsHolder: holder

    PopupFrame {
        id: frame
        titleKey: "early_access_title"
        closable: false
        contentHeight: 590

        Picture { x: 72; y: -30; width: 280; height: 280; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.4 }
        Picture { x: 150; y: -24; width: 250; height: 250; source: "hub/world-previews/world_1" }
        Figure { x: 24; y: 10; width: 160; height: 200; source: "character/anim/swordsman/swordsman"; fit: true }
        Plate {
            y: 222
            width: parent.width
            height: 276
            tone: Theme.parchment

            Body {
                id: story
                anchors { fill: parent; margins: 18 }
                parchment: true
                size: 22
                align: Qt.AlignLeft | Qt.AlignVCenter
            }
        }
        Item {
            id: holder
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 280
            height: 74

            TextButton { id: advanceButton; anchors.fill: parent }
        }
    }
}
