import QtQuick
import Vellmoor

// Announces a piggy bank level, with a way to look at it.
PiggyBankUnlockPopupGraphics {
    frame: frame
    unlockedPigIcon: icon
    title: frame.titleLabel
    description: description
    viewButton: view

    PopupFrame {
        id: frame
        objectName: "piggyBankUnlockFrame"
        tone: Theme.gold
        contentHeight: 470

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            height: 240
            source: "piggy-bank/art/unlock"
        }
        Picture {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 170
            height: 170
            oversampling: 1.2
        }
        Body {
            id: description
            objectName: "piggyBankUnlockDescription"
            y: 256
            width: parent.width
            height: 112
        }
        TextButton {
            id: view
            objectName: "piggyBankView"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 240
            height: 76
            key: "piggy_bank.view"
        }
    }
}
