import QtQuick
import Vellmoor

HeroSelectionCell {
    width: 116
    height: 134
    selectButton: card
    portrait: portrait
    animator: focusAnimator
    selectedOverlay: ring
    comingSoonOverlay: comingSoon
    lockedOverlay: locked
    lockedAnimator: lockAnimator

    Button {
        id: card
        anchors.fill: parent

        Plate { id: ring; anchors { fill: parent; margins: -6 } radius: 21; tone: Theme.gold; visible: false }
        Plate { anchors.fill: parent; tone: comingSoon.visible ? Theme.panel : card.lit ? Theme.purple : Theme.plum }
        Picture { id: portrait; anchors { fill: parent; margins: 5 } oversampling: 1.1 }
        Item {
            id: comingSoon
            anchors.fill: parent
            visible: false

            Title { y: 14; width: parent.width; height: 80; size: 64; text: "?"; color: Theme.muted }
            Caption { y: 96; width: parent.width; size: 18; key: "hero_select.soon"; color: Theme.muted }
        }
        Item {
            id: locked
            anchors.fill: parent
            visible: false

            Rectangle { id: shade; anchors.fill: parent; radius: Theme.radius; color: Theme.ink; opacity: 0.6 }
            Picture { id: flash; anchors.centerIn: parent; width: 128; height: 128; source: "ui/art/glow"; tint: Theme.gold; opacity: 0 }
            Icon { id: padlock; anchors.centerIn: parent; name: "ui/art/padlock"; size: 62; oversampling: 1.6 }
        }
        Particles { id: confetti; anchors.centerIn: parent; kind: "confetti" }
    }
    Animator {
        id: focusAnimator

        Clip { name: "FocusIn"; length: 0.2; Track { target: card; property: "scale"; keys: [0, 1, 1, 1.08]; ease: Easing.OutBack } }
        Clip { name: "FocusOut"; length: 0.12; Track { target: card; property: "scale"; keys: [0, 1.08, 1, 1] } }
    }
    Animator {
        id: lockAnimator

        Clip { name: "UnlockedIdle"; length: 0 }
        Clip {
            name: "LockedFeedback"; length: 0.4
            Track { target: padlock; property: "rotation"; keys: [0, 0, 0.2, -16, 0.45, 14, 0.7, -8, 1, 0] }
        }
        Clip {
            name: "Unlock"; length: 1.3
            Track { target: padlock; property: "rotation"; keys: [0, 0, 0.1, -10, 0.2, 12, 0.3, -16, 0.4, 18, 0.5, 0, 1, 50] }
            Track { target: padlock; property: "scale"; keys: [0, 1, 0.5, 1.5, 1, 1] }
            Track { target: padlock; property: "offsetY"; keys: [0.5, 0, 0.66, -40, 1, 70] }
            Track { target: padlock; property: "opacity"; keys: [0.75, 1, 1, 0] }
            Track { target: shade; property: "opacity"; keys: [0.5, 0.6, 0.65, 0] }
            Track { target: flash; property: "opacity"; keys: [0.3, 0, 0.55, 1, 1, 0] }
            Track { target: flash; property: "scale"; keys: [0.3, 0.6, 1, 3.2] }
            Cue { at: 0.52; onReached: confetti.Burst() }
        }
    }
}
