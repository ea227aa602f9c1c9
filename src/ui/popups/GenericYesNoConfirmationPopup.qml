import QtQuick
import Vellmoor

GenericYesNoDialogPopupGraphics {
    frame: frame
    titleText: frame.titleLabel
    descriptionText: description
    infoText: info
    confirmationButton: choice.confirm
    denyButton: choice.deny

    DialogFrame {
        id: frame

        Body { id: description; width: parent.width; size: 22 }
        Well {
            width: parent.width
            height: Math.max(info.height, 40) + 24
            visible: info.text !== ""

            Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; name: "warning" }
            Body {
                id: info
                x: 66
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 80
                size: 18
                color: Theme.gold
                align: Qt.AlignLeft | Qt.AlignVCenter
            }
        }
        ChoiceButtons { id: choice }
    }
}
