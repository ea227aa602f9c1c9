import QtQuick
import Vellmoor

// A small round badge on an enemy, with a full-sized target.
Button {
    id: button

    readonly property alias picture: picture

    width: Theme.touchSize
    height: Theme.touchSize

    Plate {
        anchors { fill: parent; margins: 3 }
        radius: width / 2
        tone: Theme.plum
        scale: button.down ? 0.9 : button.lit ? 1.08 : 1

        Icon { id: picture; anchors.centerIn: parent; name: button.icon; size: 28 }
    }
}
