import QtQuick
import Vellmoor

// An in-app item sold outside the store's cards: one its opener describes, or the coin pack of a shortage.
PurchasePopupGraphics {
    frame: frame
    simpleBody: simple
    completeBody: complete

    PopupFrame {
        id: frame
        titleKey: "store.purchase_title"
        tone: Theme.gold
        contentHeight: 490

        PurchasePopupBody { id: simple; anchors.fill: parent; closeButton: frame.closeButton }
        PurchasePopupBody { id: complete; anchors.fill: parent; closeButton: frame.closeButton; isNotEnoughIAP: true }
    }
}
