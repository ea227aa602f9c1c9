import QtQuick
import Vellmoor

TrainingCardEventSlot {
    width: 160
    height: 296
    card: offered
    animator: animator
    takeCardButton: take

    Well { width: 160; height: 224; Icon { anchors.centerIn: parent; name: "cards"; size: 56; opacity: 0.25 } }
    ListCard { id: offered; width: 160; visible: false }
    TextButton { id: take; x: 10; y: 238; width: 140; height: 56; key: "event_blessing_take"; tone: Theme.green; visible: offered.visible }
    Animator {
        id: animator

        Clip {
            name: "RefreshIn"
            length: 0.35
            Track { target: offered; property: "visible"; keys: [0, true] }
            Track { target: offered; property: "scaleX"; keys: [0, 0, 1, 1]; ease: Easing.OutBack }
            Track { target: take; property: "opacity"; keys: [0, 0, 1, 1] }
        }
        Clip {
            name: "RefreshOut"
            length: 0.25
            Track { target: offered; property: "visible"; keys: [0, true, 1, false] }
            Track { target: offered; property: "scaleX"; keys: [0, 1, 1, 0]; ease: Easing.InQuad }
            Track { target: take; property: "opacity"; keys: [0, 1, 1, 0] }
        }
    }
}
