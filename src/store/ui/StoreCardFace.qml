import QtQuick
import Vellmoor

// The face of a store card: its plate, title, picture and amount. The buttons go below, in `buttons`.
Item {
    id: face

    property color tone: Theme.panel
    property real pictureSize: 96
    readonly property alias title: title
    readonly property alias picture: picture
    readonly property alias amount: amount
    readonly property alias waiting: waiting
    default property alias buttons: buttonRow.data

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: title.y + title.height - 10
        width: face.pictureSize * 1.5
        height: width
        source: "ui/art/glow"
        tint: Theme.gold
        opacity: 0.25
    }
    Plate { anchors.fill: parent; tone: face.tone; outline: 3; outlineColor: Theme.ink }
    Well { x: 8; y: 34; width: parent.width - 16; height: face.pictureSize + 40; opacity: 0.55 }
    Caption {
        id: title
        x: 6
        y: 4
        width: parent.width - 12
        height: 30
        size: 17
        wrap: false
    }
    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 38
        width: face.pictureSize
        height: face.pictureSize
    }
    Caption {
        id: amount
        x: 6
        y: picture.y + picture.height - 4
        width: parent.width - 12
        height: 32
        size: 24
        color: Theme.gold
        wrap: false
    }
    Column {
        id: buttonRow
        x: 8
        y: face.height - height - 8
        width: parent.width - 16
        spacing: 6
    }
    // Until the card has set itself up.
    Item {
        id: waiting
        anchors.fill: parent

        Rectangle { anchors.fill: parent; anchors.margins: 3; radius: Theme.radius; color: Theme.ink; opacity: 0.45 }
    }
}
