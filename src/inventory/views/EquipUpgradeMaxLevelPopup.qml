import QtQuick
import Vellmoor

EquipUpgradeMaxLevelPopupGraphics {
    objectName: "equipUpgradeMaxLevelPopup"
    frame: frame
    extraCloseButtons: [okButton]

    DialogFrame {
        id: frame
        titleKey: "popup_equipment_max_level_title"
        tone: Theme.blue

        Body { objectName: "message"; width: parent.width; size: 22; key: "popup_equipment_max_level_info" }
        TextButton { id: okButton; objectName: "maxLevelOkButton"; anchors.horizontalCenter: parent.horizontalCenter; key: "popup_button_ok" }
    }
}
