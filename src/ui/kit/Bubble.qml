import QtQuick
import Vellmoor

// A parchment balloon whose tail points down, or up, at `tailX`.
Rectangle {
    id: bubble

    property bool pointsUp: false
    property real tailX: width / 2

    radius: 12
    color: Theme.cream
    border { color: Theme.ink; width: Theme.outline }

    Cutout {
        readonly property real way: bubble.pointsUp ? -1 : 1

        x: Math.max(22, Math.min(bubble.tailX, bubble.width - 22))
        y: bubble.pointsUp ? 1.5 : bubble.height - 1.5
        points: [-10, 0, 0, 12 * way, 10, 0]
        topColor: bubble.color
        outline: Theme.outline
        open: true

        Rectangle { x: -8; y: bubble.pointsUp ? -0.5 : -2.5; width: 16; height: 3; color: bubble.color }
    }
}
