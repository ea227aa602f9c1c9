import QtQuick
import Vellmoor

// A band cuts across the battle, the hero rushes onto it, and the combo's name slams down.
ComboPopupGraphics {
    id: popup

    property color tone: Theme.red

    width: 540
    height: 960
    opacity: 0
    animator: motion
    comboIcon: symbol
    charForeground: hero
    charBackground: streak
    comboName: name
    comboDescription: description

    Rectangle { anchors.fill: parent; color: Theme.dim; DimsTheScreen {} }
    Picture { id: rays; x: -80; y: 10; width: 700; height: 700; source: "ui/art/rays"; tint: Theme.gold; opacity: 0.55 }
    Item {
        id: band
        x: -60
        y: 250
        width: 660
        height: 270
        rotation: -8

        Plate { anchors { fill: parent; margins: -9 } radius: 0; tone: Theme.gold }
        Plate { anchors.fill: parent; radius: 0; tone: popup.tone }
        Picture { id: streak; anchors.centerIn: parent; opacity: 0.8 }
    }
    Picture { id: hero; x: 97; y: 120; width: 346; height: 438 }
    Item {
        id: plaque
        x: 40
        y: 540
        width: 460
        height: 170

        Panel { anchors.fill: parent }
        Plate {
            x: 20; y: 41; width: 88; height: 88; radius: 44; tone: Theme.gold

            Plate { anchors { fill: parent; margins: 7 } radius: 37; outline: 2; tone: popup.tone }
            Picture { id: symbol; anchors { fill: parent; margins: 15 } }
        }
        Title { id: name; x: 120; y: 20; width: 320; height: 52; size: 40; wrap: false; color: "#ffe27a" }
        Body { id: description; x: 120; y: 72; width: 320; height: 78 }
    }
    Particles { id: sparks; x: 270; y: 560; kind: "sparks"; color: Theme.gold }
    Rectangle { id: flash; anchors.fill: parent; color: "white"; opacity: 0 }

    Animator {
        id: motion

        Clip {
            name: "combo01"
            length: 1.8
            inSeconds: true
            Track { property: "opacity"; keys: [0, 0, 0.12, 1, 1.6, 1, 1.8, 0] }
            Track { target: rays; property: "rotation"; keys: [0, 0, 1.8, 40]; ease: Easing.Linear }
            Track { target: band; property: "scaleY"; keys: [0, 0, 0.2, 1, 1.55, 1, 1.8, 0]; ease: Easing.OutCubic }
            Track { target: streak; property: "offsetX"; keys: [0, 560, 0.3, 20, 1.55, -20, 1.8, -560]; ease: Easing.OutQuad }
            Track { target: hero; property: "offsetX"; keys: [0.05, -480, 0.3, -12, 1.55, 12, 1.8, 480]; ease: Easing.OutQuad }
            Track { target: plaque; property: "scale"; keys: [0.2, 1.8, 0.36, 0.95, 0.46, 1] }
            Track { target: plaque; property: "opacity"; keys: [0.2, 0, 0.32, 1] }
            Track { target: flash; property: "opacity"; keys: [0.32, 0, 0.36, 0.4, 0.55, 0] }
            Cue { at: 0.36; onReached: sparks.Burst() }
        }
    }
}
