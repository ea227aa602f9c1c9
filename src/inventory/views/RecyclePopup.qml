import QtQuick
import Vellmoor

PopupRecycleGraphics {
    objectName: "recyclePopup"
    frame: frame
    equipmentFrame: before
    recycleResult: result
    recycleButton: choice.confirm
    extraCloseButtons: [choice.deny]

    DialogFrame {
        id: frame
        titleKey: "popup_recycle_title"
        tone: Theme.red

        Body { width: parent.width; size: 20; key: "popup_recycle_description" }
        RecycleResultGraphics {
            id: result
            width: parent.width
            height: 210
            equipmentFrame: after
            scLabel: coins.label
            tokenLabel: tokenAmount
            equipTokenGraphics: token
            tokenContainer: tokens

            ItemFrame { id: before; objectName: "recycleCurrentTile"; x: 40; size: 120 }
            Icon { x: (parent.width - width) / 2; y: 36; size: 48; name: "arrow_right" }
            ItemFrame { id: after; objectName: "recycleResultTile"; x: parent.width - 160; size: 120 }
            Well {
                y: 142
                width: parent.width
                height: 68

                Row {
                    anchors.centerIn: parent
                    spacing: 24

                    Caption { height: 44; maxWidth: 150; size: 22; key: "popup_recycle_refund"; wrap: false }
                    IconAmount { id: coins; objectName: "recycleCoins"; icon: "ui/art/coin"; size: 40 }
                    Row {
                        id: tokens
                        objectName: "recycleTokens"
                        spacing: 6

                        EquipToken { id: token; size: 40 }
                        Caption { id: tokenAmount; height: 40; size: 27; wrap: false }
                    }
                }
            }
        }
        ChoiceButtons { id: choice; objectName: "recycleChoice"; denyKey: "ui.cancel"; confirmKey: "popup_recycle_confirm_button"; confirmTone: Theme.red }
    }
}
