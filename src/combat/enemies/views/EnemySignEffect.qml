import QtQuick
import Vellmoor

EnemySignGraphics {
    icon: picture
    halo: glow
    animator: motion

    Item {
        id: sign

        Picture { id: glow; anchors.centerIn: parent }
        Picture { id: picture; anchors.centerIn: parent }
    }

    component Move: Clip {
        id: move

        property var size: [0, 0.2, 0.25, 1.15, 0.4, 1]
        property var drop: [0, 0]
        property var turn: [0, 0]

        length: 0.7
        Track { target: sign; property: "scale"; keys: move.size }
        Track { target: sign; property: "offsetY"; keys: move.drop }
        Track { target: sign; property: "opacity"; keys: [0, 0, 0.15, 1, 0.78, 1, 1, 0] }
        Track { target: picture; property: "rotation"; keys: move.turn }
    }

    Animator {
        id: motion

        // Gathered at the chest, then thrown at the hero.
        Move { name: "cast"; size: [0, 0.2, 0.25, 1.1, 0.55, 0.9, 1, 1.9]; drop: [0, 0, 0.55, -24, 1, 190]; turn: [0.2, 0, 0.55, -12, 1, 16] }
        Move { name: "rise"; length: 0.55; size: [0, 0.2, 0.3, 0.95, 1, 0.7]; drop: [0, 20, 1, -56] }
        Move { name: "enemy_powerup"; size: [0, 0.2, 0.25, 1.15, 0.42, 0.9, 0.6, 1.2, 1, 1]; drop: [0, 30, 1, -44] }
        Move { name: "summon"; size: [0, 0.4, 0.25, 1.5, 1, 0.2]; turn: [0, 0, 1, 400] }
        Move { name: "summon_failed"; drop: [0.55, 0, 1, 30]; turn: [0.2, 0, 0.32, -14, 0.44, 12, 0.56, -8, 0.68, 0] }
    }
}
