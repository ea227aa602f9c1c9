import QtQuick
import Vellmoor

BlackoutGraphics {
    id: blackout

    property bool closed: true
    // The radius of the opening. At `wide` it shows the whole screen from anywhere on it.
    property real hole: closed ? 0 : wide
    readonly property real wide: 1100

    anchors.fill: parent
    rect: centre
    animator: motion

    Rectangle { anchors.fill: parent; color: Theme.ink; visible: blackout.hole <= 0 }
    Item {
        id: centre
        x: parent.width / 2
        y: parent.height / 2

        Rectangle {
            anchors.centerIn: parent
            width: 2 * blackout.wide
            height: width
            radius: blackout.wide
            color: "transparent"
            border { color: Theme.ink; width: blackout.wide - blackout.hole }
            visible: blackout.hole > 0 && blackout.hole < blackout.wide
        }
    }
    Animator {
        id: motion

        Clip { name: "Fade_out"; length: 0.6; Track { property: "hole"; keys: [0, blackout.wide, 1, 0]; ease: Easing.OutQuad } }
        Clip { name: "Fade_in"; length: 0.6; Track { property: "hole"; keys: [0, 0, 1, blackout.wide]; ease: Easing.InQuad } }
    }
}
