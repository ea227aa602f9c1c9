import QtQuick
import Vellmoor

// One in-app item: its picture and amount, what it is, its price on the buy button, and more about it.
PurchasePopupBodyGraphics {
    id: body

    titleLabel: title
    subtitleLabel: amount
    descriptionLabel: description
    icon: picture
    priceLabel: buy.label
    infoButton: info
    buyButton: buy
    goToStoreButton: toStore

    Column {
        width: parent.width
        spacing: 14

        Title { id: title; width: parent.width; size: Theme.headingSize }
        Well {
            width: parent.width
            height: 190

            Picture { anchors.centerIn: parent; width: 230; height: 230; source: "ui/art/rays"; tint: Theme.gold; opacity: 0.35 }
            Picture { id: picture; anchors.centerIn: parent; width: 150; height: 150 }
            Caption {
                id: amount
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                width: parent.width - 20
                size: 28
                color: Theme.gold
            }
            IconButton { id: info; objectName: "purchaseInfo"; x: parent.width - 58; y: 6; size: 44; icon: "info" }
        }
        Body { id: description; width: parent.width; height: 84; size: 20 }
        TextButton {
            id: buy
            objectName: "purchaseBuy"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            tone: Theme.green
        }
        TextButton {
            id: toStore
            objectName: "purchaseToStore"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 48
            tone: Theme.blue
            key: "store.go_to_store"
        }
    }
}
