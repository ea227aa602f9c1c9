import QtQuick
import Vellmoor

Item {
    anchors.fill: parent

    SketchActions { x: 170; y: 24; remaining: 0 }
    SketchArrow { x: 190; y: 118; rotation: 90 }
    Plate {
        x: 102
        y: 176
        width: 220
        height: 70
        tone: Theme.gold

        Title { anchors { fill: parent; margins: 12 } key: "tutorial_end_turn_button"; size: 26 }
    }
    SketchHand { x: 304; y: 222 }
}
