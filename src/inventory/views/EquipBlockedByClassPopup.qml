import QtQuick
import Vellmoor

EquipBlockedByClassPopupGraphics {
    objectName: "equipBlockedByClassPopup"
    frame: frame
    messageText: message
    messageLocalizationKey: "popup_equipment_blocked_by_class"
    extraCloseButtons: [okButton]

    DialogFrame {
        id: frame
        titleKey: "popup_equipment_blocked_title"
        tone: Theme.red

        Body { id: message; width: parent.width; size: 22 }
        TextButton { id: okButton; objectName: "blockedOkButton"; anchors.horizontalCenter: parent.horizontalCenter; key: "popup_button_ok" }
    }
}
