import QtQuick
import Vellmoor

CardPackGraphics {
    id: pack

    width: 200
    height: 260
    currentRarityIcon: current
    upgradedRarityIcon: upgraded
    packName: name
    animator: animator

    Item {
        id: body
        anchors { fill: parent; bottomMargin: 40 }

        Picture { id: current; anchors.fill: parent }
        Picture { id: upgraded; anchors.fill: parent; opacity: 0 }
        Particles { id: sparks; anchors.fill: parent; kind: "sparks" }
    }
    Title { id: name; x: -30; y: pack.height - 36; width: pack.width + 60; height: 36; size: 24; wrap: false }
    Animator {
        id: animator

        Clip {
            name: "pack_upgrade"
            length: 0.8
            Track { target: body; property: "scale"; keys: [0, 1, 0.4, 0.8, 0.55, 1.3, 1, 1] }
            Track { target: body; property: "rotation"; keys: [0, 0, 0.1, -7, 0.2, 7, 0.3, -9, 0.4, 9, 0.55, 0] }
            Track { target: current; property: "opacity"; keys: [0.45, 1, 0.55, 0] }
            Track { target: upgraded; property: "opacity"; keys: [0.4, 0, 0.5, 1] }
            Cue { at: 0.45; onReached: sparks.Burst() }
        }
    }
}
