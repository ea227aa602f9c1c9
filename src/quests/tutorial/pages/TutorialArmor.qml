import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchHero { x: 22; y: 50 }
    Icon {
        x: 160
        y: 120
        size: 96
        name: "shield"

        Title { anchors.centerIn: parent; text: "6"; size: 38 }
    }
    ProgressBar { x: 38; y: 260; width: 120; height: 20; tone: Theme.red; value: 1 }
    SketchFoe { x: 286; y: 130; name: "filch"; intention: "sword"; amount: "6" }
}
