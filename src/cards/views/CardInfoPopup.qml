import QtQuick
import Vellmoor

PopupCardInfoGraphics {
    frame: frame
    card: card
    details: details
    keywordsText: keywords
    actionButton: take

    DialogFrame {
        id: frame
        titleKey: "card_info_title"
        tone: Theme.blue
        spacing: 16

        Item {
            width: parent.width
            height: card.height + 14

            CardView { id: card; anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 272 }
        }
        Body { id: details; width: parent.width }
        Body { id: keywords; width: parent.width; size: 18; color: Theme.muted }
        TextButton { id: take; anchors.horizontalCenter: parent.horizontalCenter; key: "card_info_take" }
    }
}
