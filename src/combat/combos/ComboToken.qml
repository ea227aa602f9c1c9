import QtQuick
import Vellmoor

ComboTokenGraphics {
    id: token

    property color tone: Theme.grey
    // The colour to play now.
    property bool isNext: false
    property real charge: 0

    width: 25
    height: 25
    z: isNext ? 1 : 0
    icon: symbol
    animator: motion

    Item {
        anchors.fill: parent
        scale: token.isNext ? 1.2 : 1

        Behavior on scale { NumberAnimation { duration: 160 } }

        Item {
            id: bead
            anchors.fill: parent

            Cutout { anchors { fill: parent; margins: -2 } radius: width / 2; outline: 0; topColor: Theme.cream; visible: token.isNext }
            Plate { anchors.fill: parent; radius: width / 2; outline: 2; tone: Qt.lighter(token.tone, 1.2) }
            Picture { id: symbol; anchors { fill: parent; margins: 4 } oversampling: 1.5 }
            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.ink; opacity: token.isNext ? 0 : 0.22 }
            Plate { anchors.fill: parent; radius: width / 2; outline: 2; tone: Theme.gold; opacity: token.charge }
            Icon { anchors.centerIn: parent; size: 16; name: "check"; opacity: token.charge }
        }
    }

    component Change: Clip {
        id: change

        property real to: 0
        property var size: [0, 1]
        property var shake: [0, 0]

        length: 0.35
        Track { property: "charge"; keys: [0, change.to] }
        Track { target: bead; property: "scale"; keys: change.size }
        Track { target: bead; property: "offsetX"; keys: change.shake }
    }

    Animator {
        id: motion

        Change { name: "combotoken_on"; to: 1; size: [0, 1, 0.3, 1.5, 1, 1] }
        Change { name: "combotoken_off"; size: [0, 0.7, 1, 1]; shake: [0, 4, 0.25, -4, 0.5, 3, 0.75, -1, 1, 0] }
        Change { name: "combotoken_off02"; size: [0, 1.6, 0.6, 0.8, 1, 1] }
    }
}
