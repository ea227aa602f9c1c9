import QtQuick
import Vellmoor

// Three action points, `remaining` of them unspent.
Row {
    id: actions

    property int remaining: 3

    spacing: 8

    Repeater {
        model: 3

        Cutout {
            required property int index
            readonly property color tone: index < actions.remaining ? Theme.gold : Theme.panel

            width: 40
            height: 54
            points: [20, 0, 40, 27, 20, 54, 0, 27]
            topColor: Theme.light(tone)
            bottomColor: Theme.dark(tone)
        }
    }
}
