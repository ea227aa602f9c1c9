import QtQuick
import Vellmoor

// What the character on its left says.
Cutout {
    id: balloon

    readonly property alias label: words

    radius: 14
    topColor: Theme.cream

    Cutout {
        x: 1.5
        y: balloon.height - 36
        points: [0, -10, -16, 10, 0, 10]
        topColor: Theme.cream
        open: true

        Rectangle { x: -0.5; y: -8; width: 3; height: 16; color: Theme.cream }
    }
    Body { id: words; anchors { fill: parent; margins: 8; leftMargin: 14; rightMargin: 14 } parchment: true }
}
