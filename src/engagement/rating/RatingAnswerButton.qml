import QtQuick
import Vellmoor

// One answer of the rating popup: a big symbol over its word, on a face of the answer's colour.
Button {
    id: answer

    property alias key: caption.key

    implicitWidth: 124
    implicitHeight: 150

    ButtonFace {
        button: answer

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            name: answer.icon
            size: 70
        }
        Title {
            id: caption
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            width: parent.width - 16
            height: 34
            size: 22
        }
    }
}
