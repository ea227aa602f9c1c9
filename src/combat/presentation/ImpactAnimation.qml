import QtQuick
import Vellmoor

ImpactAnimationGraphics {
    property alias source: mark.source

    animator: motion

    Picture { id: glow; anchors.centerIn: parent; source: "ui/art/glow" }
    Picture { id: mark; anchors.centerIn: parent }
    Particles { id: sparks; kind: "sparks" }

    component Blow: Clip {
        id: blow

        property real angle: 0
        property real turn: 22
        // -1 for a blow from the other side.
        property real side: 1

        length: 0.45
        Track { target: mark; property: "rotation"; keys: [0, blow.angle - blow.turn * blow.side, 0.6, blow.angle]; ease: Easing.OutCubic }
        Track { target: mark; property: "scaleX"; keys: [0, 0.4 * blow.side, 0.25, blow.side]; ease: Easing.OutCubic }
        Track { target: mark; property: "scale"; keys: [0, 0.55, 0.2, 0.95, 0.8, 1.05]; ease: Easing.OutCubic }
        Track { target: mark; property: "opacity"; keys: [0.4, 1, 0.8, 0] }
        Track { target: glow; property: "scale"; keys: [0, 0.8, 0.5, 2]; ease: Easing.OutCubic }
        Track { target: glow; property: "opacity"; keys: [0, 0.9, 0.5, 0] }
        Cue { at: 0.05; onReached: sparks.Burst() }
    }

    Animator {
        id: motion

        Blow { name: "SingleSlash"; angle: -30 }
        Blow { name: "SingleSlash_1" }
        Blow { name: "SingleSlash_2"; side: -1 }
        Blow { name: "SingleSlash_3"; side: -1; angle: 30 }
        Blow { name: "SpinAttack"; length: 0.6; turn: 10 }
    }
}
