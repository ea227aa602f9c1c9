import QtQuick
import Vellmoor

// One save: where it lies, when it was last played, how far it got and what its wallet holds.
SaveDataGraphics {
    id: panel

    // The side it shows until told otherwise.
    property bool remote: false
    property alias chooseKey: choose.key
    property alias chooseTone: choose.tone

    cloudSaveIcon: cloudSide
    localSaveIcon: localSide
    lastPlayLabel: lastPlayed
    playerAdventuresLabel: adventures
    highscoreLabel: best
    coinsLabel: coins.label
    gemsLabel: gems.label
    chooseSaveButton: choose

    implicitWidth: 222
    implicitHeight: 430

    Plate {
        anchors.fill: parent
        tone: cloudSide.visible ? Theme.blue : Theme.plum
    }
    Column {
        id: origin
        y: 10
        width: parent.width

        Column {
            id: cloudSide
            width: parent.width
            visible: panel.remote

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 84; height: 84; source: "cloud-save/art/cloud_save" }
            Title { width: parent.width - 16; anchors.horizontalCenter: parent.horizontalCenter; size: 22; key: "cloudsave_cloud_save" }
        }
        Column {
            id: localSide
            width: parent.width
            visible: !panel.remote

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 84; height: 84; source: "cloud-save/art/local_save" }
            Title { width: parent.width - 16; anchors.horizontalCenter: parent.horizontalCenter; size: 22; key: "cloudsave_local_save" }
        }
    }
    Well {
        id: figures
        anchors { top: origin.bottom; topMargin: 8; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 20
        height: facts.height + 16

        Column {
            id: facts
            y: 8
            width: parent.width - 16
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2

            Caption { width: parent.width; size: 15; color: Theme.muted; key: "cloudsave_last_played" }
            Body { id: lastPlayed; width: parent.width; height: 26; size: 17 }
            Caption { width: parent.width; size: 15; color: Theme.muted; key: "cloudsave_adventures" }
            Body { id: adventures; width: parent.width; height: 26; size: 19 }
            Caption { width: parent.width; size: 15; color: Theme.muted; key: "cloudsave_best_progress" }
            Body { id: best; width: parent.width; height: 48; size: 17 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14

                IconAmount { id: coins; icon: "ui/art/coin"; size: 26 }
                IconAmount { id: gems; icon: "ui/art/gem"; size: 26 }
            }
        }
    }
    TextButton {
        id: choose
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        width: parent.width - 24
        height: 58
        size: 20
        key: "cloudsave_choose"
    }
}
