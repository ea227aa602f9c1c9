import QtQuick
import Vellmoor

TrainingSelectedSlot {
    width: 110
    height: 154
    card: picked
    animator: animator

    Well { anchors.fill: parent; Icon { anchors.centerIn: parent; name: "plus"; opacity: 0.3 } }
    CardView { id: picked; width: 160; x: -25; y: -35; scale: 110 / 160 }
    Animator {
        id: animator
        initial: "RefreshIdle"

        Clip { name: "RefreshIdle"; length: 0; Track { target: picked; property: "visible"; keys: [0, false] } }
        Clip {
            name: "RefreshIn"
            length: 0.35
            Track { target: picked; property: "visible"; keys: [0, true] }
            Track { target: picked; property: "scaleX"; keys: [0, 0, 1, 1]; ease: Easing.OutBack }
            Track { target: picked; property: "offsetY"; keys: [0, -70, 1, 0]; ease: Easing.OutQuad }
        }
    }
}
