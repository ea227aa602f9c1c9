import QtQuick
import Vellmoor

// A rune: dull while it waits, lit on its disc once bought. Its tooltip opens above it, or below it near the top of the
// view.
TrackUpgradeCellGraphics {
    id: cell

    width: 112
    height: 112
    button: touch
    icon: rune
    background: disc
    glow: halo
    alert: badge
    cellAnimator: animator
    upgradeTooltip: tooltip

    Button {
        id: touch
        objectName: "trackRune"
        anchors.fill: parent
        sound: ""

        Item {
            id: stone
            anchors.fill: parent
            scale: touch.down ? 0.93 : 1

            Picture { id: halo; anchors.centerIn: parent; width: 150; height: 150 }
            Picture { id: disc; anchors.centerIn: parent; width: 112; height: 112 }
            Picture { id: rune; anchors.centerIn: parent; width: 100; height: 100 }
            Rectangle {
                id: shade
                anchors.centerIn: parent
                width: 84
                height: 84
                radius: 42
                color: Theme.ink
                opacity: 0
            }
        }
        Badge { id: badge; x: parent.width - width - 6; y: 6; visible: false }
    }
    TrackUpgradeTooltip {
        id: tooltip
        x: (cell.width - width) / 2
        y: below ? cell.height + 4 : -height - 4
    }
    Animator {
        id: animator

        Clip {
            name: "rune_unblocked_idle"
            length: 2.4
            loop: true
            Track { target: shade; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: rune; property: "opacity"; keys: [0, 1, 1, 1] }
            Track { target: stone; property: "rotation"; keys: [0, 0, 1, 0] }
            Track { target: rune; property: "scale"; keys: [0, 1, 0.5, 1.05, 1, 1] }
            Track { target: halo; property: "opacity"; keys: [0, 1, 1, 1] }
            Track { target: halo; property: "scale"; keys: [0, 1, 1, 1] }
        }
        Clip {
            name: "rune_blocked_idle"
            length: 0.01
            Track { target: shade; property: "opacity"; keys: [0, 0.45, 1, 0.45] }
            Track { target: rune; property: "opacity"; keys: [0, 0.6, 1, 0.6] }
            Track { target: stone; property: "rotation"; keys: [0, 0, 1, 0] }
            Track { target: rune; property: "scale"; keys: [0, 0.92, 1, 0.92] }
            Track { target: halo; property: "opacity"; keys: [0, 1, 1, 1] }
            Track { target: halo; property: "scale"; keys: [0, 1, 1, 1] }
        }
        Clip {
            name: "rune_purchased_idle"
            length: 3
            loop: true
            Track { target: shade; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: rune; property: "opacity"; keys: [0, 1, 1, 1] }
            Track { target: stone; property: "rotation"; keys: [0, 0, 1, 0] }
            Track { target: rune; property: "scale"; keys: [0, 1, 1, 1] }
            Track { target: halo; property: "opacity"; keys: [0, 0.75, 0.5, 1, 1, 0.75] }
            Track { target: halo; property: "scale"; keys: [0, 1, 0.5, 1.06, 1, 1] }
        }
        Clip {
            name: "rune_purchase"
            length: 0.9
            Track { target: shade; property: "opacity"; keys: [0, 0, 1, 0] }
            Track { target: rune; property: "opacity"; keys: [0, 0.6, 0.3, 1, 1, 1] }
            Track { target: stone; property: "rotation"; keys: [0, 0, 0.15, -8, 0.3, 8, 0.45, -4, 0.6, 0, 1, 0] }
            Track { target: rune; property: "scale"; keys: [0, 0.9, 0.55, 1.3, 1, 1]; ease: Easing.OutBack }
            Track { target: halo; property: "opacity"; keys: [0, 0, 0.5, 1, 1, 0.8] }
            Track { target: halo; property: "scale"; keys: [0, 0.6, 0.6, 1.45, 1, 1] }
        }
    }
}
