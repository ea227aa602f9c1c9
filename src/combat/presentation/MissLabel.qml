import QtQuick
import Vellmoor

MissLabelGraphics {
    animator: motion

    Title { id: word; anchors.centerIn: parent; key: "battle_miss"; size: 30; color: "#cfe6ff" }
    Animator {
        id: motion

        Clip {
            name: "miss"
            length: 0.8
            Track { target: word; property: "scale"; keys: [0, 0.5, 0.15, 1.2, 0.3, 1] }
            Track { target: word; property: "rotation"; keys: [0, -16, 0.35, 8, 0.7, -4, 1, 0] }
            Track { target: word; property: "offsetY"; keys: [0, 0, 1, -60]; ease: Easing.OutCubic }
            Track { target: word; property: "opacity"; keys: [0.65, 1, 1, 0] }
        }
    }
}
