import QtQuick
import Vellmoor

EquipBlockedByCharacterPopupGraphics {
    objectName: "equipBlockedByCharacterPopup"
    frame: frame
    messageText: message
    messageLocalizationKey: "popup_equipment_blocked_by_character"
    heroIcon: portrait.picture
    extraCloseButtons: [okButton]

    DialogFrame {
        id: frame
        titleKey: "popup_equipment_blocked_title"
        tone: Theme.red

        Portrait { id: portrait; anchors.horizontalCenter: parent.horizontalCenter; size: 128 }
        Body { id: message; width: parent.width; size: 22 }
        TextButton { id: okButton; objectName: "blockedOkButton"; anchors.horizontalCenter: parent.horizontalCenter; key: "popup_button_ok" }
    }
}
