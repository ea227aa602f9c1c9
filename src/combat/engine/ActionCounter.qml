import QtQuick
import Vellmoor

// A golden gem with the action points that are left. It has states for heroes with up to four a turn.
ActionCounterGraphics {
    width: 56
    height: 56
    counterLabel: count
    effectLabel: previous
    animator: animator

    Picture { id: halo; anchors { fill: parent; margins: -18 } source: "ui/art/glow"; opacity: 0 }
    Item {
        id: gem
        anchors.fill: parent

        Cutout { anchors.fill: parent; points: [28, 2, 54, 28, 28, 54, 2, 28]; topColor: "#4a3a5e"; bottomColor: "#33243c" }
        Cutout { id: gold; anchors.fill: parent; points: [28, 2, 54, 28, 28, 54, 2, 28]; topColor: Theme.light(Theme.gold); bottomColor: Theme.dark(Theme.gold) }
        Title { id: count; anchors.fill: parent; size: 26; wrap: false }
    }
    Title { id: previous; anchors.fill: parent; size: 26; wrap: false; opacity: 0 }

    component Gain: Clip {
        length: 0.3
        Track { target: gem; property: "scale"; keys: [0, 1, 0.4, 1.3, 1, 1] }
        Track { target: halo; property: "opacity"; keys: [0, 0, 0.4, 1, 1, 0] }
        Track { target: previous; property: "opacity"; keys: [0, 0] }
    }
    component Spend: Clip {
        length: 0.3
        Track { target: gem; property: "scale"; keys: [0, 1, 0.3, 0.8, 1, 1] }
        Track { target: previous; property: "opacity"; keys: [0, 1, 1, 0] }
        Track { target: previous; property: "offsetY"; keys: [0, -8, 1, -44] }
    }
    component Rest: Clip {
        id: rest
        property real lit: 1
        property real shine: 0
        length: 0.1
        Track { target: gold; property: "opacity"; keys: [0, rest.lit] }
        Track { target: halo; property: "opacity"; keys: [0, rest.shine] }
    }

    Animator {
        id: animator

        Gain { name: "0actions_in" }
        Gain { name: "1actions_in" }
        Gain { name: "2actions_in" }
        Gain { name: "3actions_in" }
        Gain { name: "4actions_in" }
        Gain { name: "overactions_in" }
        Spend { name: "0actions_out" }
        Spend { name: "1actions_out" }
        Spend { name: "2actions_out" }
        Spend { name: "3actions_out" }
        Spend { name: "4actions_out" }
        Spend { name: "overactions_out" }
        Rest { name: "0actions_Idle"; lit: 0 }
        Rest { name: "1actions_Idle" }
        Rest { name: "2actions_Idle" }
        Rest { name: "3actions_Idle" }
        Rest { name: "4actions_Idle" }
        Rest { name: "overactions_Idle"; shine: 0.8 }
    }
}
