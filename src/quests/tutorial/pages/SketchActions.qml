import QtQuick
import Vellmoor

// The gem that counts the action points.
Cutout {
    id: gem

    property int remaining: 3
    readonly property color tone: remaining > 0 ? Theme.gold : Theme.panel

    width: 84
    height: 84
    points: [42, 2, 82, 42, 42, 82, 2, 42]
    topColor: Theme.light(tone)
    bottomColor: Theme.dark(tone)

    Title { anchors.fill: parent; size: 38; wrap: false; text: gem.remaining }
}
