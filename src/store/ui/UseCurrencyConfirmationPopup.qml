import QtQuick
import Vellmoor

// Spending coins or crystals: what is bought, and the price on the button that confirms it.
UseCurrencyConfirmationPopupGraphics {
    frame: frame
    titleLabel: frame.titleLabel
    image: picture
    equipIconAssembler: assembler
    nameLabel: name
    buttonSwapper: action

    DialogFrame {
        id: frame
        titleKey: "store.confirm_spend_title"
        tone: Theme.purple

        Well {
            width: parent.width
            height: 170

            Picture { anchors.centerIn: parent; width: 190; height: 190; source: "ui/art/glow"; tint: Theme.gold; opacity: 0.35 }
            Picture { id: picture; anchors.centerIn: parent; width: 150; height: 150 }
            StoreEquipIconAssembler {
                id: assembler
                anchors.centerIn: parent
                width: 130
                height: 130
                visible: false
                itemFrameController: tile

                ItemFrame { id: tile; size: 130; badges: true }
            }
        }
        Body { id: name; width: parent.width; size: 22 }
        Body { width: parent.width; size: 18; color: Theme.muted; key: "store.confirm_spend_hint" }
        ProductActionButton { id: action; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
