import QtQuick
import Vellmoor

// A parchment balloon whose tail points down, or up, at `tailX`.
Cutout {
    id: bubble

    property bool pointsUp: false
    property real tailX: width / 2

    radius: 12
    topColor: Theme.cream

    Cutout {
        readonly property real way: bubble.pointsUp ? -1 : 1

        x: Math.max(22, Math.min(bubble.tailX, bubble.width - 22))
        y: bubble.pointsUp ? 1.5 : bubble.height - 1.5
        points: [-10, 0, 0, 12 * way, 10, 0]
        topColor: bubble.topColor
        open: true

        Rectangle { x: -8; y: bubble.pointsUp ? -0.5 : -2.5; width: 16; height: 3; color: bubble.topColor }
    }
}
