import QtQuick
import Vellmoor

Button {
    id: button

    property real size: 52
    default property alias content: face.content

    implicitWidth: size
    implicitHeight: size + face.depth
    tone: Theme.plum

    ButtonFace {
        id: face
        button: button
        radius: button.width / 2
        depth: 4
        glossy: false

        Icon {
            anchors.centerIn: parent
            name: button.icon
            size: 2 * Math.round(button.width * 0.33)
            greyed: !button.interactable
            greyable: true
        }
    }
}
