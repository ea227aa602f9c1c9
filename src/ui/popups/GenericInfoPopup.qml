import QtQuick
import Vellmoor

GenericInfoPopupGraphics {
    frame: frame
    infoText: infoText
    extraCloseButtons: [okButton]

    DialogFrame {
        id: frame
        titleKey: "popup_info_title"
        tone: Theme.blue

        Body { id: infoText; width: parent.width; size: 22 }
        TextButton { id: okButton; anchors.horizontalCenter: parent.horizontalCenter; key: "popup_button_ok" }
    }
}
