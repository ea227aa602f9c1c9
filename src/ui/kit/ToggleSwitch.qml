import QtQuick
import Vellmoor

Toggle {
    id: toggle

    implicitWidth: 84
    implicitHeight: Theme.touchSize
    opacity: interactable ? 1 : 0.5

    Plate {
        anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
        radius: height / 2
        tone: toggle.on ? Theme.green : Theme.well

        Icon { x: 13; y: 7; size: 22; name: "check"; visible: toggle.on }
    }
    Plate {
        x: toggle.on ? toggle.width - width : 0
        width: toggle.height
        height: width
        radius: width / 2
        scale: toggle.down ? 0.92 : toggle.lit ? 1.05 : 1
        tone: toggle.on ? Theme.parchment : Theme.grey

        Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    }
}
