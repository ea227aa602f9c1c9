import QtQuick
import Vellmoor

ArmorDisplayGraphics {
    id: display

    // The shield's outline, on a grid of 44 x 48.
    readonly property var shape: [22, 1, 31, 5, 42, 6, 42, 22, 39, 32, 32, 41, 22, 47, 12, 41, 5, 32, 2, 22, 2, 6, 13, 5]

    implicitWidth: 44
    implicitHeight: 48
    animator: motion
    armorValue: amount

    Item {
        anchors.centerIn: parent
        width: 44
        height: 48
        scale: display.height / 48

        Cutout { id: ripple; anchors.fill: parent; points: display.shape; outlineColor: "#bfe4ff"; opacity: 0 }
        Item {
            id: shield
            anchors.fill: parent
            opacity: 0

            Plate { anchors.fill: parent; points: display.shape; tone: Theme.blue }
            Cutout { points: [22, 5, 22, 43, 14, 38, 8, 30, 6, 22, 6, 9, 14, 8]; topColor: "#38ffffff"; outline: 0 }
            Cutout { id: flash; points: display.shape; topColor: "white"; outline: 0; opacity: 0 }
            Caption { id: amount; x: -2; y: 6; width: 48; height: 32; size: 22; wrap: false }
        }
    }

    component Move: Clip {
        id: move

        property var size: [0, 1]
        property var shown: [0, 1]
        property var tilt: [0, 0]
        property var glare: [0, 0]
        property var echo: [0, 0]

        length: 0.35
        next: "playershield_idle"
        Track { target: shield; property: "scale"; keys: move.size }
        Track { target: shield; property: "opacity"; keys: move.shown }
        Track { target: shield; property: "rotation"; keys: move.tilt }
        Track { target: flash; property: "opacity"; keys: move.glare }
        Track { target: ripple; property: "opacity"; keys: move.echo }
        Track { target: ripple; property: "scale"; keys: [0, 1, 1, 2]; ease: Easing.OutQuad }
    }

    Animator {
        id: motion

        Move { name: "playershield_idle"; length: 0; next: "" }
        Move { name: "playershield_in"; size: [0, 0.2, 0.55, 1.4, 1, 1]; shown: [0, 0, 0.3, 1]; glare: [0.3, 0.9, 1, 0]; echo: [0, 0, 0.4, 1, 1, 0] }
        Move { name: "playershield_moreshield"; size: [0, 1, 0.35, 1.35, 1, 1]; glare: [0, 0.6, 1, 0]; echo: [0, 1, 1, 0] }
        Move { name: "playershield_dammage"; size: [0, 0.8, 0.5, 1.1, 1, 1]; tilt: [0, -18, 0.3, 14, 0.65, -7, 1, 0]; glare: [0, 1, 0.7, 0] }
        Move { name: "playershield_deflect"; size: [0, 1.5, 1, 1]; tilt: [0, 22, 0.5, -8, 1, 0]; glare: [0, 1, 1, 0]; echo: [0, 1, 1, 0] }
        Move { name: "playershield_out"; next: ""; size: [0, 1, 1, 1.6]; shown: [0.2, 1, 1, 0]; tilt: [0, 0, 1, 25]; glare: [0, 0.9, 1, 0.2] }
    }
}
