import QtQuick
import Vellmoor

// The frame of a popup that takes the whole screen: a wash of colour over the battle, and the way in and out.
Item {
    id: frame

    property color wash: "#e6241642"
    // An ambient kind of particles, and whether it opens with confetti.
    property alias ambience: ambience.kind
    property bool celebrates: false
    // For how long after opening it takes no touch.
    property real openingSeconds: 0.5
    default property alias content: scene.data
    readonly property alias animator: animator

    width: 540
    height: 960

    PointerArea { anchors.fill: parent }
    Rectangle {
        id: shade
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: frame.wash }
            GradientStop { position: 1; color: "#120c19" }
        }

        Particles { id: ambience; anchors.fill: parent }
    }
    Item { id: scene; anchors.fill: parent }
    Particles { id: confetti; x: 270; y: 360; kind: "confetti" }
    Animator {
        id: animator
        realTime: true

        Clip { name: "in-setup"; length: 0; Track { targets: [shade, scene]; property: "opacity"; keys: [0, 0] } }
        Clip {
            name: "in"
            length: frame.openingSeconds
            inSeconds: true
            Track { targets: [shade, scene]; property: "opacity"; keys: [0, 0, 0.18, 1] }
            Track { target: scene; property: "scale"; keys: [0, 0.85, 0.25, 1]; ease: Easing.OutBack }
            Cue { at: 0.2; onReached: if (frame.celebrates) confetti.Burst() }
        }
        Clip {
            name: "out"
            length: 0.2
            Track { targets: [shade, scene]; property: "opacity"; keys: [0, 1, 1, 0] }
            Track { target: scene; property: "scale"; keys: [0, 1, 1, 0.92] }
        }
    }
}
