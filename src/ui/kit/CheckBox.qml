import QtQuick
import Vellmoor

Toggle {
    id: box

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    opacity: interactable ? 1 : 0.5

    Plate {
        anchors { fill: parent; margins: 3 }
        radius: 10
        scale: box.down ? 0.92 : box.lit ? 1.05 : 1
        tone: box.on ? Theme.green : Theme.parchment

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 30
            scale: box.on ? 1 : 0

            Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        }
    }
}
