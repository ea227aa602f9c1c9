import QtQuick
import Vellmoor

// Two saves disagree: the one on this device and the one in the cloud, side by side, for the player to keep one.
ConflictResolverGraphics {
    frame: frame
    localSaveHolder: localSave
    remoteSaveHolder: remoteSave

    PopupFrame {
        id: frame
        titleKey: "cloudsave_conflict_title"
        tone: Theme.blue
        closable: false
        panelWidth: 516
        contentHeight: header.height + question.height + saves.height + 2 * Theme.gap

        Picture {
            id: header
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 112
            source: "cloud-save/art/conflict_header"
        }
        Body {
            id: question
            anchors { top: header.bottom; topMargin: Theme.gap }
            width: parent.width
            height: 56
            size: 19
            key: "cloudsave_conflict_description"
        }
        Row {
            id: saves
            anchors { top: question.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            spacing: 16

            SaveDataPanel { id: localSave; objectName: "localSave"; width: 222; chooseKey: "cloudsave_choose_local"; chooseTone: Theme.green }
            SaveDataPanel { id: remoteSave; objectName: "remoteSave"; width: 222; remote: true; chooseKey: "cloudsave_choose_cloud"; chooseTone: Theme.blue }
        }
    }
}
