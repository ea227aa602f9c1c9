import QtQuick
import Vellmoor

ManaCounterGraphics {
    width: 64
    height: 56
    visible: false
    animator: animator
    currentManaText: current
    maxMana: maximum

    Item {
        id: orb
        width: 52
        height: 56

        Icon { name: "mana"; size: 54; anchors.centerIn: parent; greyed: true }
        Icon { id: filled; name: "mana"; size: 54; anchors.centerIn: parent }
        Title { id: current; anchors.fill: parent; size: 26; wrap: false }
    }
    Caption { id: maximum; x: 36; y: 32; size: 17; wrap: false }

    Animator {
        id: animator

        Clip { name: "mana_idle"; length: 0.1; Track { target: filled; property: "opacity"; keys: [0, 1] } }
        Clip { name: "0mana_Idle"; length: 0.1; Track { target: filled; property: "opacity"; keys: [0, 0] } }
        Clip { name: "mana_in"; length: 0.2; Track { target: orb; property: "scale"; keys: [0, 1, 0.6, 1.3, 1, 1] } }
        Clip { name: "mana_out"; length: 0.15; Track { target: orb; property: "scale"; keys: [0, 1, 0.4, 0.8, 1, 1] } }
        Clip {
            name: "0mana_out"
            length: 0.2
            Track { target: orb; property: "scale"; keys: [0, 1, 0.6, 1.3, 1, 1] }
            Track { target: filled; property: "opacity"; keys: [0, 0, 1, 1] }
        }
        Clip {
            name: "0mana_in"
            length: 0.15
            Track { target: orb; property: "scale"; keys: [0, 1, 0.4, 0.8, 1, 1] }
            Track { target: filled; property: "opacity"; keys: [0, 1, 1, 0] }
        }
    }
}
