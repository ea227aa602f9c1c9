import QtQuick
import Vellmoor

GameInitializationGraphics {
    progressBarUpdater: progress
    debugLoadingText: loadingText
    failureText: failureText

    TitleScenery { anchors.fill: parent }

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
    Caption { id: failureText; x: 40; y: 886; width: 460; height: 60; color: Theme.gold }
}
