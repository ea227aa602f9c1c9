import QtQuick
import Vellmoor

// What the heroes' combo widgets share: a round button over the row of tokens.
ComboInterfaceGraphics {
    id: widget

    property color tone
    property alias hasCounter: counter.visible
    // From 0 to 1: how ready, and how blocked, the button looks.
    property real lit: 0
    property real locked: 0

    width: 104
    height: 76
    tokensArea: tokens
    animator: motion
    comboIcon: symbol
    counterText: count
    activationButton: comboButton
    comboTokenPrefab: Component { ComboToken {} }
    comboPopupPrefab: Component { ComboPopup { tone: widget.tone } }

    Item {
        anchors.centerIn: comboButton
        opacity: widget.lit
        visible: opacity > 0

        Picture { id: rays; anchors.centerIn: parent; width: 170; height: 170; source: "ui/art/rays"; tint: "#ffe27a" }
        Picture { anchors.centerIn: parent; width: 140; height: 140; source: "ui/art/glow"; tint: Theme.gold }
        Animator {
            initial: "turn"
            Clip { name: "turn"; length: 9; loop: true; Track { target: rays; property: "rotation"; keys: [0, 0, 1, 360]; ease: Easing.Linear } }
        }
    }
    Button {
        id: comboButton
        x: 22
        y: -6
        width: 60
        height: 60
        sound: ""
        // Until the combo is ready a press does nothing, so the button does not sink either.
        scale: down && widget.lit > 0.5 ? 0.92 : 1

        Item {
            id: face
            anchors.fill: parent

            Plate { anchors.fill: parent; radius: 30; tone: Theme.plum }
            Plate { anchors.fill: parent; radius: 30; tone: Theme.gold; opacity: widget.lit }
            Cutout { anchors { fill: parent; margins: 6 } radius: 24; outline: 2; topColor: Theme.well }
            Plate { anchors { fill: parent; margins: 6 } radius: 24; outline: 2; tone: widget.tone; opacity: widget.lit }
            Picture { id: symbol; anchors { fill: parent; margins: 10 } oversampling: 1.5; opacity: 0.6 + 0.4 * widget.lit - 0.3 * widget.locked }
            Picture { anchors { fill: parent; margins: 11 } source: "ui/art/padlock"; opacity: widget.locked; scale: 2 - widget.locked }
            Title { y: -19; anchors.horizontalCenter: parent.horizontalCenter; width: 92; size: 19; wrap: false; key: "combo_ready"; color: "#ffe27a"; opacity: widget.lit }
        }
    }
    Plate {
        id: counter
        x: 72
        y: 14
        width: 30
        height: 28
        radius: 14
        outline: 2.5
        tone: widget.tone

        Caption { id: count; anchors { fill: parent; margins: -2 } size: 19; wrap: false; text: "0" }
    }
    Pill { anchors { fill: tokens; margins: -3 } outline: 0 }
    Row { id: tokens; y: 50; anchors.horizontalCenter: parent.horizontalCenter; spacing: 1 }
    Particles { id: sparks; anchors.centerIn: comboButton; kind: "sparks"; color: Theme.gold }

    component Look: Clip {
        id: look

        property var lit: [0, 0]
        property var locked: [0, 0]
        property var size: [0, 1]

        length: 0.35
        Track { property: "lit"; keys: look.lit }
        Track { property: "locked"; keys: look.locked }
        Track { target: face; property: "scale"; keys: look.size }
    }

    Animator {
        id: motion

        Look {
            name: "combocounter_activated"; next: "combocounter_idle"; length: 0.45
            lit: [0, 0, 0.3, 1]; size: [0, 0.85, 0.35, 1.5, 0.75, 0.98, 1, 1.05]
            Cue { at: 0.2; onReached: sparks.Burst() }
        }
        Look { name: "combocounter_idle"; loop: true; length: 1; lit: [0, 1]; size: [0, 1.05, 0.5, 1.15, 1, 1.05] }
        Look {
            name: "combocounter_pressed"; length: 0.25; lit: [0, 1]; size: [0, 0.8, 0.6, 1.35, 1, 1.1]
            Cue { at: 0.3; onReached: sparks.Burst() }
        }
        Look { name: "combocounter_deactivated"; lit: [0, widget.lit, 1, 0]; size: [0, face.scale, 1, 1] }
        Look { name: "combocounter_blocked_idle"; loop: true; locked: [0, 1] }
        Look { name: "combocounter_blocked_in_deactivated"; next: "combocounter_blocked_idle"; locked: [0, 0, 0.6, 1]; size: [0.5, 1, 0.7, 0.85, 1, 1] }
        Look { name: "combocounter_blocked_in_activated"; next: "combocounter_blocked_idle"; lit: [0, 1, 0.6, 0]; locked: [0, 0, 0.6, 1]; size: [0.5, 1, 0.7, 0.85, 1, 1] }
        Look { name: "combocounter_blocked_out"; next: "combocounter_idle"; lit: [0.3, 0, 1, 1]; locked: [0, 1, 0.6, 0]; size: [0, 1, 0.6, 1.3, 1, 1.05] }
    }
}
