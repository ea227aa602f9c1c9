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
    Cutout { anchors { fill: parent; margins: 6 } radius: width / 2; topColor: Theme.well; outline: 0 }
    Picture { id: face; anchors { fill: parent; margins: 7 } }
    Cutout { anchors { fill: parent; margins: 6 } radius: width / 2; outline: 2 }
}
