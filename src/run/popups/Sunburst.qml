import QtQuick
import Vellmoor

// Slowly turning light around this item's position.
Item {
    id: burst

    property real size: 440
    property color tint: Theme.gold

    Picture { anchors.centerIn: parent; width: burst.size * 0.8; height: width; source: "ui/art/glow"; tint: burst.tint; opacity: 0.6 }
    Picture { id: rays; anchors.centerIn: parent; width: burst.size; height: width; source: "ui/art/rays"; tint: burst.tint }
    Animator {
        initial: "turn"
        realTime: true

        Clip { name: "turn"; length: 30; loop: true; Track { target: rays; property: "rotation"; keys: [0, 0, 1, 360]; ease: Easing.Linear } }
    }
}
