import QtQuick
import Vellmoor

// What was just bought, in a burst of light.
PurchaseSuccessConfirmationGraphics {
    frame: frame
    productTitleText: title
    productImage: picture
    okButton: okButton
    equipIconAssembler: assembler

    DialogFrame {
        id: frame
        titleKey: "store.purchase_success_title"
        tone: Theme.green

        Item {
            width: parent.width
            height: 210

            Picture { anchors.centerIn: parent; width: 260; height: 260; source: "ui/art/rays"; tint: Theme.gold; opacity: 0.5 }
            Picture { anchors.centerIn: parent; width: 210; height: 210; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.6 }
            Picture { id: picture; anchors.centerIn: parent; width: 160; height: 160 }
            StoreEquipIconAssembler {
                id: assembler
                anchors.centerIn: parent
                width: 140
                height: 140
                visible: false
                itemFrameController: tile

                ItemFrame { id: tile; size: 140; badges: true }
            }
        }
        Title { id: title; width: parent.width; size: Theme.headingSize }
        TextButton { id: okButton; objectName: "okButton"; anchors.horizontalCenter: parent.horizontalCenter; key: "ui.ok"; tone: Theme.gold }
    }
}
