import QtQuick
import Vellmoor

DamageLabelGraphics {
    id: label

    // How far it floats sideways.
    property real drift: 0

    animator: motion
    valueLabel: number

    Title { id: number; anchors.centerIn: parent; size: 46; outline: 5; color: "#ffe27a"; outlineColor: "#5a1020" }
    Animator {
        id: motion

        Clip {
            name: "hit_amount"
            length: 0.9
            Track { target: number; property: "scale"; keys: [0, 0.5, 0.1, 1.55, 0.28, 1, 1, 0.85] }
            Track { target: number; property: "offsetX"; keys: [0, label.drift / 3, 1, label.drift]; ease: Easing.OutCubic }
            Track { target: number; property: "offsetY"; keys: [0, 0, 1, -84]; ease: Easing.OutCubic }
            Track { target: number; property: "opacity"; keys: [0.7, 1, 1, 0] }
        }
    }
}
