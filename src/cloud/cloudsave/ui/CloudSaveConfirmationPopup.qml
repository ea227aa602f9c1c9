import QtQuick
import Vellmoor

// Once more before the chosen save replaces the other one for good.
CloudSaveConfirmationPopupGraphics {
    frame: frame
    saveDataGraphics: chosen
    declineButton: decline
    warningLabel: warning
    extraCloseButtons: [decline]

    PopupFrame {
        id: frame
        titleKey: "cloudsave_confirm_title"
        tone: Theme.gold
        panelWidth: 440
        contentHeight: chosen.height + warning.height + decline.height + 2 * Theme.gap

        SaveDataPanel {
            id: chosen
            objectName: "chosenSave"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            chooseKey: "cloudsave_confirm_keep"
            chooseTone: Theme.gold
        }
        Body {
            id: warning
            anchors { top: chosen.bottom; topMargin: Theme.gap }
            width: parent.width
            height: 56
            size: 19
        }
        TextButton {
            id: decline
            anchors { top: warning.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            width: 240
            height: 62
            key: "cloudsave_confirm_back"
            tone: Theme.purple
        }
    }
}
