import QtQuick
import Vellmoor

// The cloud save now lies on this device; the game starts again to load it.
PopupCloudSaveExitGameGraphics {
    description: descriptionText
    confirmButton: restart

    TitleScenery { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.dim; opacity: 0.5 }

    Panel {
        x: 40
        y: 300
        width: 460
        height: content.height + 64

        Column {
            id: content
            x: 32
            y: 32
            width: parent.width - 64
            spacing: 16

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 120; source: "cloud-save/art/relaunch" }
            Title { width: parent.width; size: 30; key: "cloudsave_restart_title" }
            Body { id: descriptionText; width: parent.width; height: 110; size: 20 }
            TextButton {
                id: restart
                objectName: "restartButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 72
                icon: "cloud-save/art/relaunch"
                key: "cloudsave_restart_button"
            }
        }
    }
}
