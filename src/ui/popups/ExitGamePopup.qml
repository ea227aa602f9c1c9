import QtQuick
import Vellmoor

PopupExitGameGraphics {
    frame: frame
    acceptButton: choice.confirm
    extraCloseButtons: [choice.deny]

    DialogFrame {
        id: frame
        titleKey: "popup_exit_title"

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "campfire"; size: 96 }
        Body { width: parent.width; key: "popup_exit_description"; size: 22 }
        ChoiceButtons {
            id: choice
            denyKey: "popup_exit_stay"
            denyTone: Theme.gold
            confirmKey: "popup_exit_leave"
            confirmTone: Theme.red
        }
    }
}
