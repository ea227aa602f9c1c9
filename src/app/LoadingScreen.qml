import QtQuick
import Vellmoor

GameInitializationGraphics {
    progressBarUpdater: progress
    debugLoadingText: loadingText
    failurePanel: failure
    failureText: failureText
    restoreButton: restore
    afreshButton: afresh
    quitButton: quit

    TitleScenery { anchors.fill: parent }

    // Hands the reminders to the desktop whenever the game loses focus, from now to the end of the run.
    LocalNotificationComponent {}

    Pill {
        x: 110
        y: 822
        width: 320
        height: 26

        ScaledProgressBarUpdater {
            id: progress
            anchors { fill: parent; margins: 4 }
            scaleTarget: fill

            Plate {
                id: fill
                anchors.fill: parent
                transformOrigin: Item.Left
                tone: Theme.gold
                radius: height / 2
                outline: 0
            }
        }
    }

    Caption { id: loadingText; x: 70; y: 854; width: 400; size: 20 }

    // Why the game does not start, and what the player can do about it.
    Panel {
        id: failure
        objectName: "failure"
        visible: false
        x: 30
        y: 272
        width: 480
        height: choices.height + 64

        Column {
            id: choices
            x: 32
            y: 32
            width: parent.width - 64
            spacing: 18

            // Long paths make the text shrink rather than push the buttons off the screen.
            Body { id: failureText; width: parent.width; height: 232; wrap: true; size: 19 }
            TextButton { id: restore; objectName: "restore"; width: parent.width; height: 60; key: "startup_button_restore" }
            TextButton {
                id: afresh
                objectName: "afresh"
                width: parent.width
                height: 60
                key: "startup_button_afresh"
                tone: Theme.purple
            }
            TextButton {
                id: quit
                objectName: "quit"
                width: parent.width
                height: 60
                key: "startup_button_quit"
                tone: Theme.purple
            }
        }
    }
}
