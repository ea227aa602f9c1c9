import QtQuick
import Vellmoor

EnemySignGraphics {
    id: effect

    // The state that it plays each time it is shown, for one of the enemy's status icons.
    property string stateName
    property alias source: picture.source

    icon: picture
    halo: glow
    animator: motion

    Item {
        id: sign

        Picture { id: glow; anchors.centerIn: parent; source: "enemy/effects/halo" }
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
    // Gathered at the chest, then thrown at the hero.
    component Cast: Move { size: [0, 0.2, 0.25, 1.1, 0.55, 0.9, 1, 1.9]; drop: [0, 0, 0.55, -24, 1, 190]; turn: [0.2, 0, 0.55, -12, 1, 16] }
    // Lifted off the enemy itself.
    component Rise: Move { length: 0.55; size: [0, 0.2, 0.3, 0.95, 1, 0.7]; drop: [0, 20, 1, -56] }

    Animator {
        id: motion
        initial: effect.stateName
        restartOnShow: true

        Cast { name: "enemy_rust" }
        Cast { name: "enemy_poison" }
        Cast { name: "enemy_bleed" }
        Cast { name: "enemy_weak" }
        Cast { name: "enemy_blind" }
        Cast { name: "enemy_fear" }
        Cast { name: "enemy_stickness" }
        Cast { name: "enemy_stun" }
        Cast { name: "enemy_charm" }
        Rise { name: "enemy_heal" }
        Rise { name: "enemy_burn" }
        Move { name: "enemy_powerup"; size: [0, 0.2, 0.25, 1.15, 0.42, 0.9, 0.6, 1.2, 1, 1]; drop: [0, 30, 1, -44] }
        Move { name: "summon"; size: [0, 0.4, 0.25, 1.5, 1, 0.2]; turn: [0, 0, 1, 400] }
        Move { name: "summon_failed"; drop: [0.55, 0, 1, 30]; turn: [0.2, 0, 0.32, -14, 0.44, 12, 0.56, -8, 0.68, 0] }
    }
}
