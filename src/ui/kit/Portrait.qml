import QtQuick
import Vellmoor

// A round picture in a ring.
Item {
    id: portrait

    property alias source: face.source
    property alias greyed: face.greyed
    property real size: 72
    property color tone: Theme.gold
    readonly property alias picture: face

    implicitWidth: size
    implicitHeight: size

    Plate { anchors.fill: parent; radius: width / 2; tone: portrait.tone }
    Rectangle { anchors { fill: parent; margins: 6 } radius: width / 2; color: Theme.well }
    Picture { id: face; anchors { fill: parent; margins: 7 } }
    Rectangle {
        anchors { fill: parent; margins: 6 }
        radius: width / 2
        color: "transparent"
        border { color: Theme.ink; width: 2 }
    }
}
